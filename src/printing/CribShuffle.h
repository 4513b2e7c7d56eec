// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestFile.h"
#include "printcore/CribTable.h"
#include "printcore/Random.h"

namespace quillory {

// Shuffles a test's 25 pairs into a crib table, through Module1's MyArray and MyArray1,
// with the program's random generator.
CribTable cribShuffle(const QAPairs &pairs);

// The same shuffle with the given generator and scratch arrays of its own; Module1's
// globals are left alone. Only the first 25 pairs are used.
CribTable cribShuffle(const QAPairs &pairs, Rng &rng);

} // namespace quillory
