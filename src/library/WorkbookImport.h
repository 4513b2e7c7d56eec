// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestImport.h"
#include "library/Workbook.h"

namespace quillory {

// Whether a sheet's first row is a heading over its columns (Question/Answer,
// Term/Definition, Front/Back, in any letter case) rather than a pair.
bool isHeadingRow(const QAPair &row);

// What an imported sheet gives: its pairs as a test takes them (the heading row skipped, at
// most 25, each text flattened and cut to 39 characters), and what was left out.
struct SheetPairs
{
    QAPairs pairs;
    bool rowsLeftOut = false; // rows past the 25th
    int textsCut = 0;         // texts longer than 39 characters
};
SheetPairs sheetPairs(const QAPairs &rows);

// Imports a workbook as Load Test File does: one sheet that holds pairs becomes a test
// named after the file (without its extension, cut to 15); several become a test each,
// named after its sheet by the same rules. Each name is checked and saved as an imported
// text file's is. True when at least one test was made; details then names them and tells
// what was cut, skipped or refused. When none was made, error holds the reason.
bool importWorkbookFile(const QString &path, TestIndex &index, ImportDetails *details,
                        QString *error);

// The message that tells the teacher what a workbook's import made, cut and skipped.
QString workbookImportReport(const QString &fileName, const ImportDetails &details);

} // namespace quillory
