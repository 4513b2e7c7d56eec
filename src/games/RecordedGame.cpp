// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "games/RecordedGame.h"

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <limits>

namespace quillory {

namespace {

// Compared with the first line byte for byte, so a trailing space makes the file unreadable.
constexpr char kFormatLine[] = "Quillory game";
constexpr char kTestNoKey[] = "test number";
// value() needs a tab right after the key, so this key fails on "test number\t5", where a space
// follows "test".
constexpr char kTestKey[] = "test";
constexpr char kPrintedKey[] = "printed";

// Tabs and line ends would split a field; no test's text holds them, but a file that
// cannot be read back would lose the game.
QString field(QString text)
{
    text.replace(u'\t', u' ');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// A whole number written as the program writes one: decimal, an optional minus sign,
// no leading zero, within 32 bits. By hand: a listing of the games reads fifty numbers a
// game.
std::optional<qint32> plainNumber(QByteArrayView text)
{
    // Example: "-12" gives -12; "012", "-0", "+5", "" and "-" give nullopt, as does "2147483648",
    // which passes the length bound but not the range check.
    const bool negative = text.startsWith('-');
    const QByteArrayView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0') ||
        (negative && digits == "0"))
        return std::nullopt;
    // Ten digits fit in 64 bits, so the sum cannot overflow before the 32-bit range check.
    qint64 n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    n = negative ? -n : n;
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

std::optional<QByteArrayView> value(QByteArrayView line, QByteArrayView key)
{
    // A key alone fails, but "test\t" gives an empty value.
    if (line.size() <= key.size() || !line.startsWith(key) || line[key.size()] != '\t')
        return std::nullopt;
    return line.sliced(key.size() + 1);
}

int twoDigits(QByteArrayView text, qsizetype at)
{
    const char a = text[at];
    const char b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}

// The time of printing as the program writes it ("2026-03-09T12:00:00Z") read by hand,
// anything else as Qt reads an ISO 8601 time.
QDateTime printedTime(QByteArrayView text)
{
    if (text.size() == 20 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
        text[13] == ':' && text[16] == ':' && text[19] == 'Z') {
        // For "2026-03-09T12:00:00Z" the parts are 20, 26, 3, 9, 12, 0 and 0, and the year is 20 *
        // 100 + 26; a non-digit gives -1 and fails the check below.
        const int century = twoDigits(text, 0);
        const int year = twoDigits(text, 2);
        const int month = twoDigits(text, 5);
        const int day = twoDigits(text, 8);
        const int hour = twoDigits(text, 11);
        const int minute = twoDigits(text, 14);
        const int second = twoDigits(text, 17);
        // Hour 24, the end of a day, is left to Qt.
        if (std::min({century, year, month, day, hour, minute, second}) >= 0 && hour < 24) {
            const QDate date(century * 100 + year, month, day);
            const QTime time(hour, minute, second);
            // A time in this form that does not exist, such as February 30, is refused here rather
            // than passed to Qt.
            if (!date.isValid() || !time.isValid())
                return QDateTime();
            return QDateTime(date, time, Qt::UTC);
        }
    }
    // Other forms, such as one with an offset, are taken as Qt reads them; parseLines() converts
    // the result to UTC.
    return QDateTime::fromString(QString::fromUtf8(text), Qt::ISODate);
}

// The game of a file's lines, each without its line end, as parseGame() reads them; the
// rows only when asked for.
std::optional<RecordedGame> parseLines(const QList<QByteArrayView> &lines, bool withRows)
{
    if (lines.size() < kGameFileLines || lines.at(0) != kFormatLine)
        return std::nullopt;
    const auto testNoText = value(lines.at(1), kTestNoKey);
    const auto name = value(lines.at(2), kTestKey);
    const auto printedText = value(lines.at(3), kPrintedKey);
    if (!testNoText || !name || !printedText)
        return std::nullopt;
    const auto testNo = plainNumber(*testNoText);
    if (!testNo)
        return std::nullopt;
    const QDateTime printed = printedTime(*printedText);
    if (!printed.isValid())
        return std::nullopt;

    RecordedGame game{*testNo, QString::fromUtf8(*name), printed.toUTC(), {}};
    if (withRows)
        game.rows.reserve(kGameRows);
    // Indexed by answer number, with slot 0 unused: 25 rows that each give a different number from
    // 1 to 25 use every number once.
    std::array<bool, kGameRows + 1> seen{};
    for (int r = 1; r <= kGameRows; ++r) {
        const QByteArrayView line = lines.at(3 + r);
        std::array<qsizetype, 3> tabs{};
        qsizetype from = 0;
        for (qsizetype &tab : tabs) {
            tab = line.indexOf('\t', from);
            if (tab < 0)
                return std::nullopt;
            from = tab + 1;
        }
        // Exactly three tabs are allowed, so a tab in a question or answer is refused, and the row
        // number must read exactly r: "01" fails.
        if (line.indexOf('\t', from) >= 0 || plainNumber(line.first(tabs[0])) != r)
            return std::nullopt;
        const auto answerRow = plainNumber(line.sliced(tabs[0] + 1, tabs[1] - tabs[0] - 1));
        // If two rows both name row 7, both pass the range test, but the second finds seen[7]
        // already set.
        if (!answerRow || *answerRow < 1 || *answerRow > kGameRows || seen.at(*answerRow))
            return std::nullopt;
        seen.at(*answerRow) = true;
        // Without rows every check above still runs; only the texts are not kept.
        if (withRows)
            game.rows.append({QString::fromUtf8(line.sliced(tabs[1] + 1, tabs[2] - tabs[1] - 1)),
                              QString::fromUtf8(line.sliced(tabs[2] + 1)), *answerRow});
    }
    return game;
}

} // namespace

QString RecordedGame::question(int k) const
{
    return k >= 1 && k <= rows.size() ? rows.at(k - 1).question : QString();
}

QString RecordedGame::answer(int k) const
{
    // Row k's answer number names the row that prints the answer: if row 1 has answer number 7,
    // the answer comes from rows[6]. An out-of-range k gives 0, so the result is an empty string.
    const int row = numberToMark(k);
    return row >= 1 && row <= rows.size() ? rows.at(row - 1).answer : QString();
}

int RecordedGame::numberToMark(int k) const
{
    return k >= 1 && k <= rows.size() ? rows.at(k - 1).answerRow : 0;
}

QList<int> RecordedGame::calledNumbers() const
{
    QList<int> numbers;
    numbers.reserve(rows.size());
    for (const GameRow &row : rows)
        numbers.append(row.answerRow);
    return numbers;
}

RecordedGame gameFromCrib(qint32 testNo, const QString &testName, const QDateTime &printed,
                          const CribTable &rows)
{
    // Column 1 is the answer number, and columns 2 and 3 are the question and answer;
    // QString::toInt gives 0 for text that is not a number.
    RecordedGame game{testNo, testName, printed.toUTC(), {}};
    game.rows.reserve(rows.size());
    for (const CribRow &row : rows)
        game.rows.append({row[2], row[3], row[1].toInt()});
    return game;
}

QByteArray formatGame(const RecordedGame &game)
{
    QString text = QLatin1String(kFormatLine) + u'\n';
    text += QLatin1String(kTestNoKey) + u'\t' + QString::number(game.testNo) + u'\n';
    text += QLatin1String(kTestKey) + u'\t' + field(game.testName) + u'\n';
    text += QLatin1String(kPrintedKey) + u'\t' + game.printed.toUTC().toString(Qt::ISODate) + u'\n';
    // Rows are numbered from their position, as parseLines() requires; it reads back only exactly
    // 25 rows whose answer numbers are 1 to 25, each once.
    for (qsizetype r = 0; r < game.rows.size(); ++r) {
        const GameRow &row = game.rows.at(r);
        text += QString::number(r + 1) + u'\t' + QString::number(row.answerRow) + u'\t' +
                field(row.question) + u'\t' + field(row.answer) + u'\n';
    }
    return text.toUtf8();
}

std::optional<RecordedGame> parseGame(const QStringList &lines)
{
    QList<QByteArray> bytes;
    bytes.reserve(std::min<qsizetype>(lines.size(), kGameFileLines));
    for (const QString &line : lines.mid(0, kGameFileLines))
        bytes.append(line.toUtf8());
    // The views point into bytes, which stays alive until parseLines() returns and is not changed
    // once the views are made.
    return parseLines(QList<QByteArrayView>(bytes.cbegin(), bytes.cend()), true);
}

std::optional<RecordedGame> parseGameFile(QByteArrayView text, bool withRows)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    QList<QByteArrayView> lines;
    lines.reserve(kGameFileLines);
    // A final line end yields one more, empty, line; scanning stops after kGameFileLines lines, so
    // the rest of a long file is never split.
    for (qsizetype from = 0; from <= text.size() && lines.size() < kGameFileLines;) {
        qsizetype end = text.indexOf('\n', from);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(from, end - from);
        // Only one carriage return is dropped, the one a CRLF line end leaves.
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        from = end + 1;
    }
    return parseLines(lines, withRows);
}

} // namespace quillory
