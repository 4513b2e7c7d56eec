// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "PdfTools.h"
#include "ProgramRun.h"
#include "TempLibrary.h"
#include "library/DefaultTest.h"
#include "library/TestFile.h"
#include "quillory/Version.h"
#include "settings/CountLimits.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Result = ProgramRun;

// One crib row as pdftotext -layout shows it.
struct Row
{
    // The row number as printed, from 1 to 25 on a full crib.
    int number = 0;
    QString answerNumber; // "___" on the student's page
    QString question;
    QString answer;
    // Defaulted equality compares all four fields, so a QCOMPARE of two row lists checks every
    // cell.
    bool operator==(const Row &) const = default;
};

// Turns the layout text of a crib into its rows, skipping headers and any other line the pattern
// does not match.
QList<Row> cribRows(const QString &text)
{
    // The pattern reads leading spaces, the row number, then the answer number or "___". The
    // question is taken lazily up to the first run of two or more spaces, and the answer follows
    // with trailing spaces dropped. For example, "  3   17   What is it?    A lamp" gives {3,
    // "17", "What is it?", "A lamp"}.
    static const QRegularExpression re(
        QStringLiteral(R"(^ *(\d+) +(\d+|___) +(.+?) {2,}(.+?) *$)"));
    QList<Row> rows;
    for (const QString &line : text.split(u'\n')) {
        const auto m = re.match(line);
        if (m.hasMatch())
            rows.append({m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4)});
    }
    return rows;
}

QByteArray numberedTest()
{
    QByteArray out;
    // Builds 25 lines of question, tab, answer, such as "What is 3, plus one?\tIt is 4", so tests
    // can check each answer by arithmetic instead of a stored table.
    for (int k = 1; k <= 25; ++k)
        out += QStringLiteral("What is %1, plus one?\tIt is %2\n").arg(k).arg(k + 1).toUtf8();
    return out;
}

} // namespace

// Runs the built command-line program as a separate process for each case. Each case checks the
// exit status, standard output and error, the files left in a fresh output folder, and the state
// of a temporary library.
class TestCommandLine : public QObject
{
    Q_OBJECT

    // Runs the program in a clean environment: its own preferences folder and no
    // display or platform, as on a server.
    // A fileSizeLimit above 0 makes every write past it fail, as on a full disk.
    Result quillory(const QStringList &args, rlim_t fileSizeLimit = 0)
    {
        // The working folder is the output folder, so relative --output names land where out() and
        // outputs() look.
        return runProgram(QStringLiteral(QUILLORY_EXE), args, m_lib->prefsRoot(), m_out->path(),
                          fileSizeLimit);
    }
    QString out(const QString &name) const { return m_out->filePath(name); }
    QStringList outputs() const
    {
        // Hidden files are listed too, so a leftover dot-named temporary file fails the
        // comparisons with the expected file list.
        return QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden);
    }

    std::unique_ptr<TempLibrary> m_lib;
    std::unique_ptr<QTemporaryDir> m_out;

