// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printcore/Random.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quillory {

namespace {
Rng seededFromEntropy()
{
    // Fill the whole state, not one 32-bit word of it, from the system's entropy.
    std::random_device device;
    std::array<std::uint32_t, Rng::state_size> words;
    std::generate(words.begin(), words.end(), [&device] { return std::uint32_t(device()); });
    std::seed_seq seq(words.begin(), words.end());
    return Rng(seq);
}
} // namespace

Rng &programRng()
{
    static Rng rng = seededFromEntropy();
    return rng;
}

} // namespace quillory
