// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/CribShuffle.h"

#include "library/Module1.h"

#include <algorithm>

namespace quillory {

namespace {

using Questions = std::array<QAPair, 25>;
using Answers = std::array<Module1::AnswerOrigin, 25>;

CribTable shuffleThrough(const QAPairs &pairs, Rng &rng, Questions &myArray, Answers &myArray1)
{
    const int n = int(std::min<qsizetype>(pairs.size(), qsizetype(myArray.size())));

    // The order of the question rows.
    for (int k = 0; k < n; ++k)
        myArray[k] = pairs[k];
    std::shuffle(myArray.begin(), myArray.begin() + n, rng);

    CribTable table;
    table.reserve(n);
    for (int k = 1; k <= n; ++k) {
        const QString number = QString::number(k);
        table.append({number, QString(), myArray[k - 1].question, myArray[k - 1].answer, number});
    }

    // An independent order for the answers, each carrying the row of its own question.
    for (int k = 1; k <= n; ++k)
        myArray1[k - 1] = {table[k - 1][3], table[k - 1][4]};
    std::shuffle(myArray1.begin(), myArray1.begin() + n, rng);
    for (int k = 1; k <= n; ++k) {
        table[k - 1][3] = myArray1[k - 1].answer;
        table[k - 1][4] = myArray1[k - 1].row;
    }

    // Row i's answer number is the row whose answer came from row i's question. Rows are
    // matched by number, never by text, so equal answers cannot be confused.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (table[j][4] == table[i][0]) {
                table[i][1] = QString::number(j + 1);
                break;
            }
        }
    }
    return table;
}

} // namespace

CribTable cribShuffle(const QAPairs &pairs)
{
    return shuffleThrough(pairs, programRng(), Module1::MyArray, Module1::MyArray1);
}

CribTable cribShuffle(const QAPairs &pairs, Rng &rng)
{
    Questions myArray;
    Answers myArray1;
    return shuffleThrough(pairs, rng, myArray, myArray1);
}

} // namespace quillory
