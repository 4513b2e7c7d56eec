// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/ImportNotes.h"
#include "library/TestIndex.h"

#include <QString>

namespace quillory {

inline const QString kImportDefaultName =
    QStringLiteral("That is the name of the default test.  Try another name.");
inline const QString kImportNameUsed =
    QStringLiteral("That name has already been used.  Try another name.");

// The sentence that tells the user a test was not saved, with the reason the lower layers
// gave for it.
QString notSavedMessage(const QString &name, const QString &error);

// What an import tells besides whether it succeeded.
struct ImportDetails
{
    QString name;          // the test's name, as derived from the file's name
    bool vanished = false; // the file was gone when it came to be read: nothing was written
    ImportNotes notes;     // what the reading cut, skipped or left out
};

// What an import that made a test tells the teacher: the test's name, then what was cut,
// skipped or left out (importNoteLines), a line each.
QString importedMessage(const ImportDetails &details);

// Imports a file of pairs (any that readBankFile reads) as a new test of the library, as Load
// Test File does: the
// name is the file's name less its last four characters, cut to 15; the default test's name, a name
// already in index (any letter case) and a name that cannot be a test's file are refused; the
// file's first 25 pairs are saved as the test and its entry is appended to the index as it is
// on disk, under the library lock (Module1::changeIndex); index then holds what the library
// lists. On any refusal or failure the library is as it was, and error (if given) holds the
// message for the user. details (if given) gets the name and whether the file had vanished,
// whatever the outcome.
bool importTestFile(const QString &path, TestIndex &index, ImportDetails *details = nullptr,
                    QString *error = nullptr);

} // namespace quillory