private Q_SLOTS:
    void init()
    {
        // Each test function and each data row starts from a new temporary library and an empty
        // output folder, so no run sees another's files.
        m_lib = std::make_unique<TempLibrary>();
        m_out = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        m_out.reset();
        m_lib.reset();
    }

    void helpAndVersion()
    {
        const Result help = quillory({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("quillory print cards")));
        QVERIFY(help.out.contains(QStringLiteral("quillory print cribs")));
        QVERIFY(help.out.contains(QStringLiteral("quillory list")));
        QVERIFY(help.out.contains(QStringLiteral("quillory import FILE...")));
        QVERIFY(help.err.isEmpty());
        const Result version = quillory({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        // The version line is built from the three version constants: with 2, 0 and 1 it must read
        // "quillory 2.0.1" followed by a newline.
        QCOMPARE(version.out, QStringLiteral("quillory %1.%2.%3\n")
                                  .arg(quillory::kVersionMajor)
                                  .arg(quillory::kVersionMinor)
                                  .arg(quillory::kVersionRevision));
    }

    // Every help, overall or of one command, shows its real numbers and its own usage.
    void helpOfEachCommand_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("shows");
        // The help must print the real limit, so "from 1 to " must be followed by kMaxCount as
        // text.
        const QString max = QString::number(quillory::kMaxCount);
        QTest::newRow("overall") << QStringList{"--help"}
                                 << QStringList{"quillory print cards", "from 1 to " + max,
                                                "quillory COMMAND --help"};
        // "print --help" shows the help of the print group, which must name its cribs subcommand.
        QTest::newRow("print") << QStringList{"print", "--help"}
                               << QStringList{"quillory print cribs"};
        QTest::newRow("print cards")
            << QStringList{"print", "cards", "--help"}
            << QStringList{"Usage: quillory print cards [--count N] --output FILE.pdf",
                           "--count <N>", "from 1 to " + max, "Exit status"};
        QTest::newRow("print cribs")
            << QStringList{"print", "cribs", "-h"}
            << QStringList{"Usage: quillory print cribs --test NAME [--students N]",
                           "--test <NAME>", "--students <N>", "from 1 to " + max};
        QTest::newRow("print help")
            << QStringList{"print", "help", "--help"}
            << QStringList{"Usage: quillory print help --output FILE.pdf", "--output <FILE.pdf>"};
        QTest::newRow("list") << QStringList{"list", "--help"}
                              << QStringList{"Usage: quillory list\n", "Lists the tests"};
        QTest::newRow("import") << QStringList{"import", "--help"}
                                << QStringList{"Usage: quillory import FILE...", "Arguments:"};
        QTest::newRow("games") << QStringList{"games", "--help"}
                               << QStringList{"Usage: quillory games\n", "newest first"};
        QTest::newRow("game") << QStringList{"game", "--help"}
                              << QStringList{"Usage: quillory game N", "calling order"};
    }
    // Every help must exit 0, write nothing to standard error, and show each listed text.
    void helpOfEachCommand()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, shows);
        const Result r = quillory(args);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        for (const QString &text : shows)
            QVERIFY2(r.out.contains(text), qPrintable(text + u'\n' + r.out));
        // No placeholder left unfilled, and nothing that only the program's name stands for.
        QVERIFY2(!r.out.contains(u'%') && !r.out.contains(QStringLiteral("<executable")),
                 qPrintable(r.out));
        // Each line of help must fit in 80 columns.
        for (const QString &line : r.out.split(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line));
        // Showing help must create no file in the working folder.
        QCOMPARE(outputs(), QStringList());
    }

    // A usage error names what was wrong and where to read more, in one line, status 2.
    void usageErrorOfEachCommand_data()
    {
        // Each row pairs arguments with the exact message that must follow "quillory: " on
        // standard error. Each message points to the help of the command being read when the error
        // was found.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        QTest::newRow("overall") << QStringList{"--frobnicate"}
                                 << "unknown option 'frobnicate' (see quillory --help)";
        // An unknown command is reported before its --help is looked at.
        QTest::newRow("command") << QStringList{"frobnicate", "--help"}
                                 << "unknown command 'frobnicate' (see quillory --help)";
        QTest::newRow("print")
            << QStringList{"print", "posters"}
            << "print needs 'cards', 'cribs' or 'help', not 'posters' (see quillory --help)";
        QTest::newRow("print cards")
            << QStringList{"print", "cards", "-c", "3", "--output", "x.pdf"}
            << "unknown option 'c' (see quillory print cards --help)";
        QTest::newRow("print cribs")
            << QStringList{"print", "cribs", "--test", "Inventions", "--output"}
            << "missing value after '--output' (see quillory print cribs --help)";
        // A repeated --output is refused even in the --output=value form.
        QTest::newRow("print help") << QStringList{"print", "help", "--output=a", "--output=b"}
                                    << "--output given twice (see quillory print help --help)";
        // Cribs make two files, so the dash that stands for standard output is refused for them.
        QTest::newRow("print cribs to standard output")
            << QStringList{"print", "cribs", "--test", "Inventions", "--output", "-"}
            << "print cribs writes two files; --output - is for one (see quillory print cribs "
               "--help)";
        QTest::newRow("list") << QStringList{"list", "extra"}
                              << "unknown argument 'extra' (see quillory list --help)";
        QTest::newRow("import") << QStringList{"import", "--all"}
                                << "unknown option 'all' (see quillory import --help)";
        QTest::newRow("games") << QStringList{"games", "2"}
                               << "unknown argument '2' (see quillory games --help)";
        QTest::newRow("game") << QStringList{"game", "two"}
                              << "'two' is not a test number (see quillory game --help)";
        QTest::newRow("game without N")
            << QStringList{"game"} << "game needs one test number N (see quillory game --help)";
        QTest::newRow("game, two numbers")
            << QStringList{"game", "2", "3"}
            << "game needs one test number N (see quillory game --help)";
    }
    // A usage error must exit with status 2, write exactly that one line, leave standard output
    // empty and create no file.
    void usageErrorOfEachCommand()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        const Result r = quillory(args);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, QStringLiteral("quillory: ") + err + u'\n');
        QVERIFY(r.out.isEmpty());
        QCOMPARE(outputs(), QStringList());
    }

    // Without arguments the command line hands over to the windows' program beside it, or
    // says that it cannot: here it is copied alone into an empty folder.
    void withoutTheWindowsProgramSaysSo()
    {
        // The executable is copied alone into the empty output folder, so nothing sits beside it.
        const QString alone = out(QStringLiteral("quillory"));
        QVERIFY(QFile::copy(QStringLiteral(QUILLORY_EXE), alone));
        // This calls runProgram directly, because quillory() always runs the built executable
        // rather than this copy.
        const Result r = runProgram(alone, {}, m_lib->prefsRoot(), m_out->path());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("quillory: cannot start the desktop program: ")),
                 qPrintable(r.err));
        // The message must name quillory-desktop inside the copy's own folder, which shows where
        // the desktop program is looked for.
        QVERIFY2(r.err.contains(out(QStringLiteral("quillory-desktop"))), qPrintable(r.err));
    }

    void badArguments_data()
    {
        // The rows carry only arguments: whatever is wrong, the run must fail with status 2 before
        // writing anything.
        QTest::addColumn<QStringList>("args");
        const QString o = QStringLiteral("--output");
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
        QTest::newRow("unknown option") << QStringList{"--frobnicate"};
        QTest::newRow("print what") << QStringList{"print"};
        QTest::newRow("print posters") << QStringList{"print", "posters", o, "x.pdf"};
        // Counts of 0, -3, 2.5 and "two" must all be refused, as must --count with no value after
        // it.
        QTest::newRow("zero cards") << QStringList{"print", "cards", "--count", "0", o, "x.pdf"};
        QTest::newRow("negative cards")
            << QStringList{"print", "cards", "--count", "-3", o, "x.pdf"};
        QTest::newRow("fraction of cards")
            << QStringList{"print", "cards", "--count", "2.5", o, "x.pdf"};
        QTest::newRow("words for cards")
            << QStringList{"print", "cards", "--count=two", o, "x.pdf"};
        QTest::newRow("count without value")
            << QStringList{"print", "cards", o, "x.pdf", "--count"};
        QTest::newRow("cards without output") << QStringList{"print", "cards", "--count", "2"};
        QTest::newRow("cards given a test")
            << QStringList{"print", "cards", "--test", "Inventions", o, "x.pdf"};
        QTest::newRow("cribs without test") << QStringList{"print", "cribs", o, "x"};
        QTest::newRow("cribs without output")
            << QStringList{"print", "cribs", "--test", "Inventions"};
        QTest::newRow("no students")
            << QStringList{"print", "cribs", "--test", "Inventions", "--students", "0", o, "x"};
        QTest::newRow("output twice") << QStringList{"print", "cards", o, "a.pdf", o, "b.pdf"};
        // One past the count limit is refused for cards and for students alike.
        QTest::newRow("cards past the limit")
            << QStringList{"print", "cards", "--count", "10001", o, "x.pdf"};
        QTest::newRow("students past the limit")
            << QStringList{"print", "cribs", "--test", "Inventions", "--students", "10001", o, "x"};
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        const Result r = quillory(args);
        QCOMPARE(r.status, 2);
        // There must be exactly one newline, and it must be at the end.
        QVERIFY2(r.err.count(u'\n') == 1 && r.err.endsWith(u'\n'), qPrintable(r.err));
        QVERIFY(r.err.startsWith(QStringLiteral("quillory: ")));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(outputs(), QStringList());
        // A refused run must not create the preferences file quillory.txt\r in the library either.
        QVERIFY(!QFile::exists(m_lib->path(QStringLiteral("quillory.txt\r"))));
    }

    void printsGameCards()
    {
        // Three cards are requested, one per page.
        const Result r = quillory({"print", "cards", "--count", "3", "--output", "cards.pdf"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QString path = out(QStringLiteral("cards.pdf"));
        QCOMPARE(outputs(), QStringList{QStringLiteral("cards.pdf")}); // no temporary left
        QCOMPARE(pdftools::pageCount(path), 3);
        QVERIFY(pdftools::checks(path));
        // Cards need no test, and printing them touches no library file.
        QVERIFY(!QDir(m_lib->folder()).exists());

        // The tables hold, for the left and right halves and the top and bottom halves of the
        // page, the x of a one-digit number in each of five columns and the baseline of each of
        // five rows. That makes two by two cards of 5 by 5 cells, 100 numbers a page.
        const int numberX[2][5] = {{28, 81, 132, 184, 235}, {326, 379, 430, 481, 533}};
        const int baseline[2][5] = {{135, 187, 239, 291, 343}, {485, 537, 589, 641, 693}};
        const QList<pdftools::Word> words = pdftools::words(path);
        // The letters stand on baseline 90: their boxes give the text's ascent.
        double ascent = -1;
        // Worked case: an L on the first page whose top is at 65 gives an ascent of 90 - 65 = 25,
        // inside the range checked next.
        for (const pdftools::Word &w : words)
            if (w.text == u"L" && w.page == 0 && w.yMin < 90)
                ascent = 90 - w.yMin;
        QVERIFY(ascent > 20 && ascent < 35);

        for (int page = 0; page < 3; ++page) {
            QMap<QString, int> count;
            QSet<QString> cells;
            for (const pdftools::Word &w : words) {
                if (w.page != page)
                    continue;
                // Every word is counted by its text, so the numbers, the heading letters and the
                // footer can each be checked per page below.
                ++count[w.text];
                bool isNumber = false;
                const int n = w.text.toInt(&isNumber);
                if (!isNumber)
                    continue;
                // Find the cell whose number x and baseline this word stands at.
                bool placed = false;
                // Tries every cell of every card until one matches the word's position.
                for (int right = 0; right < 2 && !placed; ++right)
                    for (int bottom = 0; bottom < 2 && !placed; ++bottom)
                        for (int c = 0; c < 5 && !placed; ++c)
                            for (int row = 0; row < 5 && !placed; ++row) {
                                // Two-digit numbers start 10 points further left: 12 in column 0
                                // of the right half is expected at x = 326 - 10 = 316.
                                const double x = numberX[right][c] - (n >= 10 ? 10 : 0);
                                const double y = baseline[bottom][row];
                                // yMin plus the ascent gives the word's baseline; x must match
                                // within 0.01 and the baseline within 0.5.
                                if (qAbs(w.xMin - x) < 0.01 && qAbs(w.yMin + ascent - y) < 0.5) {
                                    placed = true;
                                    // The cell key joins the four indices, so "1023" means the
                                    // right half, the top, column 2 and row 3.
                                    cells.insert(QStringLiteral("%1%2%3%4")
                                                     .arg(right)
                                                     .arg(bottom)
                                                     .arg(c)
                                                     .arg(row));
                                }
                            }
                QVERIFY2(
                    placed,
                    qPrintable(QStringLiteral("%1 at %2,%3").arg(w.text).arg(w.xMin).arg(w.yMin)));
            }
            QCOMPARE(cells.size(), 100); // every box holds exactly one number
            // Each number from 1 to 25 appears four times a page, once on each card.
            for (int n = 1; n <= 25; ++n)
                QCOMPARE(count.value(QString::number(n)), 4);
            // The five heading letters appear once per card, so four times a page.
            for (const char *letter : {"L", "E", "A", "R", "N"})
                QCOMPARE(count.value(QString::fromLatin1(letter)), 4);
            QCOMPARE(count.value(QStringLiteral("Norvik")), 4);
            // The footer line must appear in each page's layout text as one joined string.
            QVERIFY(pdftools::layoutText(path, page + 1)
                        .contains(QStringLiteral("Norvik www.norvik.example")));
        }
    }

    void printsCribsFromOneShuffle()
    {
        // First use: no library yet; the default test is there all the same.
        const Result r = quillory(
            {"print", "cribs", "--test", "INVENTIONS", "--students", "3", "--output", "run"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QString teacher = out(QStringLiteral("run-teacher.pdf"));
        const QString students = out(QStringLiteral("run-students.pdf"));
        // The teacher crib is one page, and the student crib has one page per student, three here.
        QCOMPARE(pdftools::pageCount(teacher), 1);
        QCOMPARE(pdftools::pageCount(students), 3);
        QVERIFY(pdftools::checks(teacher));
        QVERIFY(pdftools::checks(students));
        // The preferences hold the advanced number, the rest as it was.
        QCOMPARE(
            m_lib->read(QStringLiteral("quillory.txt\r")),
            QByteArray(
                "#Window1Position 150,150\n#NoStudents 25\n#NoCards 1\n#Mode True\n#TestNo 2\n"));

        // With no preferences file beforehand, the run prints Test Number 2 and stores #TestNo 2.
        const QString teacherText = pdftools::layoutText(teacher);
        QVERIFY(teacherText.contains(
            QStringLiteral("Teacher Crib for Test Titled: Inventions, Test Number 2")));
        QVERIFY(teacherText.contains(QStringLiteral("Called Number Order:")));
        QVERIFY(teacherText.contains(QStringLiteral("Norvik www.norvik.example")));
        const QList<Row> rows = cribRows(teacherText);
        // A full crib has 25 rows.
        QCOMPARE(rows.size(), 25);

        // The called numbers: every row number once, the k-th being row k's answer number.
        static const QRegularExpression called(QStringLiteral(R"((\d+(, \d+){24}))"));
        // The called order is the first run of 25 numbers joined by ", " in the teacher's text.
        const auto m = called.match(teacherText);
        QVERIFY(m.hasMatch());
        const QStringList order = m.captured(1).split(QStringLiteral(", "));
        // 25 distinct strings show that no number is called twice.
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), 25);

        QHash<QString, QString> answerOf;
        // Maps each question of the default test to its answer, so the test can check that the
        // printed rows keep them paired.
        for (const quillory::QAPair &p : quillory::DefaultTest())
            answerOf.insert(p.question, p.answer);
        for (int k = 0; k < 25; ++k) {
            QCOMPARE(rows[k].number, k + 1);
            // Row k's answer number is the k-th number called. If the first number called is 7,
            // row 1 shows 7, and row 7 must hold the answer to row 1's question.
            QCOMPARE(rows[k].answerNumber, order[k]);
            // The row it names holds the answer to this row's question.
            QCOMPARE(rows[order[k].toInt() - 1].answer, answerOf.value(rows[k].question));
        }

        // Each student's page: the same rows with a blank for the answer number.
        for (int page = 1; page <= 3; ++page) {
            const QString text = pdftools::layoutText(students, page);
            QVERIFY(text.contains(
                QStringLiteral("Student Crib for Test Titled: Inventions, Test Number 2")));
            QVERIFY(!text.contains(QStringLiteral("Called Number Order:")));
            // The students' rows must be the teacher's rows in the same order, differing only in
            // the blanked answer number.
            QList<Row> expected = rows;
            for (Row &row : expected)
                row.answerNumber = QStringLiteral("___");
            QCOMPARE(cribRows(text), expected);
        }

        // The next run counts on.
        QCOMPARE(quillory({"print", "cribs", "--test", "Inventions", "--output", "next"}).status,
                 0);
        // Without --students one page is printed, and the stored number, now 2, makes this crib
        // Test Number 3.
        QCOMPARE(pdftools::pageCount(out(QStringLiteral("next-students.pdf"))), 1);
        QVERIFY(pdftools::layoutText(out(QStringLiteral("next-teacher.pdf")))
                    .contains(QStringLiteral("Test Number 3")));
    }

    void everyRunIsNew()
    {
        // Two runs of the program, as two lessons would start it: new cribs and new cards.
        static const QRegularExpression called(QStringLiteral(R"((\d+(, \d+){24}))"));
        // Each run is a separate process, so the called order must differ between processes, not
        // only between calls within one process.
        QStringList orders;
        for (const char *prefix : {"first", "second"}) {
            const Result r = quillory({"print", "cribs", "--test", "Inventions", "--output",
                                       QString::fromLatin1(prefix)});
            QCOMPARE(r.status, 0);
            const auto m = called.match(pdftools::layoutText(
                out(QString::fromLatin1(prefix) + QStringLiteral("-teacher.pdf"))));
            QVERIFY(m.hasMatch());
            orders.append(m.captured(1));
        }
        QVERIFY2(orders[0] != orders[1], qPrintable(orders[0]));

        QStringList cards;
        for (const char *name : {"first.pdf", "second.pdf"}) {
            // The default count prints a single page, which holds 100 numbers.
            QCOMPARE(quillory({"print", "cards", "--output", QString::fromLatin1(name)}).status, 0);
            QStringList numbers;
            // Only words that parse as integers are collected, in page order, so the joined string
            // records where each number was placed.
            for (const pdftools::Word &w : pdftools::words(out(QString::fromLatin1(name)))) {
                bool isNumber = false;
                w.text.toInt(&isNumber);
                if (isNumber)
                    numbers.append(w.text);
            }
            QCOMPARE(numbers.size(), 100);
            cards.append(numbers.join(u' '));
        }
        // Two prints must not place the numbers identically.
        QVERIFY2(cards[0] != cards[1], qPrintable(cards[0]));
    }

    void countLimits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("status");
        // An accepted count reaches the printing, which fails at once on an output that
        // cannot be made (status 1) before drawing a page; a refused one stops at the
        // arguments (status 2). So the largest count costs no more than the smallest.
        for (const char *command : {"cards", "cribs"}) {
            const QString c = QString::fromLatin1(command);
            // For each command, kMaxCount must be accepted, kMaxCount + 1 refused and kMinCount
            // accepted.
            QTest::addRow("%s, largest", command) << c << quillory::kMaxCount << 1;
            QTest::addRow("%s, one more", command) << c << quillory::kMaxCount + 1 << 2;
            QTest::addRow("%s, smallest", command) << c << quillory::kMinCount << 1;
        }
    }
    void countLimits()
    {
        QFETCH(QString, command);
        QFETCH(int, count);
        QFETCH(int, status);
        const bool cards = command == u"cards";
        QStringList args =
            cards ? QStringList{"print", "cards", "--count"}
                  : QStringList{"print", "cribs", "--test", "Inventions", "--students"};
        // The output is placed in a folder that does not exist, so an accepted count fails when it
        // comes to writing.
        args << QString::number(count) << QStringLiteral("--output")
             << (cards ? QStringLiteral("no/such/folder/x.pdf")
                       : QStringLiteral("no/such/folder/x"));
        const Result r = quillory(args);
        QCOMPARE(r.status, status);
        // A refusal must name the option that was out of range; an accepted count must fail at
        // writing instead.
        if (status == 2)
            QVERIFY2(r.err.contains(cards ? QStringLiteral("--count must be")
                                          : QStringLiteral("--students must be")),
                     qPrintable(r.err));
        else
            QVERIFY2(r.err.startsWith(QStringLiteral("quillory: could not write")),
                     qPrintable(r.err));
        // Neither outcome may leave a file behind.
        QCOMPARE(outputs(), QStringList());
    }

    void printsATestFromItsFile()
    {
        // In the index line "Yes,Sums, Easy", only the first comma separates the mark from the
        // name; the second comma belongs to the name.
        m_lib->make("Yes,Inventions\nYes,Sums, Easy\n");
        m_lib->write(QStringLiteral("Sums, Easy.txt"), numberedTest());
        // With #TestNo 41 here, this crib is printed as Test Number 42, and afterwards the
        // preferences file holds #TestNo 42, with the keys it lacked written back as zeros.
        m_lib->write(QStringLiteral("quillory.txt\r"), "#TestNo 41\n#Mode False\n");
        // The lower-case "sums, easy" must still find the test.
        const Result r = quillory({"print", "cribs", "--test", "sums, easy", "--output", "sums"});
        QCOMPARE(r.status, 0);
        const QString text = pdftools::layoutText(out(QStringLiteral("sums-teacher.pdf")));
        QVERIFY(text.contains(
            QStringLiteral("Teacher Crib for Test Titled: Sums, Easy, Test Number 42")));
        const QList<Row> rows = cribRows(text);
        QCOMPARE(rows.size(), 25);
        // Each question names a number k; the row that its answer number points to must read "It
        // is" followed by k + 1.
        static const QRegularExpression q(QStringLiteral(R"(^What is (\d+), plus one\?$)"));
        for (const Row &row : rows) {
            const auto m = q.match(row.question);
            QVERIFY2(m.hasMatch(), qPrintable(row.question));
            const Row &named = rows[row.answerNumber.toInt() - 1];
            QCOMPARE(named.answer, QStringLiteral("It is %1").arg(m.captured(1).toInt() + 1));
        }
        // Keys the file lacked are written as they were loaded.
        QCOMPARE(m_lib->read(QStringLiteral("quillory.txt\r")),
                 QByteArray(
                     "#Window1Position 0,0\n#NoStudents 0\n#NoCards 0\n#Mode False\n#TestNo 42\n"));
    }

    void refusalsWriteNothing_data()
    {
        // Each row names a test and a part of the message expected for it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("invalid test") << "Short"
                                      << "Sorry, you can only make Cribs from a Valid Test!";
        // Gone is listed in the index but has no file. Half holds only the first 100 bytes of a
        // test, so a few of its lines. Short has a full file but is marked No.
        QTest::newRow("missing file") << "Gone"
                                      << "The file of the test \"Gone\" is missing";
        QTest::newRow("too few lines") << "Half"
                                       << "does not hold 25 questions";
        QTest::newRow("not in the index") << "Nowhere"
                                          << "no test named \"Nowhere\"";
        // The expected text is empty, and every message contains the empty string, so this row
        // checks only the status, the single line and the prefix.
        QTest::newRow("unsafe name") << "../Escape"
                                     << "";
    }
    void refusalsWriteNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The index lists every test that these rows refuse, except Nowhere, next to the valid
        // Inventions.
        m_lib->make("Yes,Inventions\nNo,Short\nYes,Gone\nYes,Half\nYes,../Escape\n");
        m_lib->write(QStringLiteral("Short.txt"), numberedTest());
        m_lib->write(QStringLiteral("Half.txt"), numberedTest().left(100));
        m_lib->write(QStringLiteral("quillory.txt\r"), "#TestNo 5\n");
        // The whole library folder is captured before the run and compared after it, so no file
        // there may change.
        const QByteArray before = snapshotFolder(m_lib->folder());
        const Result r = quillory({"print", "cribs", "--test", name, "--output", "x"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(message) && r.err.count(u'\n') == 1, qPrintable(r.err));
        QVERIFY2(r.err.startsWith(QStringLiteral("quillory: ")), qPrintable(r.err));
        QCOMPARE(outputs(), QStringList());
        QCOMPARE(snapshotFolder(m_lib->folder()), before); // TestNo not advanced
    }

    // The crib pair's names come from the prefix; a ".pdf" on it, in any letter case, is
    // dropped rather than doubled.
    // "--output -" sends the one PDF down a pipe, as to a printer's queue, and leaves no
    // file behind.
    void pdfDownAPipe_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("pages");
        // Each row gives the arguments and the expected page count; -1 only asks for at least one
        // page.
        QTest::newRow("cards") << QStringList{"print", "cards", "--count", "3", "--output", "-"}
                               << 3;
        QTest::newRow("help") << QStringList{"print", "help", "--output=-"} << -1;
    }
    void pdfDownAPipe()
    {
        QFETCH(QStringList, args);
        QFETCH(int, pages);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The run gets its own preferences through XDG_CONFIG_HOME and has no display, as
        // quillory() arranges for the other runs.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_lib->prefsRoot());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_out->path());
        // /bin/sh runs the program as "$0" with its arguments as "$@" and pipes its standard
        // output through cat into piped.pdf, so the program writes to a pipe rather than a file.
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("\"$0\" \"$@\" | cat > piped.pdf"),
                            QStringLiteral(QUILLORY_EXE)} +
                    args);
        // The run may take up to a minute.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray());
        // The only file left must be the one that cat wrote: the program may create no file named
        // "-" and leave no temporary file.
        QCOMPARE(outputs(), QStringList{QStringLiteral("piped.pdf")});
        const QString piped = out(QStringLiteral("piped.pdf"));
        QVERIFY(pdftools::checks(piped));
        if (pages > 0)
            QCOMPARE(pdftools::pageCount(piped), pages);
        else
            QVERIFY(pdftools::pageCount(piped) > 0);
    }

    // Standard output that cannot take what is written (a full device, or closed) is a
    // failure said in one line, for every command that writes there; a reader that
    // leaves early ends the program as it ends others.
    void standardOutputChecked_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Every row expects the same message start, since every one of these commands writes to
        // standard output.
        const QString toStdout = QStringLiteral("quillory: could not write to standard output: ");
        QTest::newRow("list") << QStringList{"list"} << toStdout;
        QTest::newRow("help") << QStringList{"--help"} << toStdout;
        QTest::newRow("version") << QStringList{"--version"} << toStdout;
        QTest::newRow("command's help") << QStringList{"list", "--help"} << toStdout;
        QTest::newRow("games") << QStringList{"games"} << toStdout;
        QTest::newRow("game") << QStringList{"game", "2"} << toStdout;
        // Cards sent to standard output are checked at one page and at ten, a small PDF and a
        // larger one.
        QTest::newRow("one card") << QStringList{"print", "cards", "--output", "-"} << toStdout;
        QTest::newRow("ten cards")
            << QStringList{"print", "cards", "--count", "10", "--output", "-"} << toStdout;
    }
    void standardOutputChecked()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // A crib pair is printed first, so the library has a game for the games and "game 2" rows
        // to write.
        QCOMPARE(quillory({"print", "cribs", "--test", "Inventions", "--output", "g"}).status, 0);
        // Standard output is either the full device, where every write fails, or closed outright.
        for (const QString &to : {QStringLiteral(">/dev/full"), QStringLiteral(">&-")}) {
            // exec replaces the shell, so the status seen is the program's own.
            const Result r = runProgram(QStringLiteral("/bin/sh"),
                                        QStringList{QStringLiteral("-c"),
                                                    QStringLiteral("exec \"$0\" \"$@\" ") + to,
                                                    QStringLiteral(QUILLORY_EXE)} +
                                            args,
                                        m_lib->prefsRoot(), m_out->path());
            // Both ways must end with status 1 and a single line that starts with the message.
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.startsWith(message) && r.err.count(u'\n') == 1,
                     qPrintable(to + u' ' + r.err));
        }
    }
    // A pipe whose reader has gone: the signal for it, and no word, even when the signal
    // was set to be ignored.
    void readerThatLeavesEndsQuietly()
    {
        // The shell ignores SIGPIPE and the program inherits that. sleep 1 lets true exit first,
        // so the program writes its help into a pipe that nobody reads.
        const ProgramRun piped = runProgram(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("trap '' PIPE; (sleep 1; \"$0\" \"$@\"; echo status $? >&2) | true"),
             QStringLiteral(QUILLORY_EXE), QStringLiteral("--help")},
            m_lib->prefsRoot(), m_out->path());
        // 141 is 128 plus SIGPIPE's number, 13: the program ended by that signal even though it
        // was set to be ignored. The status line is the whole of standard error, so the program
        // printed nothing there.
        QCOMPARE(piped.err, QStringLiteral("status 141\n"));
    }

    void cribFileNames_data()
    {
        QTest::addColumn<QString>("output");
        // Three spellings of the same prefix.
        QTest::newRow("plain prefix") << "week3";
        QTest::newRow(".pdf suffix") << "week3.pdf";
        QTest::newRow(".PDF suffix") << "week3.PDF";
    }
    void cribFileNames()
    {
        QFETCH(QString, output);
        const Result r = quillory({"print", "cribs", "--test", "Inventions", "--output", output});
        QCOMPARE(r.status, 0);
        // All three spellings must give the same pair of files, listed in name order.
        QCOMPARE(outputs(), (QStringList{QStringLiteral("week3-students.pdf"),
                                         QStringLiteral("week3-teacher.pdf")}));
    }

    // A school's class set: the largest count goes through, a ".pdf" prefix is not doubled,
    // and with standard error no terminal nothing is written there.
    void printsAWholeSchoolsSet()
    {
        // The largest student count goes through; with standard error not a terminal, nothing is
        // written there.
        const Result r = quillory({"print", "cribs", "--test", "Inventions", "--students", "10000",
                                   "--output", "week3.pdf"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QCOMPARE(outputs(), (QStringList{QStringLiteral("week3-students.pdf"),
                                         QStringLiteral("week3-teacher.pdf")}));
        const QString students = out(QStringLiteral("week3-students.pdf"));
        QCOMPARE(pdftools::pageCount(students), 10000); // qpdf --check takes minutes here
        // The last page's text must equal the first page's, since every student page carries the
        // same rows.
        QCOMPARE(pdftools::layoutText(students, 10000), pdftools::layoutText(students, 1));
    }

    // Characters no installed font has: a warning naming the test and the characters, and
    // the cribs still print, the rest of that entry and the other scripts included. The
    // warning is all that goes to standard error: no note of the fonts tried for a script.
    void warnsOfCharactersNoFontHas()
    {
        m_lib->make("Yes,Inventions\nYes,Private\n");
        QByteArray test = numberedTest();
        test.replace("What is 3,", "What is \xf4\x8f\xbf\xbd 3,"); // U+10FFFD, private use
        const QString hindi = QStringLiteral("भारत की राजधानी क्या है?");
        // A line in another script is appended to the answer "It is 6". It must print, and it must
        // not be named in the warning.
        test.replace("It is 6\n", "It is 6, " + hindi.toUtf8() + '\n');
        m_lib->write(QStringLiteral("Private.txt"), test);
        const Result r = quillory({"print", "cribs", "--test", "Private", "--output", "p"});
        QCOMPARE(r.status, 0);
        // The warning names only the private-use character, followed by its code.
        QCOMPARE(r.err,
                 QStringLiteral("quillory: warning: The test \"Private\" has characters that "
                                "no installed font can print; they will be left blank: "
                                "\U0010FFFD (U+10FFFD)\n"));
        for (const QString &crib :
             {QStringLiteral("p-teacher.pdf"), QStringLiteral("p-students.pdf")}) {
            QCOMPARE(pdftools::pageCount(out(crib)), 1);
            const QString text = pdftools::layoutText(out(crib));
            // The blank left for the missing character may show as one extra space in the layout
            // text, or as none.
            QVERIFY2(text.contains(QStringLiteral("What is  3, plus one?")) ||
                         text.contains(QStringLiteral("What is 3, plus one?")),
                     qPrintable(text));
            // The appended line must come out whole in both cribs.
            QVERIFY2(text.contains(hindi), qPrintable(text));
        }
    }

    void unwritableOutputChangesNothing()
    {
        m_lib->make("Yes,Inventions\n");
        m_lib->write(QStringLiteral("quillory.txt\r"), "#TestNo 5\n");
        // The library is captured before the failing runs.
        const QByteArray before = snapshotFolder(m_lib->folder());
        Result r =
            quillory({"print", "cribs", "--test", "Inventions", "--output", "no/such/folder/x"});
        QCOMPARE(r.status, 1);
        // A missing output folder makes the write fail, and the library, #TestNo 5 included, must
        // stay untouched.
        QVERIFY(r.err.startsWith(QStringLiteral("quillory: could not write")));
        QCOMPARE(snapshotFolder(m_lib->folder()), before);
        // Cards fail in the same way and must leave nothing in the output folder.
        r = quillory({"print", "cards", "--output", "no/such/folder/x.pdf"});
        QCOMPARE(r.status, 1);
        QCOMPARE(outputs(), QStringList());
        // A disk that fills up half-way leaves no truncated file behind.
        r = quillory({"print", "cards", "--count", "50", "--output", "full.pdf"}, 4 * 1024);
        QCOMPARE(r.status, 1);
        QCOMPARE(outputs(), QStringList());
    }

    // A disk that fills up between the two files leaves neither, and the number as it
    // was: no lone Teacher's Crib, no number printed but not counted.
    void cribPairUnderAFullDisk()
    {
        m_lib->make("Yes,Inventions\n");
        m_lib->write(QStringLiteral("quillory.txt\r"), "#TestNo 5\n");
        const QByteArray before = snapshotFolder(m_lib->folder());
        // Measure the pair once, then let the disk hold the first file but not the second
        // (copies of a crib share one page, so it takes many for the second to be larger).
        QCOMPARE(quillory({"print", "cribs", "--test", "Inventions", "--students", "2000",
                           "--output", "probe"})
                     .status,
                 0);
        // The two measured sizes decide the limit used below.
        const qint64 teacher = QFileInfo(out(QStringLiteral("probe-teacher.pdf"))).size();
        const qint64 students = QFileInfo(out(QStringLiteral("probe-students.pdf"))).size();
        // The students file must be more than 2 KiB larger than the teacher's, so a limit of
        // teacher + 1024 lets the teacher file through and stops the students file. A 30000-byte
        // teacher file gives a limit of 31024, and a students file above 32048 bytes cannot fit
        // under it.
        QVERIFY(students > teacher + 2048);
        // The probe's files are removed and #TestNo is set back to 5, because the probe run
        // advanced it.
        for (const QString &f : outputs())
            QFile::remove(out(f));
        m_lib->write(QStringLiteral("quillory.txt\r"), "#TestNo 5\n");

        // The arguments match the probe, so the teacher file, written first, fits and the students
        // file does not.
        const Result r = quillory(
            {"print", "cribs", "--test", "Inventions", "--students", "2000", "--output", "full"},
            rlim_t(teacher + 1024));
        QCOMPARE(r.status, 1);
        // The system's own words for it, in one line.
        QVERIFY2(r.err.contains(QStringLiteral("full-students.pdf: File too large")) &&
                     r.err.count(u'\n') == 1,
                 qPrintable(r.err));
        // The teacher file that was already written must be gone as well.
        QCOMPARE(outputs(), QStringList());
        QCOMPARE(snapshotFolder(m_lib->folder()), before);
    }

    // What is wrong is said as it is: an index that is a folder, a FIFO or noise, a test
    // file that cannot be read, a number that is no recorded game.
    void messagesSayWhatIsWrong_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // %1 is filled in with the library folder during the test; only the messages about the
        // index contain it.
        const QString index = QStringLiteral("quillory: The test index %1/testindex.txt ");
        QTest::newRow("index is a folder")
            << "index folder" << QStringList{"list"}
            << index + QStringLiteral("cannot be read: Is a directory.\n");
        QTest::newRow("index is a FIFO")
            << "index fifo" << QStringList{"list"}
            << index + QStringLiteral("cannot be read: Not a regular file.\n");
        QTest::newRow("index is noise")
            << "index noise" << QStringList{"print", "cribs", "--test", "Rivers", "--output", "x"}
            << index + QStringLiteral("is damaged: it holds characters that no test name has.\n");
        QTest::newRow("test file is a folder")
            << "test folder" << QStringList{"print", "cribs", "--test", "Rivers", "--output", "x"}
            << QStringLiteral("quillory: The file of the test \"Rivers\" cannot be read: Is a "
                              "directory.\n");
        // With no damage at all, a negative game number is reported as no recorded game.
        QTest::newRow("negative number")
            << "" << QStringList{"game", "-5"}
            << QStringLiteral("quillory: there is no recorded game -5 (see quillory games)\n");
    }
    void messagesSayWhatIsWrong()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        m_lib->make("Yes,Inventions\nYes,Rivers\n");
        const QString indexPath = m_lib->path(QStringLiteral("testindex.txt"));
        // Every kind of index damage first removes the index file, then puts a folder, a FIFO or
        // the row's bytes in its place.
        if (damage.startsWith(QStringLiteral("index ")))
            QVERIFY(QFile::remove(indexPath));
        if (damage == u"index folder")
            QVERIFY(QDir().mkdir(indexPath));
        else if (damage == u"index fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(indexPath).constData(), 0600), 0);
        else if (damage == u"index noise")
            m_lib->write(QStringLiteral("testindex.txt"),
                         "\x1b[2J\x7f\x01,\x02\x03\n\x1b]0;x\x07\n");
        else if (damage == u"test folder")
            QVERIFY(QDir().mkdir(m_lib->path(quillory::testFileName(QStringLiteral("Rivers")))));
        const Result r = quillory(args);
        QCOMPARE(r.status, 1);
        // Only messages that hold a placeholder get the folder filled in.
        QCOMPARE(r.err, message.contains(u'%') ? message.arg(m_lib->folder()) : message);
        // A damaged index is still listed. Its output may hold tabs and newlines but no other
        // control character, and the warning goes to standard error.
        if (damage == u"index noise") {
            // Listed all the same, with no control character reaching the terminal.
            const Result list = quillory({"list"});
            QCOMPARE(list.status, 0);
            QVERIFY(!list.out.isEmpty());
            for (const QChar c : list.out)
                QVERIFY2(c == u'\t' || c == u'\n' || c.category() != QChar::Other_Control,
                         qPrintable(QString::number(c.unicode())));
            QVERIFY(list.err.contains(QStringLiteral("is damaged")));
        }
    }

    // A test file left unlisted by a run killed between the file and the index is listed
    // again, once; files that are no whole test, or another spelling of a listed test,
    // are left alone.
    void unlistedTestsComeBack()
    {
        m_lib->make("Yes,Inventions\nYes,Rivers\n");
        QByteArray full;
        // Lakes gets a full test of 25 tab-separated lines.
        for (int i = 1; i <= 25; ++i)
            full += "Q" + QByteArray::number(i) + "\tA" + QByteArray::number(i) + "\n";
        m_lib->write(QStringLiteral("Lakes.txt"), full);
        // Ponds holds two lines and comes back marked No. notes.txt has no tab, Cut.txt is the
        // full test without its last newline, and rivers.txt is another spelling of the listed
        // Rivers, so these three stay out of the index.
        m_lib->write(QStringLiteral("Ponds.txt"), "Q\tA\nQ2\tA2\n");
        m_lib->write(QStringLiteral("notes.txt"), "Bring chalk\n");
        m_lib->write(QStringLiteral("Cut.txt"), full.chopped(1));
        m_lib->write(QStringLiteral("rivers.txt"), full);
        const QByteArray others = "Yes,Inventions\nYes,Rivers\nYes,Lakes\nNo,Ponds\n";
        Result r = quillory({"list"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QString::fromUtf8(others).replace(u',', u'\t'));
        // There is one "is listed again" warning each for Lakes and for Ponds.
        QCOMPARE(r.err.count(QStringLiteral("is listed again")), 2);
        // The index on disk gains those two rows, in that order.
        QCOMPARE(m_lib->read(QStringLiteral("testindex.txt")), others);
        r = quillory({"list"});
        // A second list run is quiet, because those rows are already in the index.
        QVERIFY(r.err.isEmpty());
        // Without an index nothing is taken in: the first file would become the default
        // test's row.
        QVERIFY(QFile::remove(m_lib->path(QStringLiteral("testindex.txt"))));
        m_lib->write(QStringLiteral("Seas.txt"), full);
        r = quillory({"list"});
        // With no index, list fails with status 1 and does not recreate the index.
        QCOMPARE(r.status, 1);
        QVERIFY(!QFile::exists(m_lib->path(QStringLiteral("testindex.txt"))));
    }

    void listsTheIndex()
    {
        // The last name is given as UTF-8 bytes and must come out as the same text.
        m_lib->make("Yes,Inventions\nNo,Sums, Easy\nYes,Caf\xC3\xA9\n");
        const Result r = quillory({"list"});
        QCOMPARE(r.status, 0);
        // Each index line is printed with its first comma turned into a tab, so "Sums, Easy" keeps
        // its own comma.
        QCOMPARE(r.out, QStringLiteral("Yes\tInventions\nNo\tSums, Easy\nYes\tCafé\n"));
        QVERIFY(r.err.isEmpty());
        // Extra arguments are a usage error.
        QCOMPARE(quillory({"list", "extra"}).status, 2);
        QVERIFY(quillory({"list", "--help"}).out.contains(QStringLiteral("quillory list")));
        // First use makes the library, as the desktop program does.
        QVERIFY(QFile::remove(m_lib->path(QStringLiteral("testindex.txt"))));
        QVERIFY(QDir(m_lib->folder()).removeRecursively());
        // With the whole library gone, list recreates it holding only the default test.
        QCOMPARE(quillory({"list"}).out, QStringLiteral("Yes\tInventions\n"));
    }

    // Each file as Load Test File takes it: the same refusals and messages, the others
    // imported all the same, the index updated after each.
    void importsFiles()
    {
        m_lib->make("Yes,Inventions\nNo,Rivers\n");
        // Writes a fixture into the output folder, which is the program's working folder, and
        // returns its name, so the list below keeps the order in which the files are given.
        auto fixture = [this](const QString &name, const QByteArray &bytes) {
            QFile f(out(name));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                qFatal("cannot write the fixture");
            return name;
        };
        QByteArray full;
        for (int i = 1; i <= 25; ++i)
            full += "Q" + QByteArray::number(i) + "\tA" + QByteArray::number(i) + "\n";
        // In order, the files are: a full test, a reserved name, another spelling of the listed
        // Rivers, a CSV file, binary bytes, a file that is never written, and the same file given
        // twice.
        const QStringList files{fixture("Planets.txt", full),
                                fixture("testindex.txt", "Q\tA\n"),
                                fixture("rivers.txt", "Q\tA\n"),
                                fixture("Lakes.csv", "\"Deepest, by far?\",Baikal\n"),
                                fixture("Blob.txt", QByteArray("\0\1\2\n", 4)),
                                QStringLiteral("Missing.txt"),
                                fixture("Twice.txt", "Q\tA\n"),
                                QStringLiteral("Twice.txt")};
        const Result r = quillory(QStringList{"import"} + files);
        // Any refusal makes the status 1, while the good files are still imported.
        QCOMPARE(r.status, 1);
        // Planets is marked Yes; Lakes and Twice, with one pair each, are marked No; refused files
        // add no row.
        QCOMPARE(m_lib->read(QStringLiteral("testindex.txt")),
                 QByteArray("Yes,Inventions\nNo,Rivers\nYes,Planets\nNo,Lakes\nNo,Twice\n"));
        // The quoted comma in the CSV row survives, and the pair is stored tab-separated in
        // Lakes.txt.
        QCOMPARE(m_lib->read(QStringLiteral("Lakes.txt")),
                 QByteArray("Deepest, by far?\tBaikal\n"));
        const QStringList errors = r.err.split(u'\n', Qt::SkipEmptyParts);
        // There is one line per refused file, in the order given, each prefixed with the file's
        // name.
        QCOMPARE(errors,
                 (QStringList{
                     "quillory: testindex.txt: " + quillory::reservedNameMessage("testindex"),
                     "quillory: rivers.txt: That name has already been used.  Try another name.",
                     "quillory: Blob.txt: The file \"Blob.txt\" could not be imported: not a text "
                     "file.",
                     "quillory: Missing.txt: The file \"Missing.txt\" could not be imported: No "
                     "such file or directory.",
                     "quillory: Twice.txt: That name has already been used.  Try another name."}));
        // import with no files is a usage error; importing Planets again fails, because its name
        // is now taken.
        QCOMPARE(quillory({"import"}).status, 2);
        QCOMPARE(quillory({"import", "Planets.txt"}).status, 1);
    }

    // A workbook's tests on standard output, one a line; what was left out, skipped or
    // refused on standard error, naming the file; a refused sheet fails the command.
    void importsWorkbooks()
    {
        m_lib->make("Yes,Inventions\nNo,Rivers\n");
        // The two workbooks are copied under new names into the working folder, and those new
        // names appear in the messages.
        for (const auto &[from, to] : {std::pair{"sheets-libreoffice.ods", "Sheets.ods"},
                                       std::pair{"pairs-openpyxl.xlsx", "Numbers.xlsx"}})
            QVERIFY(QFile::copy(QStringLiteral(QUILLORY_WORKBOOKS "/") + QLatin1String(from),
                                out(QLatin1String(to))));
        const Result r = quillory({"import", "Sheets.ods", "Numbers.xlsx"});
        QCOMPARE(r.status, 1);
        // Standard output holds one line per imported test, naming the file it came from.
        QCOMPARE(r.out, QStringLiteral("Imported \"Mountains of th\" from Sheets.ods\n"
                                       "Imported \"Numbers\" from Numbers.xlsx\n"));
        QCOMPARE(r.err.split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{"quillory: Sheets.ods: The sheet \"Notes\" holds no pairs and was "
                              "skipped.",
                              "quillory: Sheets.ods: The sheet \"Rivers\" was not imported: That "
                              "name has already been used.  Try another name.",
                              "quillory: Numbers.xlsx: \"Numbers\": the rows past the 25th were "
                              "left out."}));
        // The imported tests are added to the index after the existing rows: "Mountains of th"
        // marked No and Numbers marked Yes.
        QCOMPARE(m_lib->read(QStringLiteral("testindex.txt")),
                 QByteArray("Yes,Inventions\nNo,Rivers\nNo,Mountains of th\nYes,Numbers\n"));
    }
};

// Creates only a QCoreApplication, because the program under test always runs as a separate
// process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
