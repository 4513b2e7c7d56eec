// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/FlashCardText.h"

#include "library/CsvText.h"
#include "library/HtmlText.h"
#include "library/ImportNotes.h"
#include "library/ImportText.h"
#include "library/PairText.h"

#include <QRegularExpression>

namespace quillory {

namespace {

// The headers that mark text as an export rather than as any other run of '#' lines; case is
// ignored, so "#HTML:true" counts too.
const QRegularExpression &knownHeader()
{
    static const QRegularExpression header(QStringLiteral("^#(separator|html):"),
                                           QRegularExpression::CaseInsensitiveOption);
    return header;
}

// A header line: '#' first, and no tab, which a line of a test's own file always has.
bool isHeader(const QString &line)
{
    return line.startsWith(u'#') && !line.contains(u'\t');
}

// Maps a "#separator:" value to its character: a listed name in any case, else a single character
// taken as itself. Anything longer, or empty, falls back to a tab; "Semicolon" gives ';', "x"
// gives 'x', "tabs" gives a tab.
QChar separatorNamed(const QString &value)
{
    static const QList<std::pair<QString, QChar>> kNames = {
        {QStringLiteral("tab"), u'\t'},      {QStringLiteral("comma"), u','},
        {QStringLiteral("semicolon"), u';'}, {QStringLiteral("space"), u' '},
        {QStringLiteral("pipe"), u'|'},      {QStringLiteral("colon"), u':'}};
    for (const auto &[name, separator] : kNames) {
        if (value.compare(name, Qt::CaseInsensitive) == 0)
            return separator;
    }
    return value.size() == 1 ? value.at(0) : QChar(u'\t');
}

} // namespace

// Only the first 4096 characters are read, and the first line that is not a header ends the search
// with false. A known header must therefore come among the leading header lines; empty text gives
// false.
bool isFlashCardExport(const QString &text)
{
    for (const QString &line : textLines(text.left(4096))) {
        if (!isHeader(line))
            return false;
        if (knownHeader().match(line).hasMatch())
            return true;
    }
    return false;
}

QAPairs flashCardPairs(const QString &text, ImportNotes *notes)
{
    QStringList lines = textLines(text);
    QChar separator = u'\t';
    bool html = false;
    // Header column numbers count from 1 and are kept from 0: "#tags column:3" leaves out field
    // index 2.
    QList<qsizetype> notFields; // columns from 0
    static const QRegularExpression column(
        QStringLiteral("^#(guid|notetype|deck|tags) column:\\s*(\\d+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    qsizetype headers = 0;
    for (; headers < lines.size() && isHeader(lines.at(headers)); ++headers) {
        const QString &line = lines.at(headers);
        const QString value = line.section(u':', 1).trimmed();
        if (line.startsWith(QStringLiteral("#separator:"), Qt::CaseInsensitive))
            separator = separatorNamed(value);
        else if (line.startsWith(QStringLiteral("#html:"), Qt::CaseInsensitive))
            html = value.compare(u"true", Qt::CaseInsensitive) == 0;
        else if (const auto match = column.match(line); match.hasMatch())
            notFields.append(match.captured(2).toLongLong() - 1);
    }
    lines = lines.mid(headers);
    // Only the lines before the first empty line are records; all later lines are dropped.
    const qsizetype end = lines.indexOf(QString());
    if (end >= 0)
        lines = lines.mid(0, end);
    const QStringList records = csvRecords(lines);
    QAPairs pairs;
    for (const QString &record : records) {
        // Checked before adding, so exactly kMaxImportLines pairs are kept, and pairsLeftOut is
        // set only when a further record is waiting.
        if (pairs.size() == kMaxImportLines) {
            if (notes)
                notes->pairsLeftOut = true;
            break;
        }
        const QStringList all = csvFields(record, separator);
        QStringList fields;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (!notFields.contains(i))
                fields.append(html ? plainTextOfHtml(all.at(i)) : all.at(i));
        }
        // value() gives an empty string for a missing field, so a record with one field yields an
        // empty answer.
        pairs.append(importedPair(fields.value(0), fields.value(1), notes));
    }
    return pairs;
}

} // namespace quillory
