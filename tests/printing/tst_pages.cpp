// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "FakePrintDialog.h"
#include "library/DefaultTest.h"
#include "library/Module1.h"
#include "printcore/Maker.h"
#include "printing/CribPages.h"
#include "printing/CribShuffle.h"
#include "printing/GameCardPages.h"
#include "printing/PrintRoutines.h"
#include "settings/prefModule.h"

#include <QRegularExpression>
#include <QTest>

using namespace quillory;
using Kind = RecordedCall::Kind;

namespace {

// The maker line every crib footer and card is expected to carry: the fixed maker name, two
// blanks, then kMakerWebAddress.
const QString kMaker = QStringLiteral("Norvik  ") + kMakerWebAddress;

// Tests that compare teacher and student pages, or a page against expectedCrib, build their table
// the same way, from a generator of their own seeded with 11.
CribTable sampleTable()
{
    // Seeded apart from the program's shared generator, so drawing these pages does not depend on
    // earlier shuffles in the run.
    Rng rng(11);
    return cribShuffle(DefaultTest(), rng);
}

// The drawn texts of a page as "text@x,y/wrap size", to compare whole pages at once.
QStringList layout(const QList<RecordedCall> &texts)
{
    // One string per drawn text in draw order, so a QCOMPARE of two lists shows the first
    // differing call; for example "Q#" drawn at (20, 100) with wrap width 100 in size 12 becomes
    // "Q#@20,100/100 12".
    QStringList out;
    for (const RecordedCall &c : texts)
        out.append(QStringLiteral("%1@%2,%3/%4 %5")
                       .arg(c.text)
                       .arg(c.x)
                       .arg(c.y)
                       .arg(c.width)
                       .arg(c.size));
    return out;
}

// Builds a crib page's texts in the order they must be drawn: the title, on the teacher's page the
// called-number heading and list, the four column headings, 25 rows of four cells, then the maker
// footer.
QStringList expectedCrib(const CribTable &table, const QString &title, bool teacher)
{
    QStringList out{title + QStringLiteral("@20,30/500 16")};
    // The teacher's page has two more lines above the table, so its headings sit at 100 rather
    // than 90.
    const int top = teacher ? 100 : 90;
    if (teacher) {
        QStringList called;
        for (const CribRow &row : table)
            called.append(row[1]);
        out << QStringLiteral("Called Number Order:@20,50/500 12")
            << called.join(QStringLiteral(", ")) + QStringLiteral("@20,70/800 12");
    }
    out << QStringLiteral("Q#@20,%1/100 12").arg(top) << QStringLiteral("A#@40,%1/100 12").arg(top)
        << QStringLiteral("Question@80,%1/100 12").arg(top)
        << QStringLiteral("Answer@325,%1/100 12").arg(top);
    // Rows 1 to 25, each holding its number, the called number or a blank, the question and the
    // answer.
    for (int r = 1; r <= 25; ++r) {
        // Rows start 20 below the headings and step 21 points: on the teacher's page row 1 is at
        // 120 and row 25 at 120 + 21 * 24 = 624; on the student's, 110 and 614.
        const int y = top + 20 + 21 * (r - 1);
        // The student's second column shows "___" in place of the called number.
        out << QStringLiteral("%1@20,%2/100 12").arg(r).arg(y)
            << QStringLiteral("%1@40,%2/500 12")
                   .arg(teacher ? table[r - 1][1] : QStringLiteral("___"))
                   .arg(y)
            << QStringLiteral("%1@80,%2/500 12").arg(table[r - 1][2]).arg(y)
            << QStringLiteral("%1@325,%2/500 12").arg(table[r - 1][3]).arg(y);
    }
    // The footer sits at (20, 720), wrap width 600, size 10, on both cribs.
    out << kMaker + QStringLiteral("@20,720/600 10");
    return out;
}

} // namespace

// Draws cribs and game cards onto recording surfaces or through a fake print dialog and compares
// the recorded calls with exact positions, sizes and fonts.
class TestPages : public QObject
{
    Q_OBJECT
    static void paths()
    {
        // A single boolean column shared by the card tests' data functions: false draws call by
        // call, true writes a PDF and reads it back.
        QTest::addColumn<bool>("direct");
        QTest::newRow("drawn") << false;
        QTest::newRow("written") << true;
    }

private Q_SLOTS:
    void init()
    {
        // Run before each test, these reset the globals the print routines read for the title, the
        // test number and the copy count, so a test that changes BatchSize does not affect the
        // next.
        Module1::CurrentTest = QStringLiteral("Inventions");
        prefModule::TestNo = 8;
        Module1::BatchSize = 1;
    }

