// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "games/GamesFolder.h"

#include "library/LibraryFolder.h"
#include "library/TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace quillory {

namespace {

// The names recordGame() gives; anything else in the folder is not ours to read.
const QRegularExpression &gameFileName()
{
    static const QRegularExpression name(QStringLiteral("^-?[0-9]{1,10}\\.txt$"));
    return name;
}

bool newerFirst(const RecordedGame &a, const RecordedGame &b)
{
    if (a.printed != b.printed)
        return a.printed > b.printed;
    return a.testNo > b.testNo;
}

// The games of the folder with the files they came from, newest first.
QList<std::pair<RecordedGame, QString>> gamesWithFiles(const QString &library)
{
    const QDir dir(gamesFolder(library));
    QList<std::pair<RecordedGame, QString>> games;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!gameFileName().match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        if (auto game = readGameFile(path); game && gameFilePath(library, game->testNo) == path)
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

std::optional<RecordedGame> readGameFile(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    // One byte beyond the most a game takes shows a file that is too large to be one.
    QByteArray bytes = file.read(kMaxGameFileBytes + 1);
    // A whole file ends with its last line's end: one cut short anywhere does not.
    if (bytes.size() > kMaxGameFileBytes || !bytes.endsWith('\n'))
        return std::nullopt;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return parseGame(lines);
}

std::optional<RecordedGame> readGame(const QString &library, qint32 testNo)
{
    auto game = readGameFile(gameFilePath(library, testNo));
    if (game && game->testNo != testNo)
        return std::nullopt;
    return game;
}

QList<RecordedGame> listGames(const QString &library)
{
    QList<RecordedGame> games;
    for (auto &[game, path] : gamesWithFiles(library))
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
    const auto games = gamesWithFiles(library);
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
