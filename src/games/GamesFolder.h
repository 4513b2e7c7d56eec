// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "games/RecordedGame.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillory {

// How many recorded games the library keeps: the newest.
inline constexpr int kKeptGames = 100;
// The most of a game's file that is read: its 29 lines hold texts of test files, which
// are far shorter. A larger file is no game.
inline constexpr qint64 kMaxGameFileBytes = qint64(512) * 1024;

// The folder "Games" in the test library, one file per printed game.
QString gamesFolder(const QString &library);
// The game's file: its test number and ".txt". Test numbers are handed out once each,
// under the preferences lock, so no two games share a file.
QString gameFilePath(const QString &library, qint32 testNo);

// The game of a file, or nullopt when it is missing, not a regular file, too large or
// damaged in any way. Reads at most kMaxGameFileBytes and a byte. LF and CRLF line ends
// are read alike, and a UTF-8 byte order mark is dropped. Without rows, only the game's
// heading is kept (its test number, name and time of printing), the file checked whole
// all the same.
std::optional<RecordedGame> readGameFile(const QString &path, bool withRows = true);
// The library's recorded game of that test number, if it is there and whole.
std::optional<RecordedGame> readGame(const QString &library, qint32 testNo);
// Every whole game of the library, newest first (by time of printing, then test
// number). Damaged files are skipped. Without rows, each game has only its heading (see
// readGameFile), as a listing shows them.
QList<RecordedGame> listGames(const QString &library, bool withRows = true);

// Writes the game to its file atomically, the folder made if need be, then removes the
// oldest games beyond kKeptGames. Files that are no whole game are left alone. False,
// with the reason, when the game could not be written.
bool recordGame(const QString &library, const RecordedGame &game, QString *error = nullptr);

// Records the game whose Teacher's Crib has just been printed, in the program's test
// library, as printed now. False when it could not be, and error (if given) holds the
// message to give.
bool recordPrintedGame(const QString &testName, qint32 testNo, const CribTable &rows,
                       QString *error = nullptr);

} // namespace quillory
