// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The recorded games: their file, the Games folder, damaged files, the newest 100.
#include "FileSizeLimit.h"
#include "TempLibrary.h"
#include "games/GamesFolder.h"
#include "library/DefaultTest.h"
#include "printing/CribShuffle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>
#include <sys/stat.h>

using namespace quillory;

namespace {

// This is a fixed UTC time used as the default print time. Tests add seconds to it to order games,
// and comparing a game read back with it shows the time survived the file.
const QDateTime kNoon(QDate(2026, 3, 9), QTime(12, 0), Qt::UTC);

// The rows come from shuffling the default test, so the tests rely only on their shape and on the
// numbers and times given here, never on which question lands in which row.
RecordedGame inventionsGame(qint32 testNo, const QDateTime &printed = kNoon)
{
    return gameFromCrib(testNo, QStringLiteral("Inventions"), printed, cribShuffle(DefaultTest()));
}

// Splitting on '\n' leaves an empty last piece when the bytes end with a line end, and dropping it
// gives just the file's lines. For example, "a\nb\n" becomes {"a", "b"}. An empty input still
// splits into one piece, so the list is never empty when its last element is read.
QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Every plain file in the Games folder is listed, whether or not it holds a game, so the file
// counts below include files that are no game.
QStringList gameFiles(const QString &library)
{
    QStringList names = QDir(gamesFolder(library)).entryList(QDir::Files);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return names;
}

// Only the test numbers are kept, so a QCOMPARE shows the order of the listing.
QList<qint32> numbersOf(const QList<RecordedGame> &games)
{
    QList<qint32> numbers;
    for (const RecordedGame &g : games)
        numbers.append(g.testNo);
    return numbers;
}

} // namespace

class TestRecordedGames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileHoldsTheCribAsPrinted();
    void callingOrderFollowsTheRows();
    void damagedLinesAreNoGame_data();
    void damagedLinesAreNoGame();
    void listsNewestFirst();
    void keepsTheNewestHundred();
    void damagedFilesAreSkipped_data();
    void damagedFilesAreSkipped();
    void failedRecordIsReported();
};

void TestRecordedGames::fileHoldsTheCribAsPrinted()
{
    // Texts a test may hold: commas, quotes, other scripts, a leading blank.
    CribTable crib = cribShuffle(DefaultTest());
    crib[0][2] = QStringLiteral(" Who wrote \"Faust\", part 1?");
    crib[1][3] = QStringLiteral("Ελληνικά, 日本語, עברית");
    // The time is passed in local time, yet the file writes it with Z, so the stored form is UTC
    // whatever zone the time was given in.
    const RecordedGame game =
        gameFromCrib(41, QStringLiteral("Smith, Jones"), kNoon.toLocalTime(), crib);
    const QByteArray file = formatGame(game);
    const QStringList lines = linesOf(file);
    QCOMPARE(lines.mid(0, 4),
             (QStringList{QStringLiteral("Quillory game"), QStringLiteral("test number\t41"),
                          QStringLiteral("test\tSmith, Jones"),
                          QStringLiteral("printed\t2026-03-09T12:00:00Z")}));
    // The file has four heading lines and then one line per row, with the row's four fields joined
    // by tabs: 4 + 25 = 29.
    QCOMPARE(lines.size(), 29);
    for (int r = 0; r < 25; ++r) {
        QCOMPARE(lines[4 + r],
                 QStringList({crib[r][0], crib[r][1], crib[r][2], crib[r][3]}).join(u'\t'));
    }
    const auto back = parseGame(lines);
    QVERIFY(back);
    QCOMPARE(*back, game);
    QCOMPARE(back->printed, kNoon);
    // Another way of writing the same time is the same time.
    QStringList offset = lines;
    // 13:00 at +01:00 is the same moment as 12:00Z, so it parses to the same QDateTime.
    offset[3] = QStringLiteral("printed\t2026-03-09T13:00:00+01:00");
    QCOMPARE(parseGame(offset)->printed, kNoon);

    // A tab or line end in a text (no test has one) cannot split the file.
    RecordedGame odd = game;
    // When formatted, the tab and the line end each become a blank, so "a\tb\nc" reads back as "a
    // b c" and the file still has 25 row lines.
    odd.rows[3].question = QStringLiteral("a\tb\nc");
    const auto oddBack = parseGame(linesOf(formatGame(odd)));
    QVERIFY(oddBack);
    QCOMPARE(oddBack->rows[3].question, QStringLiteral("a b c"));
}

