// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestFile.h"
#include "library/TestIndex.h"

#include <QByteArray>
#include <optional>

namespace quillory {

// The two forms a test is exported in: the import's own text (question, tab, answer) and
// a .csv file of question, answer rows.
enum class ExportFormat { Text, Csv };

// The form a file's name asks for: .txt or .csv, in any letter case; nothing for any
// other name.
std::optional<ExportFormat> exportFormatFor(const QString &fileName);

// The bytes of the exported file, in UTF-8: what the import reads back as the same pairs.
// A .csv file quotes a field where it must (csvField) and ends its rows with CRLF, as
// spreadsheets do.
QByteArray exportBytes(const QAPairs &pairs, ExportFormat format);

// The row of the test named name in index, in any letter case; -1 when there is none.
qsizetype testRow(const TestIndex &index, const QString &name);

// The pairs of the test in index's row, as its file in folder holds them (the default
// test's own for the first row). nullopt when its file cannot be read; error (if given)
// then says why.
std::optional<QAPairs> testPairs(const QString &folder, const TestIndex &index, qsizetype row,
                                 QString *error = nullptr);

// Writes pairs to path, in the form its name asks for, replacing any file there
// atomically. False when the name asks for no form we write, or the file could not be
// written; error (if given) then says why, and any old file is as it was.
bool exportTestFile(const QString &path, const QAPairs &pairs, QString *error = nullptr);

// The message that refuses an export file's name that is neither .txt nor .csv.
QString exportNameMessage(const QString &fileName);

} // namespace quillory
