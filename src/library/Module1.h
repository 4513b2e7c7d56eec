#pragma once

#include "library/TestFile.h"

#include <QString>
#include <array>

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
// the old files are as they were, and error holds the message for the user.
bool saveFileData(const QString &name, const quillory::QAPairs &pairs,
                  quillory::TestIndex &index, QString *error);

} // namespace Module1
