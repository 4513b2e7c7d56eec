// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace quillory {

// Lines joined into the records they make: a record goes on over the next line while a
// double quote is open in it, as spreadsheets write a cell over two lines.
QStringList csvRecords(const QStringList &lines);

// One record's fields, split at separator; a field in double quotes may hold the
// separator, line ends and doubled quotes.
QStringList csvFields(const QString &record, QChar separator = u',');

// The separator the records use: of semicolon (what Excel writes in much of Europe),
// comma and tab, the one found outside quotes in the most records; where two are found
// as often, the one found the same number of times in each, then the comma before the
// semicolon before the tab.
QChar csvSeparator(const QStringList &records);

// A field as a .csv file holds it: in double quotes, its quotes doubled, when it holds a
// quote, a line end or any separator csvSeparator() looks for, or begins or ends with a
// space.
QString csvField(const QString &text);

} // namespace quillory
