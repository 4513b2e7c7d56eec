// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "games/GamesFolder.h"

#include "library/LibraryFolder.h"
#include "library/TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace quillory {

namespace {

// The names recordGame() gives ("-?[0-9]{1,10}.txt"); anything else in the folder is
// not ours to read.
bool isGameFileName(const QString &name)
{
    constexpr QStringView kEnd = u".txt";
    if (!name.endsWith(kEnd))
        return false;
    const QStringView number = QStringView(name).chopped(kEnd.size());
    const QStringView digits = number.startsWith(u'-') ? number.sliced(1) : number;
    return !digits.isEmpty() && digits.size() <= 10 &&
           std::all_of(digits.cbegin(), digits.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool newerFirst(const RecordedGame &a, const RecordedGame &b)
{
    if (a.printed != b.printed)
        return a.printed > b.printed;
    return a.testNo > b.testNo;
}

// The games of the folder with the files they came from, newest first.
QList<std::pair<RecordedGame, QString>> gamesWithFiles(const QString &library, bool withRows)
{
    const QDir dir(gamesFolder(library));
    QList<std::pair<RecordedGame, QString>> games;
    // In the order of the folder: the games are sorted below.
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : names) {
        if (!isGameFileName(name))
            continue;
        const QString path = dir.filePath(name);
        if (auto game = readGameFile(path, withRows);
            game && gameFilePath(library, game->testNo) == path)
            games.append({std::move(*game), path});
    }
    std::sort(games.begin(), games.end(),
              [](const auto &a, const auto &b) { return newerFirst(a.first, b.first); });
    return games;
}

} // namespace

QString gamesFolder(const QString &library)
{
    return library + QStringLiteral("/Games");
}

QString gameFilePath(const QString &library, qint32 testNo)
{
    return gamesFolder(library) + u'/' + QString::number(testNo) + QStringLiteral(".txt");
}

std::optional<RecordedGame> readGameFile(const QString &path, bool withRows)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    // One byte beyond the most a game takes shows a file that is too large to be one.
    const QByteArray bytes = file.read(kMaxGameFileBytes + 1);
    // A whole file ends with its last line's end: one cut short anywhere does not.
    if (bytes.size() > kMaxGameFileBytes || !bytes.endsWith('\n'))
        return std::nullopt;
    return parseGameFile(bytes, withRows);
}

std::optional<RecordedGame> readGame(const QString &library, qint32 testNo)
{
    auto game = readGameFile(gameFilePath(library, testNo));
    if (game && game->testNo != testNo)
        return std::nullopt;
    return game;
}

QList<RecordedGame> listGames(const QString &library, bool withRows)
{
    QList<RecordedGame> games;
    for (auto &[game, path] : gamesWithFiles(library, withRows))
        games.append(std::move(game));
    return games;
}

bool recordGame(const QString &library, const RecordedGame &game, QString *error)
{
    // Only a real folder of the library: never a link that leads games, and the pruning
    // below, anywhere else.
    if (!ownLibraryFolder(gamesFolder(library), error))
        return false;
    if (!writeFileAtomically(gameFilePath(library, game.testNo), formatGame(game), error))
        return false;
    // Only whole games count, and only they go: a file we cannot read is no one's game
    // to throw away.
    const auto games = gamesWithFiles(library, false);
    for (qsizetype i = kKeptGames; i < games.size(); ++i)
        QFile::remove(games.at(i).second);
    return true;
}

bool recordPrintedGame(const QString &testName, qint32 testNo, const CribTable &rows,
                       QString *error)
{
    QString recordError;
    const RecordedGame game = gameFromCrib(testNo, testName, QDateTime::currentDateTimeUtc(), rows);
    if (recordGame(libraryFolder(), game, &recordError))
        return true;
    if (error)
        *error = QCoreApplication::translate(
                     "Games", "The game could not be recorded for playing on the screen: %1")
                     .arg(recordError);
    return false;
}

} // namespace quillory
