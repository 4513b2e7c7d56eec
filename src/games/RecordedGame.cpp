// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "games/RecordedGame.h"

#include <array>

namespace quillory {

namespace {

const QString kFormatLine = QStringLiteral("Quillory game");
const QString kTestNoKey = QStringLiteral("test number");
const QString kTestKey = QStringLiteral("test");
const QString kPrintedKey = QStringLiteral("printed");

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
// within 32 bits.
std::optional<qint32> plainNumber(const QString &text)
{
    // By hand: a listing of the games reads fifty numbers a game.
    const qsizetype digits = text.size() - (text.startsWith(u'-') ? 1 : 0);
    if (digits < 1 || digits > 10)
        return std::nullopt;
    for (qsizetype i = text.size() - digits; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint32 n = text.toInt(&ok);
    if (!ok || QString::number(n) != text)
        return std::nullopt;
    return n;
}

std::optional<QString> value(const QString &line, const QString &key)
{
    if (!line.startsWith(key + u'\t'))
        return std::nullopt;
    return line.mid(key.size() + 1);
}

} // namespace

QString RecordedGame::question(int k) const
{
    return k >= 1 && k <= rows.size() ? rows.at(k - 1).question : QString();
}

QString RecordedGame::answer(int k) const
{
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
    RecordedGame game{testNo, testName, printed.toUTC(), {}};
    game.rows.reserve(rows.size());
    for (const CribRow &row : rows)
        game.rows.append({row[2], row[3], row[1].toInt()});
    return game;
}

QByteArray formatGame(const RecordedGame &game)
{
    QString text = kFormatLine + u'\n';
    text += kTestNoKey + u'\t' + QString::number(game.testNo) + u'\n';
    text += kTestKey + u'\t' + field(game.testName) + u'\n';
    text += kPrintedKey + u'\t' + game.printed.toUTC().toString(Qt::ISODate) + u'\n';
    for (qsizetype r = 0; r < game.rows.size(); ++r) {
        const GameRow &row = game.rows.at(r);
        text += QString::number(r + 1) + u'\t' + QString::number(row.answerRow) + u'\t' +
                field(row.question) + u'\t' + field(row.answer) + u'\n';
    }
    return text.toUtf8();
}

std::optional<RecordedGame> parseGame(const QStringList &lines)
{
    if (lines.size() < kGameFileLines || lines.at(0) != kFormatLine)
        return std::nullopt;
    const auto testNoText = value(lines.at(1), kTestNoKey);
    const auto name = value(lines.at(2), kTestKey);
    const auto printedText = value(lines.at(3), kPrintedKey);
    if (!testNoText || !name || !printedText)
        return std::nullopt;
    const auto testNo = plainNumber(*testNoText);
    const QDateTime printed = QDateTime::fromString(*printedText, Qt::ISODate);
    if (!testNo || !printed.isValid())
        return std::nullopt;

    RecordedGame game{*testNo, *name, printed.toUTC(), {}};
    std::array<bool, kGameRows + 1> seen{};
    for (int r = 1; r <= kGameRows; ++r) {
        const QStringList fields = lines.at(3 + r).split(u'\t');
        if (fields.size() != 4 || plainNumber(fields.at(0)) != r)
            return std::nullopt;
        const auto answerRow = plainNumber(fields.at(1));
        if (!answerRow || *answerRow < 1 || *answerRow > kGameRows || seen.at(*answerRow))
            return std::nullopt;
        seen.at(*answerRow) = true;
        game.rows.append({fields.at(2), fields.at(3), *answerRow});
    }
    return game;
}

} // namespace quillory
