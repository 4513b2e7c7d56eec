// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/ImportNotes.h"
#include "library/LibraryTexts.h"
#include "library/TestFile.h"
#include "library/TestIndex.h"

#include <QString>
#include <QStringList>

namespace quillory {

inline const QString kImportDefaultName = QStringLiteral(
    QT_TRANSLATE_NOOP("Library", "That is the name of the default test.  Try another name."));
inline const QString kImportNameUsed = QStringLiteral(
    QT_TRANSLATE_NOOP("Library", "That name has already been used.  Try another name."));

// The sentence that tells the user a test was not saved, with the reason the lower layers
// gave for it.
QString notSavedMessage(const QString &name, const QString &error);

// What an import tells besides whether it succeeded.
struct ImportDetails
{
    QString name;          // the test's name, as derived from the file's name
    bool vanished = false; // the file was gone when it came to be read: nothing was written
    // A workbook's import: the tests made, in order; what was cut, skipped or refused, a
    // sentence each naming its test or sheet; whether a sheet that holds pairs was refused.
    QStringList names;
    QStringList sheetNotes;
    bool someRefused = false;
    ImportNotes notes; // what the reading of a file of pairs cut, skipped or left out
};

// What an import that made a test tells the teacher: the test's name, then what was cut,
// skipped or left out (importNoteLines), a line each.
QString importedMessage(const ImportDetails &details);

// The checks of a new test's name, as an import makes them: the default test's name, a name
// already in index (any letter case) and a name that cannot be a test's file are refused,
// with error (if given) the message.
std::optional<SafeTestFile> checkImportName(const QString &name, const TestIndex &index,
                                            QString *error);
// Saves pairs as the new test file names and appends its entry to the index as it is on
// disk, under the library lock; index then holds what the library lists. A name taken
// meanwhile by another copy is refused as checkImportName refuses it.
bool saveImportedTest(const SafeTestFile &file, const QAPairs &pairs, TestIndex &index,
                      QString *error);

// Imports a file of pairs (any that readBankFile reads) or a workbook as a new test of the
// library, as Load Test File does: the
// name is the file's name less its last four characters, cut to 15; the default test's name, a name
// already in index (any letter case) and a name that cannot be a test's file are refused; the
// file's first 25 pairs are saved as the test and its entry is appended to the index as it is
// on disk, under the library lock (Module1::changeIndex); index then holds what the library
// lists. On any refusal or failure the library is as it was, and error (if given) holds the
// message for the user. details (if given) gets the name and whether the file had vanished,
// whatever the outcome. A workbook (.xlsx, .ods) is imported by importWorkbookFile.
bool importTestFile(const QString &path, TestIndex &index, ImportDetails *details = nullptr,
                    QString *error = nullptr);

} // namespace quillory
