// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printcore/Game.h"

#include <algorithm>
#include <numeric>

namespace quillory {

Game makeGame(NumberList &list, Rng &rng)
{
    std::iota(list.begin(), list.end(), 1);
    std::shuffle(list.begin(), list.end(), rng);
    Game game;
    // Position 7, for example, goes to column 1, row 2, so the list's first five numbers fill
    // column 0 from top to bottom.
    for (int k = 0; k < 25; ++k)
        game[k / 5][k % 5] = list[k];
    return game;
}

} // namespace quillory
