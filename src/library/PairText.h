// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/LibraryTexts.h"
#include "library/TestFile.h"

#include <QByteArray>
#include <QString>

namespace quillory {

// The most characters a question or an answer may hold.
inline constexpr int kMaxPairText = 39;
// The most characters of a test name typed or derived from a file name.
inline constexpr int kMaxTestName = 15;
// The most lines an import reads: one test's worth.
inline constexpr int kMaxImportLines = 25;

// A stored pair must stay one line of its test file with exactly one tab in it, so every
// line break (CR, LF, VT, FF, NEL, line and paragraph separators) and every tab becomes a
// space.
QString flattenPairText(const QString &text);

// At most the first n characters (UTF-16 units) of text, cut only between whole characters
// as a reader sees them: never half a surrogate pair, nor a letter without its combining
// marks.
QString cutText(const QString &text, qsizetype n);

// The test name an imported file gives: its file name without the last four characters
// (the ".txt" the help asks for), cut to 15 characters.
QString importTestName(const QString &fileName);

// Windows-1252, what older Windows editors save: 0x80-0x9F hold typographic characters,
// the rest is Latin-1. The five unassigned bytes stay the C1 controls of their value.
QString fromWindows1252(const QByteArray &bytes);

// The import's decoding of the lines it took: UTF-8 when every line is valid UTF-8,
// otherwise Windows-1252 for all of them. A line cut by the reader's length limit may
// end in part of a character; cutLines tells which lines those are.
QStringList decodeImportLines(const QList<QByteArray> &lines, const QList<bool> &cutLines);

inline const QString kNotTextFile = QStringLiteral(QT_TRANSLATE_NOOP("Library", "not a text file"));

struct ImportNotes;

// Reads an import file: at most its first 25 lines, up to the first empty one, each split
// into question and answer, flattened and cut to 39 characters. A .csv file gives one
// pair a row, from its first two fields, quoted as spreadsheets quote them and separated
// by the semicolons, commas or tabs the file uses (csvSeparator). UTF-8 (with or without a byte
// order mark), Windows-1252 and UTF-16 with a byte order mark are read. nullopt when the file
// cannot be opened or is not a text file (it holds NUL bytes); error (if given) then holds the
// reason. Never holds more than a few lines of the file in memory. notes (if given) gets what was
// cut and whether pairs were left out.
std::optional<QAPairs> readImportFile(const QString &path, QString *error = nullptr,
                                      ImportNotes *notes = nullptr);

} // namespace quillory
