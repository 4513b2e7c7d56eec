// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The sheets of an Office Open XML workbook (.xlsx): the workbook part names the sheets
// and, through its relationships, their parts; a cell holds its value, or an index into
// the shared strings, and a style whose number format tells a date from a number.

#include "library/WorkbookXml.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <cmath>

namespace quillory {

namespace {

// A cell of column A or B as the sheet part holds it, before the shared strings and the
// styles are looked up.
struct RawCell
{
    QString type; // the cell's t attribute: s, str, inlineStr, b, e, d, or n (the default)
    QString value;
    int style = 0;
};

struct RawSheet
{
    QString name;
    QList<std::pair<RawCell, RawCell>> rows;
};

enum class NumberKind { Number, Date, Time };

// The part a relationship's target names, from the folder of the part it belongs to.
QString resolveTarget(const QString &folder, const QString &target)
{
    QStringList parts;
    const QString joined = target.startsWith(u'/') ? target.mid(1) : folder + target;
    for (const QString &piece : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (piece != u".") {
            parts.append(piece);
        }
    }
    return parts.join(u'/');
}

// Relationship id -> (type, part).
using Relationships = QHash<QString, std::pair<QString, QString>>;

std::optional<Relationships> readRelationships(ZipPackage &package, const QString &partName,
                                               QString *error)
{
    const qsizetype slash = partName.lastIndexOf(u'/');
    const QString folder = partName.left(slash + 1);
    const QString relsName =
        folder + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
    Relationships rels;
    WorkbookXml xml(package, relsName);
    while (xml.next()) {
        if (xml.isStart(u"Relationship"))
            rels.insert(xml.attribute(u"Id"), {xml.attribute(u"Type").section(u'/', -1),
                                               resolveTarget(folder, xml.attribute(u"Target"))});
    }
    if (xml.failed()) {
        *error = xml.failure();
        return std::nullopt;
    }
    return rels;
}

// Excel writes a character XML cannot carry as _xHHHH_.
QString unescapeText(const QString &text)
{
    if (!text.contains(QStringLiteral("_x")))
        return text;
    static const QRegularExpression escaped(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype last = 0;
    for (auto it = escaped.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QChar(char16_t(m.captured(1).toUInt(nullptr, 16)));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// The text of a string item (<si> or <is>) up to its end: every run's text, without the
// phonetic guides (<rPh>) that only annotate it.
QString readStringItem(WorkbookXml &xml, QStringView endName)
{
    QString text;
    int phonetic = 0;
    while (xml.next() && !xml.isEnd(endName)) {
        if (xml.isStart(u"rPh"))
            ++phonetic;
        else if (xml.isEnd(u"rPh"))
            --phonetic;
        else if (xml.isStart(u"t") && phonetic == 0)
            text += xml.xml().readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return unescapeText(text);
}

// Column number from a cell reference ("B7" -> 2), 0 when it has none.
int columnOf(const QString &reference)
{
    int column = 0;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        column = column * 26 + (c.toUpper().unicode() - u'A' + 1);
        if (column > 16384)
            return 0;
    }
    return column;
}

// The first rows of a sheet part, up to the first empty one or maxRows rows.
bool readSheetRows(ZipPackage &package, const QString &partName, qsizetype maxRows, RawSheet &sheet,
                   QString *error)
{
    WorkbookXml xml(package, partName);
    if (!xml.exists()) {
        *error = workbookDamaged();
        return false;
    }
    qint64 expectedRow = 1;
    while (xml.next()) {
        if (!xml.isStart(u"row"))
            continue;
        const QString r = xml.attribute(u"r");
        const qint64 rowNumber = r.isEmpty() ? expectedRow : r.toLongLong();
        // A row left out of the part is an empty row: the test ends there.
        if (rowNumber != expectedRow)
            return true;
        ++expectedRow;
        std::pair<RawCell, RawCell> row;
        int column = 0;
        while (xml.next() && !xml.isEnd(u"row")) {
            if (!xml.isStart(u"c"))
                continue;
            const QString reference = xml.attribute(u"r");
            column = reference.isEmpty() ? column + 1 : columnOf(reference);
            RawCell cell;
            cell.type = xml.attribute(u"t");
            cell.style = xml.attribute(u"s").toInt();
            while (xml.next() && !xml.isEnd(u"c")) {
                if (xml.isStart(u"v"))
                    cell.value = xml.xml().readElementText();
                else if (xml.isStart(u"is"))
                    cell.value = readStringItem(xml, u"is");
            }
            if (column == 1)
                row.first = cell;
            else if (column == 2)
                row.second = cell;
        }
        if (xml.failed())
            break;
        if (row.first.value.isEmpty() && row.second.value.isEmpty())
            return true;
        sheet.rows.append(row);
        if (sheet.rows.size() >= maxRows)
            return true;
    }
    if (xml.failed()) {
        *error = xml.failure();
        return false;
    }
    return true;
}

// The shared strings up to index last: the rest of the part is never unpacked.
std::optional<QStringList> readSharedStrings(ZipPackage &package, const QString &partName,
                                             qsizetype last, QString *error)
{
    QStringList strings;
    WorkbookXml xml(package, partName);
    while (strings.size() <= last && xml.next()) {
        if (xml.isStart(u"si"))
            strings.append(readStringItem(xml, u"si"));
    }
    if (xml.failed()) {
        *error = xml.failure();
        return std::nullopt;
    }
    return strings;
}

// What a number format shows: a date when its code has a day or a year outside quotes and
// brackets, a time when it has hours or seconds but neither.
NumberKind kindOfFormatCode(const QString &code)
{
    bool date = false;
    bool time = false;
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i).toLower();
        if (quoted) {
            quoted = c != u'"';
        } else if (bracket) {
            bracket = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracket = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is shown as it is
        } else if (c == u'd' || c == u'y') {
            date = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        } else if (c == u';') {
            break; // the first section is the one for positive numbers
        }
    }
    return date ? NumberKind::Date : time ? NumberKind::Time : NumberKind::Number;
}

NumberKind kindOfBuiltInFormat(int id)
{
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumberKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return NumberKind::Time;
    return NumberKind::Number;
}

// For each cell style, what its number format shows.
std::optional<QList<NumberKind>> readStyles(ZipPackage &package, const QString &partName,
                                            QString *error)
{
    QHash<int, NumberKind> custom;
    QList<NumberKind> kinds;
    bool inCellFormats = false;
    WorkbookXml xml(package, partName);
    while (xml.next()) {
        if (xml.isStart(u"numFmt")) {
            custom.insert(xml.attribute(u"numFmtId").toInt(),
                          kindOfFormatCode(xml.attribute(u"formatCode")));
        } else if (xml.isStart(u"cellXfs")) {
            inCellFormats = true;
        } else if (xml.isEnd(u"cellXfs")) {
            break;
        } else if (inCellFormats && xml.isStart(u"xf")) {
            const int id = xml.attribute(u"numFmtId").toInt();
            kinds.append(custom.value(id, kindOfBuiltInFormat(id)));
        }
    }
    if (xml.failed()) {
        *error = xml.failure();
        return std::nullopt;
    }
    return kinds;
}

QString dateOfSerial(double serial, bool from1904)
{
    const qint64 days = qint64(std::floor(serial));
    if (from1904)
        return QDate(1904, 1, 1).addDays(days).toString(Qt::ISODate);
    // Day 60 is the 29 February 1900 that never was, kept for old spreadsheets' sake.
    const QDate base = days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return base.addDays(days).toString(Qt::ISODate);
}

} // namespace

std::optional<QList<WorkbookSheet>> readXlsxSheets(ZipPackage &package, qsizetype maxRows,
                                                   QString *error)
{
    QString failure;
    auto refuse = [&](const QString &reason) -> std::optional<QList<WorkbookSheet>> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const auto rootRels = readRelationships(package, QString(), &failure);
    if (!rootRels)
        return refuse(failure);
    QString workbookPart;
    for (const auto &[type, target] : *rootRels) {
        if (type == u"officeDocument")
            workbookPart = target;
    }
    if (workbookPart.isEmpty())
        return refuse(workbookNotASpreadsheet());
    const auto rels = readRelationships(package, workbookPart, &failure);
    if (!rels)
        return refuse(failure);
    QString sharedStringsPart;
    QString stylesPart;
    for (const auto &[type, target] : *rels) {
        if (type == u"sharedStrings")
            sharedStringsPart = target;
        else if (type == u"styles")
            stylesPart = target;
    }

    QList<RawSheet> sheets;
    QStringList sheetParts;
    bool from1904 = false;
    {
        WorkbookXml xml(package, workbookPart);
        if (!xml.exists())
            return refuse(workbookNotASpreadsheet());
        while (xml.next()) {
            if (xml.isStart(u"workbookPr")) {
                const QString value = xml.attribute(u"date1904");
                from1904 = value == u"1" || value == u"true";
            } else if (xml.isStart(u"sheet")) {
                const auto rel = rels->value(xml.attribute(u"id"));
                // Chart sheets and the like hold no cells.
                if (rel.first == u"worksheet") {
                    sheets.append({xml.attribute(u"name"), {}});
                    sheetParts.append(rel.second);
                }
            }
        }
        if (xml.failed())
            return refuse(xml.failure());
    }
    qsizetype lastString = -1;
    bool styled = false;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (!readSheetRows(package, sheetParts.at(i), maxRows, sheets[i], &failure))
            return refuse(failure);
        for (const auto &[a, b] : std::as_const(sheets.at(i).rows)) {
            for (const RawCell *cell : {&a, &b}) {
                if (cell->type == u"s")
                    lastString = qMax(lastString, cell->value.toLongLong());
                styled = styled || cell->style > 0;
            }
        }
    }
    QStringList strings;
    if (lastString >= 0) {
        const auto read = readSharedStrings(package, sharedStringsPart, lastString, &failure);
        if (!read)
            return refuse(failure);
        strings = *read;
    }
    QList<NumberKind> kinds;
    if (styled && !stylesPart.isEmpty()) {
        const auto read = readStyles(package, stylesPart, &failure);
        if (!read)
            return refuse(failure);
        kinds = *read;
    }
    auto shown = [&](const RawCell &cell) -> QString {
        if (cell.type == u"s")
            return strings.value(cell.value.toLongLong());
        if (cell.type == u"b")
            return cell.value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (cell.type == u"d")
            return isoDate(cell.value);
        if (cell.type == u"inlineStr" || cell.type == u"str" || cell.type == u"e")
            return unescapeText(cell.value);
        bool ok = false;
        const double number = cell.value.toDouble(&ok);
        if (!ok)
            return cell.value;
        switch (kinds.value(cell.style, NumberKind::Number)) {
        case NumberKind::Date:
            return dateOfSerial(number, from1904);
        case NumberKind::Time:
            return timeOfDay(number);
        case NumberKind::Number:
            break;
        }
        return shortestNumber(number);
    };
    QList<WorkbookSheet> out;
    for (const RawSheet &sheet : std::as_const(sheets)) {
        WorkbookSheet shownSheet{sheet.name, {}};
        for (const auto &[a, b] : sheet.rows)
            shownSheet.rows.append({shown(a), shown(b)});
        out.append(shownSheet);
    }
    return out;
}

} // namespace quillory
