// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The built-in guide and its pages: what the guide says, in what order and with which
// limits, and how the pages carry their blocks and footers.
#include "RecordingSurface.h"
#include "library/PairText.h"
#include "library/TestFile.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "printing/TextBlockPrinter.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

using namespace quillory;
using Kind = RecordedCall::Kind;

namespace {

QString numberedLines(int count)
{
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out.append(QStringLiteral("Line %1 of the guide").arg(k));
    return out.join(u'\n');
}

// How many short lines one help block holds, as the pages cut them.
int linesPerBlock()
{
    QTextDocument doc;
    doc.setPlainText(numberedLines(200));
    TextBlockPrinter probe(doc, helppages::kBlockWidth);
    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(10);
    courier.setBold(true);
    probe.setFont(courier);
    return int(probe.take(helppages::kBlockHeight).text.split(u'\n').size());
}

QList<RecordedCall> ofKind(const Recording &rec, Kind kind, int page)
{
    QList<RecordedCall> out;
    for (const RecordedCall &c : rec.calls)
        if (c.kind == kind && c.page == page)
            out.append(c);
    return out;
}

} // namespace

class TestHelpPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coversEveryPointInOrder();
    void quotesTheProgramsLimits();
    void storedAsCarriageReturnLines();
    void pages_data();
    void pages();
    void footerIsShortTimeThenShortDate();
};

void TestHelpPages::coversEveryPointInOrder()
{
    // Each point of the guide, in order, by the captions and phrases it must hold.
    const QList<std::pair<const char *, QStringList>> points = {
        {"1 purpose", {"test a class on any subject", "fun"}},
        {"2 Control Panel", {"Control Panel", "move anywhere", "\"Inventions\"", "make"}},
        {"3 valid tests", {"25 questions and answers", "field below"}},
        {"4 Teacher's Crib",
         {"Teacher's Crib", "numbers 1 to 25 in random order", "four columns", "For example"}},
        {"5 Student's Crib", {"Student's Crib", "left blank", "game card"}},
        {"6 Game Cards", {"Game Card", "four games", "5 x 5", "unique"}},
        {"7 winning pattern", {"winning pattern", "an X", "four corners", "outside numbers"}},
        {"8 crib modes",
         {"\"1 Teacher and 1 Student\"", "\"1 Teacher and # Student\"", "\"Print Cribs\"",
          "\"Print Cards\""}},
        {"9 making a test",
         {"\"Maintenance\"", "\"Show Maintenance\"", "  1. ", "  2. ", "  3. ", "\"Add Q/A\"",
          "  5. ", "  6. Press the button \"Save Test\"", "not valid", "\"No\""}},
        {"10 text editor",
         {"text editor", "a tab", "UTF-8", "\".txt\"", "\"Load Test File\"", "top right"}},
        {"11 deleting", {"\"Delete Test\"", "upper right"}},
        {"12 closing Maintenance", {"close the Maintenance window", "\"Yes\""}},
        {"13 saved between runs", {"saved", "between runs", ".config"}},
        {"14 printing", {"File > Print Help"}},
    };
    const QString text = helpText();
    // Every point's phrases come after the whole of the point before it.
    qsizetype previousEnd = 0;
    for (const auto &[point, phrases] : points) {
        qsizetype end = previousEnd;
        for (const QString &phrase : phrases) {
            const qsizetype at = text.indexOf(phrase, previousEnd);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1: \"%2\" missing or out of order")
                                             .arg(QLatin1String(point), phrase)));
            end = std::max(end, at + phrase.size());
        }
        previousEnd = end;
    }
}

void TestHelpPages::quotesTheProgramsLimits()
{
    const QString text = helpText();
    const QString name = QString::number(kMaxTestName);
    const QString pair = QString::number(kMaxPairText);
    QVERIFY(text.contains(QStringLiteral("test name of at most %1 characters").arg(name)));
    QVERIFY(text.contains(QStringLiteral("question of at most %1 characters").arg(pair)));
    QVERIFY(text.contains(QStringLiteral("answer of at most %1 characters").arg(pair)));
    QVERIFY(text.contains(QStringLiteral("test name, at most %1 characters").arg(name)));
    QVERIFY(text.contains(QStringLiteral("%1 questions and answers").arg(kPairsInValidTest)));
    // No other limit slipped in.
    static const QRegularExpression atMost(QStringLiteral("at most (\\d+) characters"));
    for (const QRegularExpressionMatch &m : atMost.globalMatch(text)) {
        const int n = m.captured(1).toInt();
        QVERIFY2(n == kMaxTestName || n == kMaxPairText, qPrintable(m.captured()));
    }
}

