// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/Random.h"

#include <array>

namespace quillory {

// One game: the numbers 1 to 25, each once, in five columns (L, E, A, R, N) of five
// rows; game[column][row], both counted from 0.
using Game = std::array<std::array<int, 5>, 5>;
// The card's number list from which its games are read.
using NumberList = std::array<int, 25>;

// Resets the list to 1..25, shuffles it, and reads position k into column k / 5,
// row k % 5. Every game starts from the ascending list, so it owes nothing to the last.
Game makeGame(NumberList &list, Rng &rng);

} // namespace quillory
