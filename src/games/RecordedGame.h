// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/CribTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quillory {

// The rows of a game, as of every Teacher's Crib.
inline constexpr int kGameRows = 25;

// One row of a printed Teacher's Crib: its question, the answer printed beside it, and
// the number of the row whose answer answers this row's question.
struct GameRow
{
    QString question;
    QString answer;
    int answerRow = 0;
    bool operator==(const GameRow &) const = default;
};

// A game as its Teacher's Crib printed it. The teacher reads the questions from the top
// row down: question k is row k's question, its answer stands on the row named by row
// k's answer number, and that number is the k-th called number, the one students mark.
struct RecordedGame
{
    qint32 testNo = 0;
    QString testName;
    QDateTime printed; // in UTC
    QList<GameRow> rows;

    bool operator==(const RecordedGame &) const = default;

    // Question k (from 1) of the calling order, the answer to it and the number to mark.
    QString question(int k) const;
    QString answer(int k) const;
    int numberToMark(int k) const;
    // The called numbers in calling order: the answer numbers from the top row down.
    QList<int> calledNumbers() const;
};

// The game of a crib table (columns 1 to 3 as the Teacher's Crib prints them).
RecordedGame gameFromCrib(qint32 testNo, const QString &testName, const QDateTime &printed,
                          const CribTable &rows);

// The game's file: a first line that names the format, the test number, the test's name
// and the time of printing (each a key, a tab and the value), then one line per row:
// row number, answer number, question and answer, separated by tabs.
QByteArray formatGame(const RecordedGame &game);
// The game of a file's lines, or nullopt unless the lines hold a whole, consistent game:
// the header, 25 rows numbered 1 to 25 in order, and answer numbers that are the numbers
// 1 to 25, each once. Lines after the 25th row are ignored.
std::optional<RecordedGame> parseGame(const QStringList &lines);

// The game of a file's text as parseGame() reads its lines: LF and CRLF line ends alike,
// a UTF-8 byte order mark dropped. Without rows, the file is checked as a whole all the
// same and only its heading kept (what a listing shows).
std::optional<RecordedGame> parseGameFile(QByteArrayView text, bool withRows = true);

// The lines parseGame() reads: the header's four and the rows.
inline constexpr int kGameFileLines = 4 + kGameRows;

} // namespace quillory