    void teacherCribPage()
    {
        const CribTable table = sampleTable();
        Recording rec;
        {
            RecordingSurface surface(rec);
            // The title's name and number are passed here directly; printRoutinesReadTheGlobals
            // checks they come from the globals through the print routines.
            drawTeacherCrib(surface, table, QStringLiteral("Inventions"), 8);
        }
        QCOMPARE(rec.pageCount(), 1);
        const QString title =
            QStringLiteral("Teacher Crib for Test Titled: Inventions, Test Number 8");
        // The whole page is compared at once, positions and sizes included.
        QCOMPARE(layout(rec.texts()), expectedCrib(table, title, true));
        // The cribs keep the surface's default font, plain and black.
        for (const RecordedCall &c : rec.calls)
            QVERIFY(c.kind != Kind::SetFont && c.kind != Kind::SetBold &&
                    c.kind != Kind::SetColour);
        // Cribs are text only, with no boxes.
        QVERIFY(rec.rects().isEmpty());
    }

    void studentCribPages_data()
    {
        // Copies asked for against pages expected: zero and negative counts both give no page.
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("thirty") << 30 << 30;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -3 << 0;
    }
    void studentCribPages()
    {
        QFETCH(int, copies);
        QFETCH(int, pages);
        const CribTable table = sampleTable();
        Recording rec;
        {
            RecordingSurface surface(rec);
            drawStudentCrib(surface, table, QStringLiteral("Inventions"), 8, copies);
        }
        if (pages == 0) {
            QVERIFY(rec.calls.isEmpty()); // not even a blank page
            return;
        }
        QCOMPARE(rec.pageCount(), pages); // page breaks between copies only
        const QString title =
            QStringLiteral("Student Crib for Test Titled: Inventions, Test Number 8");
        const QStringList expected = expectedCrib(table, title, false);
        // Every copy has the same layout as the first, rows included.
        for (int p = 0; p < pages; ++p)
            QCOMPARE(layout(rec.texts(p)), expected);
    }

