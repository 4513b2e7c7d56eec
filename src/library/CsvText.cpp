// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/CsvText.h"

#include <array>

namespace quillory {

namespace {

// In the order that settles a tie.
constexpr std::array<char16_t, 3> kSeparators = {u',', u';', u'\t'};

// How many times separator stands outside quotes in record.
qsizetype countOutsideQuotes(const QString &record, QChar separator)
{
    // A doubled quote toggles twice, so an escaped quote leaves the state as it was: in "a ""x"",
    // b",c only the last comma counts.
    qsizetype n = 0;
    bool quoted = false;
    for (const QChar c : record) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == separator)
            ++n;
    }
    return n;
}

} // namespace

QStringList csvRecords(const QStringList &lines)
{
    QStringList records;
    bool quoted = false;
    // quoted is set only after a line has been appended, so records.last() exists whenever it is
    // used. A line with one quote opens a record, and the next line with one quote closes it,
    // joined by a line end; a doubled quote counts two and changes nothing.
    for (const QString &line : lines) {
        if (quoted)
            records.last() += u'\n' + line;
        else
            records.append(line);
        if (line.count(u'"') % 2 == 1)
            quoted = !quoted;
    }
    return records;
}

QStringList csvFields(const QString &record, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < record.size() && record.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is always appended: an empty record gives one empty field, and a,b, gives a,
    // b and an empty field.
    fields.append(field);
    return fields;
}

QChar csvSeparator(const QStringList &records)
{
    QChar best = kSeparators.front();
    qsizetype bestRecords = -1;
    bool bestSteady = false;
    for (const char16_t separator : kSeparators) {
        qsizetype found = 0;
        qsizetype first = -1;
        bool steady = true;
        for (const QString &record : records) {
            const qsizetype n = countOutsideQuotes(record, separator);
            if (n == 0)
                continue;
            ++found;
            if (first < 0)
                first = n;
            steady = steady && n == first;
        }
        // Only a strictly higher count, or a steady count over an unsteady one, replaces the best,
        // so among equals the earlier of comma, semicolon and tab wins; if no separator is found
        // anywhere, the comma is returned. Records without the separator do not affect steadiness.
        if (found > bestRecords || (found == bestRecords && steady && !bestSteady)) {
            best = separator;
            bestRecords = found;
            bestSteady = steady;
        }
    }
    return best;
}

QString csvField(const QString &text)
{
    bool quote = text.startsWith(u' ') || text.endsWith(u' ') || text.contains(u'"') ||
                 text.contains(u'\n') || text.contains(u'\r');
    for (const char16_t separator : kSeparators)
        quote = quote || text.contains(separator);
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

} // namespace quillory
