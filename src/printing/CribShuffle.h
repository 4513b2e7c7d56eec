#pragma once

#include "library/TestFile.h"
#include "printing/CribTable.h"

namespace quillory {

// Shuffles a test's 25 pairs into a crib table, through Module1's MyArray and MyArray1,
// with the program's random generator.
CribTable cribShuffle(const QAPairs &pairs);

} // namespace quillory