void TestHelpPages::storedAsCarriageReturnLines()
{
    const QString stored = helpText();
    QVERIFY(!stored.contains(u'\n'));
    QVERIFY(stored.endsWith(u'\r'));
    const QStringList lines = stored.chopped(1).split(u'\r');
    QVERIFY2(lines.size() >= 30 && lines.size() <= 50, qPrintable(QString::number(lines.size())));
    QCOMPARE(helpTextLines().split(u'\n'), lines);
    // Paragraphs are parted by one empty line, never more; only the recipe's steps are
    // indented, by two blanks.
    QVERIFY(!stored.contains(QStringLiteral("\r\r\r")));
    QVERIFY(!lines.first().isEmpty() && !lines.last().isEmpty());
    int steps = 0;
    for (const QString &line : lines) {
        if (line.startsWith(u' ')) {
            QVERIFY2(QRegularExpression(QStringLiteral("^  [1-6]\\. \\S")).match(line).hasMatch(),
                     qPrintable(line));
            ++steps;
        }
    }
    QCOMPARE(steps, 6);
}

void TestHelpPages::pages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pages");

    const int perBlock = linesPerBlock();
    QVERIFY(perBlock > 10);
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("one line") << QStringLiteral("Just one line") << 1;
    QTest::newRow("exactly one block") << numberedLines(perBlock) << 1;
    QTest::newRow("exactly two blocks") << numberedLines(2 * perBlock) << 2;
    QTest::newRow("one line over two blocks") << numberedLines(2 * perBlock + 1) << 3;
    QTest::newRow("the guide") << helpTextLines() << 3;
}

void TestHelpPages::pages()
{
    QFETCH(QString, text);
    QFETCH(int, pages);

    QTextDocument doc;
    doc.setPlainText(text);
    const QString footer = QStringLiteral("09:41, 13/12/2026");
    Recording rec;
    {
        RecordingSurface surface(rec);
        drawHelpPages(surface, doc, footer);
    }
    QCOMPARE(rec.pageCount(), pages);

    QStringList printed;
    for (int page = 0; page < pages; ++page) {
        // One footer per page: "page N" at (40, 720) and the time and date at (100, 720),
        // single lines in Arial 10, plain black.
        const QList<RecordedCall> texts = rec.texts(page);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0].text, QStringLiteral("page %1").arg(page + 1));
        QCOMPARE(QPoint(texts[0].x, texts[0].y), QPoint(40, 720));
        QCOMPARE(texts[1].text, footer);
        QCOMPARE(QPoint(texts[1].x, texts[1].y), QPoint(100, 720));
        for (const RecordedCall &c : texts) {
            QCOMPARE(c.width, 0);
            QCOMPARE(c.font, QStringLiteral("Arial"));
            QCOMPARE(c.size, 10.0);
            QVERIFY(!c.bold);
            QCOMPARE(c.colour, QColor(Qt::black));
        }
        // The page's text: one block at (36, 36), 492 by 672, in Courier 10 bold black,
        // drawn before the footer. An empty text has none.
        const QList<RecordedCall> blocks = ofKind(rec, Kind::TextBlock, page);
        QCOMPARE(blocks.size(), text.isEmpty() ? 0 : 1);
        for (const RecordedCall &b : blocks) {
            QCOMPARE(QRect(b.x, b.y, b.width, b.height), QRect(36, 36, 492, 672));
            QCOMPARE(b.font, QStringLiteral("Courier"));
            QCOMPARE(b.size, 10.0);
            QVERIFY(b.bold);
            QCOMPARE(b.colour, QColor(Qt::black));
            QVERIFY(!b.text.isEmpty()); // no blank page
            printed.append(b.text);
        }
    }
    // The whole text, nothing twice, nothing lost (a block may end inside a paragraph,
    // so compare without the line breaks); the size is set once.
    const auto words = [](const QString &s) { return s.simplified().remove(u' '); };
    QCOMPARE(words(printed.join(u' ')), words(text));
    QCOMPARE(ofKind(rec, Kind::SetTextSize, 0).size(), 1);
    QVERIFY(rec.ended);
}

void TestHelpPages::footerIsShortTimeThenShortDate()
{
    const QDateTime when(QDate(2026, 3, 4), QTime(16, 5, 9));
    QCOMPARE(helpFooter(when, QLocale(QLocale::English, QLocale::UnitedStates)),
             QStringLiteral("4:05 PM, 3/4/26"));
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