void TestRecordedGames::callingOrderFollowsTheRows()
{
    const RecordedGame game = inventionsGame(2);
    QHash<QString, QString> answerOf;
    for (const QAPair &p : DefaultTest())
        answerOf.insert(p.question, p.answer);
    QList<int> called;
    for (int k = 1; k <= 25; ++k) {
        QCOMPARE(game.question(k), game.rows[k - 1].question);
        QCOMPARE(game.numberToMark(k), game.rows[k - 1].answerRow);
        // The row it names holds the answer to question k.
        QCOMPARE(game.answer(k), answerOf.value(game.question(k)));
        called.append(game.numberToMark(k));
    }
    QCOMPARE(game.calledNumbers(), called);
    // With 25 distinct numbers among the 25 calls, each number on the cards is called exactly
    // once.
    QCOMPARE(QSet<int>(called.begin(), called.end()).size(), 25);
    // Outside 1 to 25 there is nothing.
    QCOMPARE(game.question(0), QString());
    QCOMPARE(game.answer(26), QString());
    QCOMPARE(game.numberToMark(26), 0);
}

void TestRecordedGames::damagedLinesAreNoGame_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("another format") << 0 << QStringLiteral("Quillory game 2");
    // "007" is a number, but it is not written in its plain form.
    QTest::newRow("number not plain") << 1 << QStringLiteral("test number\t007");
    // 4294967297 is 2^32 + 1, which does not fit in a qint32.
    QTest::newRow("number beyond 32 bits") << 1 << QStringLiteral("test number\t4294967297");
    QTest::newRow("key missing") << 2 << QStringLiteral("Inventions");
    QTest::newRow("no time") << 3 << QStringLiteral("printed\tyesterday");
    QTest::newRow("no such day") << 3 << QStringLiteral("printed\t2026-02-30T12:00:00Z");
    QTest::newRow("hour 25") << 3 << QStringLiteral("printed\t2026-03-09T25:00:00Z");
    QTest::newRow("row out of order") << 5 << QStringLiteral("3\t1\tQ\tA");
    QTest::newRow("answer number 26") << 4 << QStringLiteral("1\t26\tQ\tA");
    QTest::newRow("answer number 0") << 4 << QStringLiteral("1\t0\tQ\tA");
    QTest::newRow("answer number twice") << 5 << QStringLiteral("2\t1\tQ\tA");
    QTest::newRow("three fields") << 4 << QStringLiteral("1\t2\tQ");
    QTest::newRow("five fields") << 4 << QStringLiteral("1\t2\tQ\tA\tB");
    QTest::newRow("cut short") << 28 << QString();
}

void TestRecordedGames::damagedLinesAreNoGame()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    RecordedGame game = inventionsGame(5);
    // Rows 1 and 2 name rows 1 and 2, so a changed answer number repeats one.
    game.rows[0].answerRow = 1;
    game.rows[1].answerRow = 2;
    // Rows 3 to 25 name themselves (r + 1 for index r). The answer rows are then exactly 1 to 25,
    // so the undamaged file parses before each damage is made.
    for (int r = 2; r < 25; ++r)
        game.rows[r].answerRow = r + 1;
    QStringList lines = linesOf(formatGame(game));
    QVERIFY(parseGame(lines));
    if (text.isNull())
        lines = lines.mid(0, line);
    else
        lines[line] = text;
    QVERIFY(!parseGame(lines));
    // A listing, which keeps no rows, checks them all the same, whatever the line ends.
    for (const char *end : {"\n", "\r\n"}) {
        // Each damaged file is joined with LF and then with CRLF, always ending in a line end, and
        // is tried with both values of the second argument.
        const QByteArray file = lines.join(QString::fromLatin1(end)).toUtf8() + end;
        QVERIFY(!parseGameFile(file, false));
        QVERIFY(!parseGameFile(file, true));
    }
}

