// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "PdfTools.h"
#include "RecordingSurface.h"
#include "printing/PdfFilePrinter.h"
#include "printing/TextBlockPrinter.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <cmath>

using namespace quillory;

namespace {

QString lines(int count)
{
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out.append(QStringLiteral("Line %1 of the help").arg(k));
    return out.join(u'\n');
}

// Bold 10-point Courier, the same family, size and weight the surfaces set by name below, so the
// heights measured with it match what they print.
QFont courier()
{
    QFont font(QStringLiteral("Courier"));
    font.setPointSizeF(10);
    font.setBold(true);
    return font;
}

// The height of one line of the text in the block printer's own layout.
qreal lineHeight(const QTextDocument &doc)
{
    // A take smaller than any line still returns one whole line, as
    // aLineTallerThanTheBlockStillPrints checks, so a budget of 1 point yields exactly the first
    // line and its height.
    TextBlockPrinter probe(doc, 492);
    probe.setFont(courier());
    const TextBlockPrinter::Block b = probe.take(1);
    return b.bottom - b.top;
}

} // namespace

class TestTextBlock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each block is sized for perBlock lines: 7 lines fit in one block, 20 fill two exactly, and
    // 21 leave the last line alone in a third.
    void blocksHoldWholeLines_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("perBlock");
        QTest::addColumn<int>("blocks");
        QTest::newRow("fits one") << 7 << 10 << 1;
        QTest::newRow("exactly two") << 20 << 10 << 2;
        QTest::newRow("one line over") << 21 << 10 << 3;
    }
    void blocksHoldWholeLines()
    {
        QFETCH(int, lineCount);
        QFETCH(int, perBlock);
        QFETCH(int, blocks);
        QTextDocument doc;
        doc.setPlainText(lines(lineCount));
        const qreal h = lineHeight(doc);
        // Keeps the measured height plausible for a 10-point font, so the block budgets computed
        // from it are never zero or absurdly large.
        QVERIFY(h > 8 && h < 16);
        TextBlockPrinter printer(doc, 492);
        QVERIFY(printer.hasTextLeft());
        QStringList printed;
        int taken = 0;
        while (printer.hasTextLeft()) {
            printer.setFont(courier());
            // The budget is rounded up to whole points; with h of 12 and perBlock of 10 it is 120,
            // and the block taken may not be taller.
            const TextBlockPrinter::Block b = printer.take(int(std::ceil(h * perBlock)));
            QVERIFY(b.bottom - b.top <= std::ceil(h * perBlock));
            printed.append(b.text);
            // Counting inside the loop fails the test at blocks + 1 instead of looping forever if
            // the printer never runs out.
            QVERIFY(++taken <= blocks);
        }
        QCOMPARE(taken, blocks);
        // Nothing lost, nothing twice, in order.
        QCOMPARE(printed.join(u'\n'), lines(lineCount));
    }

    void emptyTextHasNothingToPrint()
    {
        QTextDocument doc;
        TextBlockPrinter printer(doc, 492);
        QVERIFY(!printer.hasTextLeft());
        // On an empty document a take of a full block still returns empty text.
        QVERIFY(printer.take(672).text.isEmpty());
    }

    void aLineTallerThanTheBlockStillPrints()
    {
        QTextDocument doc;
        doc.setPlainText(lines(2));
        TextBlockPrinter printer(doc, 492);
        printer.setFont(courier());
        // A 2-point budget is less than one line, yet each take returns exactly one line, so
        // printing always makes progress.
        QCOMPARE(printer.take(2).text, QStringLiteral("Line 1 of the help"));
        QCOMPARE(printer.take(2).text, QStringLiteral("Line 2 of the help"));
        QVERIFY(!printer.hasTextLeft());
    }

    void longParagraphsWrapToTheWidth()
    {
        QTextDocument doc;
        // Trimming drops the final space, leaving 200 words separated by single spaces.
        doc.setPlainText(QStringLiteral("word ").repeated(200).trimmed());
        TextBlockPrinter printer(doc, 200);
        printer.setFont(courier());
        // A budget this large takes the whole document in one block.
        const TextBlockPrinter::Block all = printer.take(100000);
        // Courier 10 is 6 points a letter: about 33 letters, 6 words, a line.
        QVERIFY(all.bottom - all.top > 20 * lineHeight(doc));
        // Simplifying turns the wrap breaks back into single spaces, so the wrapped text must
        // equal the original word for word.
        QCOMPARE(all.text.simplified(), doc.toPlainText());
    }

    void surfacesPrintTheBlocks()
    {
        QTextDocument doc;
        // One paragraph starting with a bold word, then a paragraph of 80 lines broken by <br>.
        doc.setHtml(QStringLiteral("<p><b>Printing</b> the help</p><p>") +
                    lines(80).replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>"));
        // The recording surface cuts the text as the printer does.
        Recording rec;
        {
            RecordingSurface surface(rec);
            TextBlockPrinter printer(doc, 492);
            surface.setFont(QStringLiteral("Courier"));
            surface.setTextSize(10);
            surface.setBold(true);
            while (printer.hasTextLeft()) {
                surface.printTextBlock(printer, 36, 36, 672);
                // A new page is started only while text remains, so no empty page follows the last
                // block and exactly two pages result.
                if (printer.hasTextLeft())
                    surface.nextPage();
            }
        }
        QCOMPARE(rec.pageCount(), 2);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("help.pdf"));
        PdfFilePrinter dialog(path);
        {
            // The inner scope ends the surface before commit is called on the dialog.
            auto surface = dialog.open();
            TextBlockPrinter printer(doc, 492);
            surface->setFont(QStringLiteral("Courier"));
            surface->setTextSize(10);
            surface->setBold(true);
            while (printer.hasTextLeft()) {
                surface->printTextBlock(printer, 36, 36, 672);
                if (printer.hasTextLeft())
                    surface->nextPage();
            }
        }
        QVERIFY(dialog.commit());
        QCOMPARE(pdftools::pageCount(path), 2);
        QVERIFY(pdftools::checks(path));
        const QList<pdftools::Word> words = pdftools::words(path);
        QCOMPARE(words.first().text, QStringLiteral("Printing"));
        QCOMPARE(words.first().xMin, 36.0);
        // The first word's box starts a little below the block's top edge of 36, inside its first
        // line.
        QVERIFY(words.first().yMin >= 36 && words.first().yMin < 40);
        // Every line once, in order, each page's lines within its block.
        const qreal h = lineHeight(doc);
        const double firstTop = words.first().yMin;
        QStringList text;
        for (const pdftools::Word &w : words) {
            text.append(w.text);
            // Its whole line lies inside the block (the word's box starts where the first
            // line's does, relative to its line).
            QVERIFY2(
                w.yMin - firstTop + h <= 672 + 0.5,
                qPrintable(
                    QStringLiteral("%1 %2 %3 %4").arg(w.text).arg(w.yMin).arg(firstTop).arg(h)));
        }
        QCOMPARE(text.join(u' '),
                 QStringLiteral("Printing the help ") + lines(80).replace(u'\n', u' '));
        for (int p = 0; p < 2; ++p) {
            // Ends with the text of the last text-block call recorded on page p, so each PDF
            // page's words must equal what the recording surface printed there, whitespace
            // collapsed.
            QString recorded = rec.calls[0].text;
            for (const RecordedCall &c : rec.calls)
                if (c.kind == RecordedCall::Kind::TextBlock && c.page == p)
                    recorded = c.text;
            QStringList onPage;
            for (const pdftools::Word &w : words)
                if (w.page == p)
                    onPage.append(w.text);
            QCOMPARE(onPage.join(u' '), recorded.simplified());
        }
    }
};

// Runs each private slot as a test, blocksHoldWholeLines once per data row.
QTEST_MAIN(TestTextBlock)
#include "tst_textblock.moc"
