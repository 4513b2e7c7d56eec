// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

// What the readers of .xlsx and .ods share: the parts' XML, read as it is unpacked, and
// how a cell's number, date and time are written out.

#include "library/Workbook.h"
#include "library/ZipPackage.h"

#include <QDate>
#include <QXmlStreamReader>
#include <memory>

namespace quillory {

// One part of a package, read as XML token by token. A document type declaration is
// refused before anything it declares can be used, so no entity is ever expanded.
class WorkbookXml final
{
public:
    WorkbookXml(ZipPackage &package, const QString &partName);
    bool exists() const { return m_device != nullptr; }
    // The next token; false at the end of the part or on a failure (failed() says which).
    bool next();
    bool failed() const { return !m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }
    QXmlStreamReader &xml() { return m_xml; }
    // Start and end of an element by its local name.
    bool isStart(QStringView name) const { return m_xml.isStartElement() && m_xml.name() == name; }
    bool isEnd(QStringView name) const { return m_xml.isEndElement() && m_xml.name() == name; }
    // An attribute by its local name, whatever its namespace.
    QString attribute(QStringView name) const;

private:
    ZipPackage &m_package;
    QString m_partName;
    std::unique_ptr<QIODevice> m_device;
    QXmlStreamReader m_xml;
    QString m_failure;
};

// The reasons a workbook is refused.
QString workbookTooLarge();
QString workbookDamaged();
QString workbookProtected();
QString workbookNotASpreadsheet();

// A number as the shortest text that gives it back at the 15 significant digits
// spreadsheets show: 0.1 + 0.2 is "0.3", 25 is "25".
QString shortestNumber(double value);
// An ISO 8601 date or date and time, as its date: "2026-03-01T10:00:00" is "2026-03-01".
QString isoDate(const QString &value);
// A time of day from a fraction of a day: "08:30", or "08:30:15" with seconds.
QString timeOfDay(double fractionOfDay);

// The sheets of an .xlsx and of an .ods package.
std::optional<QList<WorkbookSheet>> readXlsxSheets(ZipPackage &package, qsizetype maxRows,
                                                   QString *error);
std::optional<QList<WorkbookSheet>> readOdsSheets(ZipPackage &package, qsizetype maxRows,
                                                  QString *error);

} // namespace quillory
