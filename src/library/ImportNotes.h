// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestFile.h"

#include <QString>

namespace quillory {

// What an import left out or changed on the way, for the message that reports it.
struct ImportNotes
{
    bool pairsLeftOut = false; // the file held pairs past the test's 25
    bool restUnread = false;   // the file went on past what an import reads
    int cutTexts = 0;          // questions and answers cut to 39 characters
    int skippedQuestions = 0;  // questions of a kind that has no single answer
    bool operator==(const ImportNotes &) const = default;
};

// A question and its answer as a test keeps them: each on one line and cut to 39
// characters. notes (if given) counts the texts that were cut.
QAPair importedPair(const QString &question, const QString &answer, ImportNotes *notes);

// The sentences that tell the teacher what notes hold, one a line; empty when nothing was
// left out or changed.
QStringList importNoteLines(const ImportNotes &notes);

} // namespace quillory