void TestRecordedGames::listsNewestFirst()
{
    TempLibrary lib;
    lib.make();
    QVERIFY(listGames(lib.folder()).isEmpty()); // no Games folder yet
    QVERIFY(recordGame(lib.folder(), inventionsGame(7, kNoon)));
    QVERIFY(recordGame(lib.folder(), inventionsGame(9, kNoon.addSecs(60))));
    // The preferences were reset: a lower number printed later is the newer game.
    QVERIFY(recordGame(lib.folder(), inventionsGame(2, kNoon.addSecs(120))));
    // Two games of the same second: the higher number is the later.
    QVERIFY(recordGame(lib.folder(), inventionsGame(8, kNoon.addSecs(60))));
    // Games are ordered by print time, newest first. 2 was printed at 120 s and 9 and 8 both at 60
    // s, where the higher number counts as later, so 9 comes before 8; 7, at 0 s, comes last.
    QCOMPARE(numbersOf(listGames(lib.folder())), (QList<qint32>{2, 9, 8, 7}));
    // What a listing shows, without the rows.
    for (const RecordedGame &heading : listGames(lib.folder(), false)) {
        QVERIFY(heading.rows.isEmpty());
        const auto whole = readGame(lib.folder(), heading.testNo);
        QVERIFY(whole);
        QCOMPARE(heading.testName, whole->testName);
        QCOMPARE(heading.printed, whole->printed);
    }

    const auto nine = readGame(lib.folder(), 9);
    QVERIFY(nine);
    // Index 1 of the listing is game 9, so reading a single file gives the same game as listing
    // the folder.
    QCOMPARE(*nine, listGames(lib.folder()).at(1));
    QVERIFY(!readGame(lib.folder(), 10));
    QCOMPARE(gameFiles(lib.folder()), (QStringList{"2.txt", "7.txt", "8.txt", "9.txt"}));

    // A game recorded again under its number replaces the old one.
    RecordedGame again = inventionsGame(7, kNoon.addSecs(300));
    again.testName = QStringLiteral("Rivers");
    QVERIFY(recordGame(lib.folder(), again));
    QCOMPARE(numbersOf(listGames(lib.folder())), (QList<qint32>{7, 2, 9, 8}));
    QCOMPARE(readGame(lib.folder(), 7)->testName, QStringLiteral("Rivers"));

    // A file saved again by an editor on another system: CRLF line ends and a BOM.
    const RecordedGame eleven = inventionsGame(11, kNoon);
    QByteArray edited = formatGame(eleven);
    edited.replace("\n", "\r\n");
    // The UTF-8 byte order mark and CRLF line ends are both accepted, and the game reads back
    // equal to the one formatted.
    lib.write(QStringLiteral("Games/11.txt"), "\xEF\xBB\xBF" + edited);
    QCOMPARE(readGame(lib.folder(), 11), std::optional(eleven));
}

void TestRecordedGames::keepsTheNewestHundred()
{
    TempLibrary lib;
    lib.make();
    QVERIFY(QDir().mkpath(gamesFolder(lib.folder())));
    // Files that are no game are no one's to remove, and count for nothing.
    const QString notes = gamesFolder(lib.folder()) + QStringLiteral("/3.txt");
    QFile f(notes);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("my notes\n");
    f.close();

    // Game n is printed n seconds after the base time, so a higher number is newer. That makes 104
    // games, of which 100 are kept, so the oldest four (1, 2, 4 and 5) are removed.
    for (int n = 1; n <= 105; ++n) {
        if (n == 3)
            continue;
        QVERIFY(recordGame(lib.folder(), inventionsGame(n, kNoon.addSecs(n))));
    }
    const QList<RecordedGame> games = listGames(lib.folder());
    QCOMPARE(games.size(), 100);
    QCOMPARE(games.constFirst().testNo, 105);
    QCOMPARE(games.constLast().testNo, 6); // 1, 2, 4 and 5 are gone
    QVERIFY(!QFile::exists(gameFilePath(lib.folder(), 5)));
    QVERIFY(QFile::exists(notes));
    // The 100 game files plus the notes file in 3.txt make 101.
    QCOMPARE(gameFiles(lib.folder()).size(), 101);

    // Opening the list of a full folder takes no noticeable time.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(listGames(lib.folder()).size(), 100);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

// The bytes "folder" and "fifo" are markers: for them the test makes a directory or a named pipe
// at the name instead of writing the bytes.
void TestRecordedGames::damagedFilesAreSkipped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = formatGame(inventionsGame(5));
    // The 4096 random bytes differ on each run.
    QByteArray binary(4096, '\0');
    for (char &c : binary)
        c = char(QRandomGenerator::global()->generate());
    QTest::newRow("empty") << "5.txt" << QByteArray();
    QTest::newRow("truncated") << "5.txt" << whole.left(whole.size() / 2);
    QTest::newRow("cut before the last answer")
        << "5.txt" << whole.left(whole.lastIndexOf('\t') + 1);
    // Only the final line end is missing, and the file is still refused.
    QTest::newRow("last line end missing") << "5.txt" << whole.chopped(1);
    QTest::newRow("binary") << "5.txt" << binary;
    QTest::newRow("10 MB") << "5.txt" << whole + QByteArray(10 * 1024 * 1024, 'x');
    QTest::newRow("10 MB on one line")
        << "5.txt" << whole.left(whole.indexOf('\n')) + QByteArray(10 * 1024 * 1024, 'x');
    // These files hold a whole game 5, but a name that is not exactly its number followed by .txt
    // means no game is read from them.
    QTest::newRow("named by another number") << "6.txt" << formatGame(inventionsGame(5));
    QTest::newRow("number with a nought") << "05.txt" << formatGame(inventionsGame(5));
    QTest::newRow("not a game's name") << "game5.txt" << formatGame(inventionsGame(5));
    QTest::newRow("folder") << "5.txt" << QByteArray("folder");
    QTest::newRow("fifo") << "5.txt" << QByteArray("fifo");
}

