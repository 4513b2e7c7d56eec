// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Games recorded by the real program's Print Cribs, read back against the printed pages,
// and several copies of the program recording at once.
#include "PdfTools.h"
#include "ProgramRun.h"
#include "TempLibrary.h"

#include "games/GamesFolder.h"
#include "library/DefaultTest.h"
#include "printing/CribShuffle.h"
#include "settings/prefModule.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace quillory;

namespace {

// One crib row as pdftotext -layout shows it.
struct PrintedRow
{
    int number = 0;
    int answerNumber = 0;
    QString question;
    QString answer;
};

QList<PrintedRow> printedRows(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"(^ *(\d+) +(\d+) +(.+?) {2,}(.+?) *$)"));
    QList<PrintedRow> rows;
    for (const QString &line : text.split(u'\n')) {
        const auto m = re.match(line);
        if (m.hasMatch())
            rows.append(
                {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3), m.captured(4)});
    }
    return rows;
}

} // namespace

class TestRecordedCribs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void recordedAsPrinted();
    void failedPrintRecordsNothing();
    void gamesFolderThatLeadsElsewhere();
    void negativeNumbersAreGamesToo();
    void copiesAtOnceLoseNone();

private:
    ProgramRun quillory(const QStringList &args)
    {
        return runProgram(QStringLiteral(QUILLORY_EXE), args, m_lib->prefsRoot(), m_out->path());
    }
    QString out(const QString &name) const { return m_out->filePath(name); }

    std::unique_ptr<TempLibrary> m_lib;
    std::unique_ptr<QTemporaryDir> m_out;
};

void TestRecordedCribs::init()
{
    m_lib = std::make_unique<TempLibrary>();
    m_out = std::make_unique<QTemporaryDir>();
}

void TestRecordedCribs::cleanup()
{
    m_out.reset();
    m_lib.reset();
}

void TestRecordedCribs::recordedAsPrinted()
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const ProgramRun run =
        quillory({"print", "cribs", "--test", "inventions", "--output", "week3"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QList<RecordedGame> games = listGames(m_lib->folder());
    QCOMPARE(games.size(), 1);
    const RecordedGame game = games.first();
    QCOMPARE(game.testNo, 2);
    QCOMPARE(game.testName, QStringLiteral("Inventions"));
    QVERIFY(game.printed >= before && game.printed <= QDateTime::currentDateTimeUtc());
    QCOMPARE(QDir(gamesFolder(m_lib->folder())).entryList(QDir::Files),
             QStringList{QStringLiteral("2.txt")});

    // Row by row, exactly the Teacher's Crib's rows; the called numbers in its order.
    const QString text = pdftools::layoutText(out(QStringLiteral("week3-teacher.pdf")));
    QVERIFY(
        text.contains(QStringLiteral("Teacher Crib for Test Titled: Inventions, Test Number 2")));
    const QList<PrintedRow> rows = printedRows(text);
    QCOMPARE(rows.size(), 25);
    for (int r = 0; r < 25; ++r) {
        QCOMPARE(rows[r].number, r + 1);
        QCOMPARE(game.rows[r].answerRow, rows[r].answerNumber);
        QCOMPARE(game.rows[r].question, rows[r].question);
        QCOMPARE(game.rows[r].answer, rows[r].answer);
    }
    static const QRegularExpression called(QStringLiteral(R"((\d+(, \d+){24}))"));
    const auto m = called.match(text);
    QVERIFY(m.hasMatch());
    QStringList order;
    for (const int n : game.calledNumbers())
        order.append(QString::number(n));
    QCOMPARE(order.join(QStringLiteral(", ")), m.captured(1));

    // Question k of the game is answered on the row it marks.
    QHash<QString, QString> answerOf;
    for (const QAPair &p : DefaultTest())
        answerOf.insert(p.question, p.answer);
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(game.answer(k), answerOf.value(game.question(k)));

    // quillory game 2 prints it in calling order, as the crib calls it.
    const ProgramRun shown = quillory({"game", "2"});
    QCOMPARE(shown.status, 0);
    const QStringList lines = shown.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 26);
    const QString when = game.printed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QCOMPARE(lines[0], QStringLiteral("Inventions, Test Number 2, printed ") + when);
    for (int k = 1; k <= 25; ++k) {
        const QStringList fields = lines[k].split(u'\t');
        QCOMPARE(fields, (QStringList{QString::number(k), order[k - 1], rows[k - 1].question,
                                      rows[order[k - 1].toInt() - 1].answer}));
    }

    // The next run is the next game; the first stays. Newest first.
    QCOMPARE(quillory({"print", "cribs", "--test", "Inventions", "--output", "week4"}).status, 0);
    QCOMPARE(listGames(m_lib->folder()).size(), 2);
    const ProgramRun listed = quillory({"games"});
    QCOMPARE(listed.status, 0);
    const QStringList entries = listed.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(entries.size(), 2);
    QVERIFY2(entries[0].startsWith(QStringLiteral("3\t")) &&
                 entries[0].endsWith(QStringLiteral("\tInventions")),
             qPrintable(entries[0]));
    QCOMPARE(entries[1], QStringLiteral("2\t") + when + QStringLiteral("\tInventions"));

    // A game that is not there, or not whole, is said so; the others are still listed.
    QFile damaged(gameFilePath(m_lib->folder(), 3));
    QVERIFY(damaged.resize(100));
    QCOMPARE(quillory({"game", "3"}).status, 1);
    QCOMPARE(quillory({"game", "7"}).err,
             QStringLiteral("quillory: there is no recorded game 7 (see quillory games)\n"));
    QCOMPARE(quillory({"games"}).out, entries[1] + u'\n');
}

