// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestFile.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillory {

// One sheet of a workbook: its name and the texts of its columns A and B, row by row from
// the first row up to the first empty one, as the sheet shows them (rich text flattened,
// numbers in their shortest form, dates as YYYY-MM-DD, booleans TRUE or FALSE, formulas
// by the value the file stores). Texts are neither flattened nor cut.
struct WorkbookSheet
{
    QString name;
    QAPairs rows;
};

// Whether a file is imported as a workbook: an Office Open XML workbook (.xlsx) or an
// OpenDocument spreadsheet (.ods), by its name.
bool isWorkbookFileName(const QString &fileName);

// The sheets of the workbook at path, in the workbook's order, each with at most maxRows
// rows: reading stops there, so a long sheet costs no more than its first rows. Refused
// with a reason (in error, if given) when the file cannot be read, is not a workbook
// whatever its name says, is empty, damaged or cut short, is protected with a password,
// would unpack to more than ZipPackage's bound, or holds a document type declaration
// (never expanded).
std::optional<QList<WorkbookSheet>> readWorkbook(const QString &path, qsizetype maxRows,
                                                 QString *error = nullptr);

} // namespace quillory