// Games 4 and 7 are recorded first. Whatever the damaged entry is, the listing still shows just
// those two, neither 5 nor 6 can be read, and all of it takes under two seconds.
void TestRecordedGames::damagedFilesAreSkipped()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TempLibrary lib;
    lib.make();
    QVERIFY(recordGame(lib.folder(), inventionsGame(4, kNoon)));
    QVERIFY(recordGame(lib.folder(), inventionsGame(7, kNoon.addSecs(5))));
    const QString path = gamesFolder(lib.folder()) + u'/' + name;
    if (bytes == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (bytes == "fifo") {
        // No process writes to this pipe, so the time limit below also catches a listing that
        // waits on it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(numbersOf(listGames(lib.folder())), (QList<qint32>{7, 4}));
    QVERIFY(!readGame(lib.folder(), 5));
    QVERIFY(!readGame(lib.folder(), 6));
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));

    // A newer game is still recorded beside it, and the damaged file is left alone.
    QVERIFY(recordGame(lib.folder(), inventionsGame(8, kNoon.addSecs(10))));
    QCOMPARE(numbersOf(listGames(lib.folder())), (QList<qint32>{8, 7, 4}));
    QVERIFY(QFileInfo::exists(path));
}

void TestRecordedGames::failedRecordIsReported()
{
    TempLibrary lib;
    lib.make();
    QVERIFY(recordGame(lib.folder(), inventionsGame(4)));
    // The folder's state is taken after game 4 is recorded, so the later comparison shows the
    // failed records changed nothing in it.
    const QByteArray before = snapshotFolder(gamesFolder(lib.folder()));
    {
        // A full disk: nothing half-written is left, and the reason is given.
        FileSizeLimit full(100);
        QString error;
        QVERIFY(!recordGame(lib.folder(), inventionsGame(5), &error));
        QVERIFY(!error.isEmpty());
        QString message;
        // The printing path reports a failed record through its message, which begins with a fixed
        // sentence.
        QVERIFY(!recordPrintedGame(QStringLiteral("Inventions"), 6, cribShuffle(DefaultTest()),
                                   &message));
        QVERIFY(message.startsWith(QStringLiteral("The game could not be recorded")));
    }
    QCOMPARE(snapshotFolder(gamesFolder(lib.folder())), before);

    // Where the folder should be there is a file.
    QVERIFY(QDir(gamesFolder(lib.folder())).removeRecursively());
    // A plain file named Games stands where the folder should be, so recording must fail, and the
    // error must name it.
    lib.write(QStringLiteral("Games"), "not a folder");
    QString error;
    QVERIFY(!recordGame(lib.folder(), inventionsGame(5), &error));
    QVERIFY(error.contains(QStringLiteral("Games")));
}

QTEST_GUILESS_MAIN(TestRecordedGames)
#include "tst_recordedgames.moc"