    // The card tests run on both paths: drawn call by call (as a printer receives them)
    // and written directly into a PDF, read back from its content streams.
    void gameCardPage_data() { paths(); }
    void gameCardPage()
    {
        QFETCH(bool, direct);
        Module1::BatchSize = 1;
        FakePrintDialog dialog;
        dialog.direct = direct;
        Rng rng(4);
        {
            const std::unique_ptr<PrintSurface> surface = dialog.open();
            drawGameCards(*surface, 1, rng);
        }
        // The dialog records one job per opening; this is the only one.
        const Recording &rec = *dialog.jobs.at(0);
        QCOMPARE(rec.pageCount(), 1);

        // 100 boxes of 50 points, 2 points apart, from the four grid origins, outlined
        // 1.01 points wide with mitred corners and square ends.
        const QList<QPoint> origins{{10, 100}, {308, 100}, {10, 448}, {308, 448}};
        // Boxes are keyed by their top-left corner as "x,y".
        QSet<QString> rects;
        for (const RecordedCall &c : rec.rects()) {
            QCOMPARE(c.width, 50);
            QCOMPARE(c.height, 50);
            QCOMPARE(c.pen.width, 1.01);
            QCOMPARE(c.pen.join, LineJoin::Miter);
            QCOMPARE(c.pen.cap, LineCap::Square);
            rects.insert(QStringLiteral("%1,%2").arg(c.x).arg(c.y));
        }
        // With exactly 100 boxes and all 100 expected corners found below, no box is drawn twice.
        QCOMPARE(rec.rects().size(), 100);
        // Each game is 5 by 5 boxes 52 apart; for example the top-right game's box in column 4,
        // row 4 is at (308 + 208, 100 + 208) = (516, 308).
        for (const QPoint &o : origins)
            for (int c = 0; c < 5; ++c)
                for (int r = 0; r < 5; ++r)
                    QVERIFY(rects.contains(
                        QStringLiteral("%1,%2").arg(o.x() + 52 * c).arg(o.y() + 52 * r)));

        const QList<RecordedCall> texts = rec.texts();
        // 5 letters for each of 4 games, one maker line per game, then 25 numbers per game.
        QCOMPARE(texts.size(), 20 + 4 + 100);
        // Letters, then the maker lines, in Helvetica.
        const QStringList letters{QStringLiteral("L"), QStringLiteral("E"), QStringLiteral("A"),
                                  QStringLiteral("R"), QStringLiteral("N")};
        // x of each letter by column, first row for left games (g even), second for right; y is 90
        // for the top games and 438 for the bottom ones.
        const int letterX[2][5] = {{28, 80, 130, 180, 233}, {323, 375, 426, 476, 529}};
        QStringList want;
        // Letters are drawn column by column across the four games: every "L", then every "E", and
        // so on.
        for (int c = 0; c < 5; ++c)
            for (int g = 0; g < 4; ++g)
                want << QStringLiteral("%1@%2,%3/10 30")
                            .arg(letters[c])
                            .arg(letterX[g % 2][c])
                            .arg(g < 2 ? 90 : 438);
        // The maker line fits on one line, which the surface is not to break again.
        want << kMaker + QStringLiteral("@20,55/0 10") << kMaker + QStringLiteral("@318,55/0 10")
             << kMaker + QStringLiteral("@20,403/0 10") << kMaker + QStringLiteral("@318,403/0 10");
        if (direct) // a PDF keeps no wrap width
            want.replaceInStrings(QRegularExpression(QStringLiteral("/\\d+ ")),
                                  QStringLiteral("/0 "));
        // Only the first 24 texts are letters and maker lines; the numbers follow.
        QCOMPARE(layout(texts.mid(0, 24)), want);
        // Helvetica; written into a PDF, the face that stands for it here, a subset embedded.
        static const QRegularExpression embedded(QStringLiteral("^[A-Z]{6}\\+NimbusSans-Regular$"));
        // Every text on the card, numbers included, uses the same face.
        for (const RecordedCall &c : texts)
            QVERIFY2(direct ? embedded.match(c.font).hasMatch() : c.font == u"Helvetica",
                     qPrintable(c.font));

        // The numbers: column by column, top to bottom, in each game in turn.
        const int numberX[2][5] = {{28, 81, 132, 184, 235}, {326, 379, 430, 481, 533}};
        // Baselines by game row (g / 2), then by box row.
        const int baseline[2][5] = {{135, 187, 239, 291, 343}, {485, 537, 589, 641, 693}};
        for (int g = 0; g < 4; ++g) {
            QSet<int> seen;
            for (int k = 0; k < 25; ++k) {
                // Numbers follow the 24 header texts, 25 per game, column-major, so k = 7 is
                // column 1, row 2.
                const RecordedCall &n = texts[24 + 25 * g + k];
                const int value = n.text.toInt();
                QCOMPARE(n.text, QString::number(value)); // plain digits
                seen.insert(value);
                const int c = k / 5, r = k % 5;
                // Numbers of two digits start 10 points further left; in game 0, column 2, a 17 is
                // drawn at 132 - 10 = 122.
                QCOMPARE(n.x, numberX[g % 2][c] - (value >= 10 ? 10 : 0));
                QCOMPARE(n.y, baseline[g / 2][r]);
                // 35 points below the box's top in the top games, 37 in the bottom ones.
                QCOMPARE(n.y - (origins[g].y() + 52 * r), g < 2 ? 35 : 37);
                // The drawn path keeps a wrap width of 100, which a PDF does not store.
                QCOMPARE(n.width, direct ? 0 : 100);
                QCOMPARE(n.size, 30.0);
            }
            // Each game holds 25 different numbers.
            QCOMPARE(seen.size(), 25);
        }
    }

