// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The sheets of an OpenDocument spreadsheet (.ods): every table of content.xml, its rows
// and cells, each cell with its value type and the value the file stores beside the text
// shown, and rows and cells that repeat given once with their count.

#include "library/WorkbookXml.h"

namespace quillory {

namespace {

// The paragraphs of a cell, each line break in them a space.
QString readCellText(WorkbookXml &xml)
{
    QString text;
    bool firstParagraph = true;
    int annotation = 0;
    while (xml.next() && !xml.isEnd(u"table-cell") && !xml.isEnd(u"covered-table-cell")) {
        QXmlStreamReader &r = xml.xml();
        // A comment on the cell is not its text.
        if (xml.isStart(u"annotation")) {
            ++annotation;
        } else if (xml.isEnd(u"annotation")) {
            --annotation;
        } else if (annotation > 0) {
            continue;
        } else if (xml.isStart(u"p") || xml.isStart(u"h")) {
            if (!firstParagraph)
                text += u'\n';
            firstParagraph = false;
        } else if (xml.isStart(u"s")) {
            const int count = xml.attribute(u"c").toInt();
            text += QString(qBound(1, count, 1000), u' ');
        } else if (xml.isStart(u"tab") || xml.isStart(u"line-break")) {
            text += u' ';
        } else if (r.isCharacters()) {
            text += r.text();
        }
    }
    return text;
}

QString readCell(WorkbookXml &xml)
{
    const QString type = xml.attribute(u"value-type");
    QString value;
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        bool ok = false;
        const double number = xml.attribute(u"value").toDouble(&ok);
        value = ok ? shortestNumber(number) : QString();
    } else if (type == u"date") {
        value = isoDate(xml.attribute(u"date-value"));
    } else if (type == u"time") {
        // PT08H30M15S
        const QString duration = xml.attribute(u"time-value");
        const qsizetype h = duration.indexOf(u'H');
        const qsizetype m = duration.indexOf(u'M');
        const qsizetype s = duration.indexOf(u'S');
        const double seconds = duration.mid(2, h - 2).toDouble() * 3600 +
                               duration.mid(h + 1, m - h - 1).toDouble() * 60 +
                               duration.mid(m + 1, s - m - 1).toDouble();
        value = timeOfDay(seconds / 86400.0);
    } else if (type == u"boolean") {
        value = xml.attribute(u"boolean-value") == u"true" ? QStringLiteral("TRUE")
                                                           : QStringLiteral("FALSE");
    }
    const QString text = readCellText(xml);
    return value.isEmpty() && !(type == u"float" || type == u"date") ? text : value;
}

} // namespace

std::optional<QList<WorkbookSheet>> readOdsSheets(ZipPackage &package, qsizetype maxRows,
                                                  QString *error)
{
    auto refuse = [&](const QString &reason) -> std::optional<QList<WorkbookSheet>> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    {
        // Only a spreadsheet: a text document or a drawing has no sheets to take.
        auto mimetype = package.part(QStringLiteral("mimetype"));
        if (mimetype &&
            !mimetype->read(100).startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            return refuse(workbookNotASpreadsheet());
    }
    {
        // A password encrypts content.xml; the manifest says how.
        WorkbookXml manifest(package, QStringLiteral("META-INF/manifest.xml"));
        while (manifest.next()) {
            if (manifest.isStart(u"encryption-data"))
                return refuse(workbookProtected());
        }
        if (manifest.failed())
            return refuse(manifest.failure());
    }
    QList<WorkbookSheet> sheets;
    WorkbookXml xml(package, QStringLiteral("content.xml"));
    if (!xml.exists())
        return refuse(workbookDamaged());
    bool inTable = false;
    bool sheetDone = false;
    while (xml.next()) {
        if (xml.isStart(u"table")) {
            sheets.append({xml.attribute(u"name"), {}});
            inTable = true;
            sheetDone = false;
            continue;
        }
        if (xml.isEnd(u"table")) {
            inTable = false;
            continue;
        }
        if (!inTable || sheetDone || !xml.isStart(u"table-row"))
            continue;
        qint64 repeated = qMax<qint64>(1, xml.attribute(u"number-rows-repeated").toLongLong());
        QStringList cells;
        while (xml.next() && !xml.isEnd(u"table-row")) {
            if (!xml.isStart(u"table-cell") && !xml.isStart(u"covered-table-cell"))
                continue;
            const qint64 columns =
                qMax<qint64>(1, xml.attribute(u"number-columns-repeated").toLongLong());
            const QString value = readCell(xml);
            for (qint64 i = 0; i < columns && cells.size() < 2; ++i)
                cells.append(value);
        }
        const QAPair row{cells.value(0), cells.value(1)};
        QAPairs &rows = sheets.last().rows;
        if (row.question.isEmpty() && row.answer.isEmpty()) {
            sheetDone = true; // an empty row ends the sheet's test
            continue;
        }
        while (repeated-- > 0 && rows.size() < maxRows)
            rows.append(row);
        sheetDone = rows.size() >= maxRows;
    }
    if (xml.failed())
        return refuse(xml.failure());
    return sheets;
}

} // namespace quillory
