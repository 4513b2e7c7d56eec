// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "cli/CommandParser.h"
#include "printcore/PaperChoice.h"

#include <QCommandLineOption>
#include <QString>
#include <optional>

// The options the print commands share, for the command table and for the commands that
// run in the drawing module alike.
namespace quillory {

inline const QString kCount = QStringLiteral("count");
inline const QString kStudents = QStringLiteral("students");
inline const QString kTest = QStringLiteral("test");
inline const QString kOutput = QStringLiteral("output");
inline const QString kPaper = QStringLiteral("paper");

// --paper, else the paper the system's printing tools would take; nothing when --paper
// names no size. With sayNotes, says on standard error which size stands in for a name
// the paper table lacks, and when the pages are scaled down to fit.
std::optional<Paper> paperChoice(const CommandArguments &args, bool sayNotes = true);
// What to say when --paper names no size.
QString badPaper(const CommandArguments &args);

QCommandLineOption paperOption();
// "--count" and "--students": how many of what, within the limits every count shares.
QCommandLineOption countOption(const QString &name, const QString &what);
// "--output" of the commands that write one PDF.
QCommandLineOption pdfOutputOption();

// A whole number from 1 to kMaxCount, written in plain digits.
std::optional<qint32> parseCount(const QString &text);

} // namespace quillory
