// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Module1: the test library's set-up and the globals the print routines read.
#pragma once

#include "library/TestFile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The program-wide state of the test library and the print routines.
namespace Module1 {

// One element of the second crib shuffle: an answer and the row of its question.
struct AnswerOrigin
{
    QString answer;
    QString row;
};

// Name of the test whose crib rows are loaded; empty when none is.
extern QString CurrentTest;
// Number of pairs minus one of the test last written.
extern qint32 QCount;
// The crib shuffle's scratch arrays.
extern std::array<quillory::QAPair, 25> MyArray;
extern std::array<AnswerOrigin, 25> MyArray1;
// Number of copies in the next print job.
extern qint32 BatchSize;

// Makes sure the test library exists: creates the folder and its index on the first
// start. An existing folder is left exactly as it is.
void CheckFolder();

// Writes a test file, then appends its entry to index and rewrites the index, as the
// Maintenance window's save and import do. Sets QCount. On failure nothing is appended,
// the old files are as they were, and error holds the message for the user. file is the
// test's file in the library folder; a name that is not safe is refused with its message.
bool saveFileData(const quillory::SafeTestFile &file, const quillory::QAPairs &pairs,
                  quillory::TestIndex &index, QString *error);
bool saveFileData(const QString &name, const quillory::QAPairs &pairs, quillory::TestIndex &index,
                  QString *error);

// A change to the index as it is on disk: false, with the reason in error, when it made
// none.
using IndexChange = std::function<bool(quillory::TestIndex &current, QString *error)>;

// Makes change to the index as it is on disk, with the library locked, so that a change
// made meanwhile by another copy of the program (the command line beside the window, or
// two imports at once) is kept, not written over. index is the caller's list: change works
// on it only when there is no index file; afterwards it holds what the library lists, so
// the caller stays in step. Fails, changing nothing, when the lock cannot be had or the
// index is longer than can be read whole; error (if given) then says why, as it does when
// change fails.
bool changeIndex(quillory::TestIndex &index, const IndexChange &change, QString *error = nullptr);

// Writes the index as the library lists it (the Maintenance window's close step).
bool rewriteIndex(quillory::TestIndex &index, QString *error = nullptr);

// The names in index that name the same test as name, letter case aside: a test saved
// under name replaces them.
QStringList sameNameTests(const quillory::TestIndex &index, const QString &name);

// Saves the test as saveFileData does, through changeIndex, in place of the entries named
// in replacedNames. Their files go only once the new file and the index are in place, and
// only a file of its own: where letter case does not tell file names apart, the old name
// is the very file just written. A test of the same name that another copy added meanwhile
// is not written over unasked: the save fails, and index lists it. On failure the library
// is as it was, and error (if given) says why. A name that is not safe is refused with its
// message, changing nothing. leftOver (if given) gets, as messages for the user, the old
// files that a save that was made could not remove.
bool replaceTest(const quillory::SafeTestFile &file, const quillory::QAPairs &pairs,
                 quillory::TestIndex &index, const QStringList &replacedNames,
                 QStringList *leftOver = nullptr, QString *error = nullptr);
bool replaceTest(const QString &name, const quillory::QAPairs &pairs, quillory::TestIndex &index,
                 const QStringList &replacedNames, QStringList *leftOver = nullptr,
                 QString *error = nullptr);

// Deletes the test at row of index, through changeIndex: first the index without it, so
// that a failure leaves the test whole, then its file (a file left behind is at worst an
// unlisted file). On failure the library is as it was, and error (if given) says why; the
// built-in test is never deleted. leftOver (if given) gets the message for a file that the
// deletion could not remove.
bool deleteTest(quillory::TestIndex &index, qsizetype row, QStringList *leftOver = nullptr,
                QString *error = nullptr);

// Lists again the tests whose files are in the library folder but not in its index, as a
// run killed between writing a test's file and its index entry leaves them: a whole test
// file (one to 25 lines, each a question and answer, the last one ended) under a name a
// test may have, that no listed test has in any letter case. Each is added at the end of
// the index, flagged as its number of pairs says, through changeIndex. adopted (if given)
// gets their names. False, with the reason, when the index could not be changed.
bool adoptUnlistedTests(QStringList *adopted = nullptr, QString *error = nullptr);

} // namespace Module1
