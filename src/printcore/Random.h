// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <random>

namespace quillory {

// The generator behind every shuffle. Its 19937 bits of state are far more than the
// 84 bits that 25! orders need, so every order of a crib or a game can come up.
using Rng = std::mt19937;

// The program's generator, seeded once from the operating system's entropy (never the
// clock); no seed is set from outside or stored.
Rng &programRng();

} // namespace quillory