void TestRecordedCribs::failedPrintRecordsNothing()
{
    // Cribs that cannot be written are no printed game.
    const ProgramRun run =
        quillory({"print", "cribs", "--test", "Inventions", "--output", "no/such/folder/week3"});
    QCOMPARE(run.status, 1);
    QVERIFY(listGames(m_lib->folder()).isEmpty());
    // A test that is refused records nothing either.
    QCOMPARE(quillory({"print", "cribs", "--test", "Nothing", "--output", "x"}).status, 1);
    QVERIFY(listGames(m_lib->folder()).isEmpty());
}

// A Games folder that is a link, or a file, is never written or pruned through: the cribs
// are printed, and the teacher hears that the game could not be kept.
void TestRecordedCribs::gamesFolderThatLeadsElsewhere()
{
    QCOMPARE(quillory({"list"}).status, 0); // the library, made
    const QTemporaryDir elsewhere;
    for (int n = 1; n <= kKeptGames; ++n) {
        QString error;
        QVERIFY2(
            recordGame(elsewhere.path(),
                       gameFromCrib(n, QStringLiteral("Theirs"), QDateTime::currentDateTimeUtc(),
                                    cribShuffle(DefaultTest())),
                       &error),
            qPrintable(error));
    }
    const QString theirs = gamesFolder(elsewhere.path());
    const QByteArray before = snapshotFolder(theirs);
    const QString games = gamesFolder(m_lib->folder());
    for (const bool link : {true, false}) {
        if (link)
            QVERIFY(QFile::link(theirs, games));
        else
            m_lib->write(QStringLiteral("Games"), "x");
        const ProgramRun run = quillory(
            {"print", "cribs", "--test", "Inventions", "--output", link ? "linked" : "file"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.startsWith(QStringLiteral(
                     "quillory: warning: The game could not be recorded for playing on the "
                     "screen: ")) &&
                     run.err.contains(QDir::toNativeSeparators(games) +
                                      (link ? QStringLiteral(" is a link")
                                            : QStringLiteral(" is not a folder"))),
                 qPrintable(run.err));
        QVERIFY(QFile::exists(out(link ? "linked-teacher.pdf" : "file-teacher.pdf")));
        QVERIFY(QFile::exists(out(link ? "linked-students.pdf" : "file-students.pdf")));
        QCOMPARE(snapshotFolder(theirs), before);
        QVERIFY(QFile::remove(games));
    }
}

// A test number past the largest wraps round to negative ones (or a hand-edited
// preferences file starts there): such games are listed and shown like any other.
void TestRecordedCribs::negativeNumbersAreGamesToo()
{
    QCOMPARE(quillory({"list"}).status, 0); // the library, made
    const CribTable crib = cribShuffle(DefaultTest());
    QVERIFY(recordGame(m_lib->folder(), gameFromCrib(-7, QStringLiteral("Inventions"),
                                                     QDateTime::currentDateTimeUtc(), crib)));
    const ProgramRun games = quillory({"games"});
    QCOMPARE(games.status, 0);
    QVERIFY2(games.out.startsWith(QStringLiteral("-7\t")), qPrintable(games.out));
    const ProgramRun game = quillory({"game", "-7"});
    QCOMPARE(game.status, 0);
    QVERIFY2(game.out.startsWith(QStringLiteral("Inventions, Test Number -7, printed ")),
             qPrintable(game.out + game.err));
    QCOMPARE(game.out.count(u'\n'), 26);
}

void TestRecordedCribs::copiesAtOnceLoseNone()
{
    // Two command lines and the desktop program (here this process, as its Print Cribs
    // does) print cribs at the same time, round after round.
    QCOMPARE(quillory({"list"}).status, 0); // the library, made
    prefModule::loadPrefs();
    const CribTable crib = cribShuffle(DefaultTest());
    constexpr int kRounds = 3, kInProcess = 3;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (int copy = 0; copy < 2; ++copy) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_lib->prefsRoot());
            p->setProcessEnvironment(env);
            p->setWorkingDirectory(m_out->path());
            p->start(QStringLiteral(QUILLORY_EXE),
                     {"print", "cribs", "--test", "Inventions", "--output",
                      QStringLiteral("r%1c%2").arg(round).arg(copy)});
            QVERIFY(p->waitForStarted());
            running.push_back(std::move(p));
        }
        for (int i = 0; i < kInProcess; ++i) {
            QVERIFY(prefModule::advanceTestNo());
            QString error;
            QVERIFY2(
                recordPrintedGame(QStringLiteral("Inventions"), prefModule::TestNo, crib, &error),
                qPrintable(error));
        }
        for (auto &p : running) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitCode(), 0);
        }
    }
    const int total = kRounds * (2 + kInProcess);
    QList<qint32> numbers;
    for (const RecordedGame &g : listGames(m_lib->folder()))
        numbers.append(g.testNo);
    std::sort(numbers.begin(), numbers.end());
    QList<qint32> expected;
    for (int n = 2; n < 2 + total; ++n)
        expected.append(n);
    QCOMPARE(numbers, expected);
}

QTEST_GUILESS_MAIN(TestRecordedCribs)
#include "tst_recordedcribs.moc"