    void gameCardCounts_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        // The same four counts run on both paths.
        for (const bool direct : {false, true}) {
            const char *path = direct ? "written" : "drawn";
            QTest::addRow("%s, one", path) << direct << 1 << 1;
            QTest::addRow("%s, three", path) << direct << 3 << 3;
            QTest::addRow("%s, zero", path) << direct << 0 << 0;
            QTest::addRow("%s, negative", path) << direct << -1 << 0;
        }
    }
    void gameCardCounts()
    {
        QFETCH(bool, direct);
        QFETCH(int, count);
        QFETCH(int, pages);
        // The card count reaches PrintGameCards only through this global.
        Module1::BatchSize = count;
        FakePrintDialog dialog;
        dialog.direct = direct;
        Module1::PrintGameCards(dialog);
        QCOMPARE(dialog.opened, 1); // the dialog opens even for no card
        const Recording &rec = *dialog.jobs.at(0);
        // The job is ended even when nothing was drawn.
        QVERIFY(rec.ended);
        if (pages == 0) {
            QVERIFY(rec.calls.isEmpty());
            return;
        }
        QCOMPARE(rec.pageCount(), pages);
        QVERIFY(rec.calls.last().kind != Kind::NextPage); // no trailing blank page
        for (int p = 0; p < pages; ++p) {
            QCOMPARE(rec.rects(p).size(), 100);
            // Each card page holds its full grid: 100 boxes and 124 texts.
            QCOMPARE(rec.texts(p).size(), 124);
        }
        // Each card's games are new.
        if (pages > 1)
            QVERIFY(layout(rec.texts(0)) != layout(rec.texts(1)));
    }

    void gamesOfACardAreMadeApart_data() { paths(); }
    void gamesOfACardAreMadeApart()
    {
        // Three cards from the program's own generator: no game repeats another, on the
        // same card or across cards.
        QFETCH(bool, direct);
        Module1::BatchSize = 3;
        FakePrintDialog dialog;
        dialog.direct = direct;
        Module1::PrintGameCards(dialog);
        const Recording &rec = *dialog.jobs.at(0);
        QCOMPARE(rec.pageCount(), 3);
        QStringList games;
        for (int p = 0; p < 3; ++p) {
            const QList<RecordedCall> texts = rec.texts(p);
            QCOMPARE(texts.size(), 124);
            for (int g = 0; g < 4; ++g) {
                QStringList numbers;
                // The 25 numbers of game g, joined so whole games can be compared as strings.
                for (const RecordedCall &c : texts.mid(24 + 25 * g, 25))
                    numbers.append(c.text);
                games.append(numbers.join(u' '));
            }
        }
        // Every pair among the 12 games is compared, 66 pairs in all.
        for (qsizetype i = 0; i < games.size(); ++i)
            for (qsizetype j = i + 1; j < games.size(); ++j)
                QVERIFY2(
                    games[i] != games[j],
                    qPrintable(QStringLiteral("games %1 and %2: %3").arg(i).arg(j).arg(games[i])));
    }

    void printRoutinesReadTheGlobals()
    {
        const CribTable table = sampleTable();
        // Three copies make three student pages; the teacher's crib ignores this count.
        Module1::BatchSize = 3;
        FakePrintDialog dialog;
        Module1::PrintTeacherCrib(dialog, table);
        Module1::PrintStudentCrib(dialog, table);
        QCOMPARE(dialog.opened, 2); // a job each
        const Recording &teacher = *dialog.jobs.at(0);
        const Recording &students = *dialog.jobs.at(1);
        QCOMPARE(teacher.texts().first().text,
                 QStringLiteral("Teacher Crib for Test Titled: Inventions, Test Number 8"));
        QCOMPARE(students.pageCount(), 3);
        QCOMPARE(students.texts(2).first().text,
                 QStringLiteral("Student Crib for Test Titled: Inventions, Test Number 8"));
        // Both pages show the same rows.
        for (int r = 0; r < 25; ++r) {
            // Student rows start after the title and four headings (index 5), the teacher's after
            // two more lines (index 7), four texts per row; +2 is the question and +3 the answer,
            // so row 0 compares student text 7 with teacher text 9.
            QCOMPARE(students.texts(0)[5 + 4 * r + 2].text, teacher.texts()[7 + 4 * r + 2].text);
            QCOMPARE(students.texts(0)[5 + 4 * r + 3].text, teacher.texts()[7 + 4 * r + 3].text);
        }
    }

    void cancelDrawsNothingAndChangesNothing()
    {
        const CribTable table = sampleTable();
        Module1::BatchSize = 5;
        // Kept to check that cancelled printing leaves the shuffled rows untouched.
        const auto myArray = Module1::MyArray;
        FakePrintDialog dialog;
        // One answer for each of the three dialogs the print routines open below.
        dialog.cancelAnswers = {true, true, true};
        Module1::PrintTeacherCrib(dialog, table);
        Module1::PrintStudentCrib(dialog, table);
        Module1::PrintGameCards(dialog);
        QCOMPARE(dialog.opened, 3);
        QVERIFY(dialog.jobs.isEmpty());
        // The globals read by the print routines are unchanged after all three cancels.
        QCOMPARE(Module1::BatchSize, 5);
        QCOMPARE(prefModule::TestNo, 8);
        QCOMPARE(Module1::CurrentTest, QStringLiteral("Inventions"));
        QVERIFY(Module1::MyArray == myArray);
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
