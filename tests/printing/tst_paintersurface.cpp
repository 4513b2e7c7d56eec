// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "PdfTools.h"
#include "printing/CribPages.h"
#include "printing/HelpPages.h"
#include "printing/PainterSurface.h"
#include "printing/PdfFilePrinter.h"
#include "printing/PdfFinisher.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace quillory;

namespace {

// Keeps the words found on one page, in the order pdftools::words gave them; the calls below count
// pages from 0, so the first page is 0.
QList<pdftools::Word> wordsOn(const QList<pdftools::Word> &all, int page)
{
    QList<pdftools::Word> out;
    for (const pdftools::Word &w : all)
        if (w.page == page)
            out.append(w);
    return out;
}

// Reduces words to their texts, in order, so a page's reading can be compared with a QStringList
// in one QCOMPARE.
QStringList texts(const QList<pdftools::Word> &words)
{
    QStringList out;
    for (const pdftools::Word &w : words)
        out.append(w.text);
    return out;
}

} // namespace

// Each test draws through a surface into a PDF, then reads the file back with outside tools (qpdf,
// pdftotext, pdfinfo through pdftools) and checks words, positions, sizes or bytes. Only what
// those tools report is trusted as the result.
class TestPainterSurface : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // What goes to a print queue is Qt's PDF as it comes, unfinished: its words still copy
    // with spaces between them, never tabs.
    void theQueuesPdfReadsSpacesAsSpaces()
    {
        // This test uses a directory of its own instead of m_dir, so its file lives and dies with
        // the test.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("queue.pdf"));
        {
            // The writer and surface live only inside this block: closing it ends the PDF, so the
            // file is complete before qpdf and pdftotext read it.
            QPdfWriter writer(path);
            // At 72 dots per inch one device unit is one point, and with zero margins the
            // surface's coordinates are the paper's own.
            writer.setResolution(72);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0)));
            PainterSurface surface(&writer);
            // Spaces are not drawn as glyphs here, yet the checks below still expect the copied
            // text to read with spaces.
            surface.setSpacesDrawn(false);
            CribTable table;
            // Twenty-five rows of one question and answer, numbered 1 to 25, enough to fill a crib
            // page with repeated words.
            for (int r = 1; r <= 25; ++r)
                table.append(CribRow{QString::number(r), QString::number(r),
                                     QStringLiteral("Who invented the telephone?"),
                                     QStringLiteral("Alexander Graham Bell"), QString::number(r)});
            drawTeacherCrib(surface, table, QStringLiteral("Inventions"), 2);
            // The help text starts on a page of its own after the crib.
            surface.nextPage();
            QTextDocument help;
            help.setPlainText(QStringLiteral("Print Cribs prints the Teacher's Crib."));
            drawHelpPages(surface, help, QStringLiteral("10:00, 1/2/26"));
        }
        // No glyph's text is a tab: copying and search would find tabs between words.
        const QString qdf =
            pdftools::run(QStringLiteral("qpdf"),
                          {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"),
                           path, QStringLiteral("-")});
        // qpdf in QDF mode with object streams off writes the document with its streams
        // uncompressed, so the text maps can be searched as plain text; finding a begincmap first
        // makes sure the tab search below has maps to look at.
        QVERIFY(qdf.contains(QStringLiteral("begincmap")));
        // The first alternative matches a single code mapped to 0009; the second matches 0009
        // inside a bracketed list of targets.
        static const QRegularExpression tab(
            QStringLiteral("<[0-9A-F]{4}> <0009>|\\[[^\\]]*<0009>"));
        QVERIFY(!qdf.contains(tab));
        const QString text =
            pdftools::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        // Both the crib's words and the help page's sentence are checked, so both drawing paths
        // are covered by the no-tab rule.
        QVERIFY(!text.contains(u'\t'));
        QVERIFY(text.contains(QStringLiteral("Who invented the telephone?")));
        QVERIFY(text.contains(QStringLiteral("Alexander Graham Bell")));
        QVERIFY(text.contains(QStringLiteral("Called Number Order:")));
        QVERIFY(text.contains(QStringLiteral("Print Cribs prints the Teacher's Crib.")));
    }

    // QtTest calls initTestCase before every other slot, whatever its place in the class, so m_dir
    // is checked before any test writes into it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void drawsSearchableTextAtItsPlace()
    {
        const QString path = m_dir.filePath(QStringLiteral("text.pdf"));
        // Nothing reaches path until commit; the surface is only drawn on in between.
        PdfFilePrinter dialog(path);
        {
            // The surface is held in its own block so it is released before commit below.
            auto s = dialog.open();
            QVERIFY(s);
            s->setTextSize(12);
            // Fits: one line, its first letter at x and its baseline at y.
            s->drawText(QStringLiteral("Who invented the revolver?"), 80, 120, 500);
            // Too wide: broken between words, further lines below.
            s->drawText(QStringLiteral("alpha beta gamma delta epsilon"), 40, 200, 80);
            // Wrap width 0: one line however long.
            s->drawText(QStringLiteral("one two three four five six seven eight nine ten"), 20, 300,
                        0);
            // A single word wider than its width is drawn whole.
            s->setFont(QStringLiteral("Helvetica"));
            s->setTextSize(30);
            // A 30-point word in a 10-point width: wrapping cannot break it, so it must come out
            // whole and wide.
            s->drawText(QStringLiteral("Extraordinarily"), 20, 400, 10);
            // The rectangle adds no words, so the word list below is text only.
            s->drawRect(10, 100, 50, 50);
            s->nextPage();
            s->setTextSize(10);
            // Bold and 10 points here check that settings carry to the second page.
            s->setBold(true);
            s->drawText(QStringLiteral("second page"), 20, 720, 600);
        }
        QString error;
        QVERIFY2(dialog.commit(&error), qPrintable(error));
        QVERIFY(pdftools::checks(path));
        QCOMPARE(pdftools::pageCount(path), 2);

        // Words from every page, in page order; page 0 holds twenty.
        const QList<pdftools::Word> all = pdftools::words(path);
        const QList<pdftools::Word> page1 = wordsOn(all, 0);
        // Twenty words in drawing order: four, then five wrapped, then ten on one line, then the
        // long word.
        QCOMPARE(texts(page1),
                 QStringList({"Who",   "invented", "the",   "revolver?", "alpha",
                              "beta",  "gamma",    "delta", "epsilon",   "one",
                              "two",   "three",    "four",  "five",      "six",
                              "seven", "eight",    "nine",  "ten",       "Extraordinarily"}));
        QCOMPARE(texts(wordsOn(all, 1)), QStringList({"second", "page"}));

        // Positions are points from the page's top-left corner; y is the baseline, so a
        // 12-point line's box reaches from about 13 points above it to about 4 below.
        const pdftools::Word &who = page1[0];
        // Exactly 80: no margin and one unit per point put the first letter where it was asked.
        QCOMPARE(who.xMin, 80.0);
        // Baseline 120 with 12-point text: the box's top lies between 105 and 112.
        QVERIFY(who.yMin > 120 - 15 && who.yMin < 120 - 8);
        QVERIFY(who.yMax > 120 && who.yMax < 125);
        // Words 1 to 3 share the first word's line, so none of the first call's text wrapped.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(page1[i].yMin, who.yMin);

        // The wrapped text: at least three lines, each starting at x 40, the first at y 200.
        double lastY = page1[4].yMin;
        // Starts at 1 because the first wrapped word is already on a line.
        int lines = 1;
        QCOMPARE(page1[4].xMin, 40.0);
        // Same size, baseline 80 points lower (200 against 120), so the box's top is exactly 80
        // points lower too.
        QCOMPARE(page1[4].yMin, who.yMin + 80);
        for (int i = 5; i < 9; ++i) {
            // A word lower than the last line seen opens a new line, which must start back at x 40
            // and lie at least one text size (12) below.
            if (page1[i].yMin > lastY) {
                ++lines;
                QCOMPARE(page1[i].xMin, 40.0);
                QVERIFY(page1[i].yMin - lastY >= 12);
                lastY = page1[i].yMin;
            }
            // No word runs past the 80-point width, with one point of slack for rounding: 40 + 80
            // + 1 = 121.
            QVERIFY(page1[i].xMax <= 40 + 80 + 1);
        }
        // Five words in 80 points of 12-point text need at least three lines.
        QVERIFY(lines >= 3);

        // Wrap width 0: one line.
        for (int i = 9; i < 19; ++i)
            QCOMPARE(page1[i].yMin, page1[9].yMin);
        // Ten words kept on one line reach past x 200, which a wrapped line starting at 20 would
        // not.
        QVERIFY(page1[18].xMax > 200);

        // The long word: whole, not condensed (30 points, much wider than 10).
        QVERIFY(page1[19].xMax - page1[19].xMin > 150);
    }

    // Either A4 (595 by 842) or Letter (612 by 792) is accepted, since no paper is chosen here.
    void pageSizeIsTheWholePaper()
    {
        const QString path = m_dir.filePath(QStringLiteral("size.pdf"));
        PdfFilePrinter dialog(path);
        // The surface returned by open is a temporary, released at the end of this statement,
        // before commit.
        dialog.open()->drawText(QStringLiteral("corner"), 0, 20, 0);
        QVERIFY(dialog.commit());
        const QString size = pdftools::pageSize(path);
        QVERIFY2(size.startsWith(QStringLiteral("595 x 842")) ||
                     size.startsWith(QStringLiteral("612 x 792")),
                 qPrintable(size));
        const QList<pdftools::Word> words = pdftools::words(path);
        QCOMPARE(words.size(), 1);
        // A word drawn at x 0 is found at 0: the page has no margin.
        QCOMPARE(words[0].xMin, 0.0); // no margin
    }

    void identicalPagesShareTheirContent()
    {
        // Prints the same 25 rows on each of `pages` pages and returns the file's path, or an
        // empty string when commit fails.
        auto print = [this](const QString &name, int pages) {
            const QString path = m_dir.filePath(name);
            PdfFilePrinter dialog(path);
            {
                auto s = dialog.open();
                for (int p = 0; p < pages; ++p) {
                    for (int r = 0; r < 25; ++r)
                        s->drawText(QStringLiteral("Who invented the telephone? Row %1").arg(r), 80,
                                    120 + 21 * r, 500);
                    // No page is started after the last, so no blank page ends the file.
                    if (p + 1 < pages)
                        s->nextPage();
                }
            }
            return dialog.commit() ? path : QString();
        };
        const QString one = print(QStringLiteral("one.pdf"), 1);
        const QString forty = print(QStringLiteral("forty.pdf"), 40);
        QVERIFY(!one.isEmpty() && !forty.isEmpty());
        QVERIFY(pdftools::checks(forty));
        QCOMPARE(pdftools::pageCount(forty), 40);
        // Each further page costs its page object, not another copy of its text.
        QVERIFY2(QFileInfo(forty).size() < QFileInfo(one).size() + 40 * 400,
                 qPrintable(QString::number(QFileInfo(forty).size())));
        const QList<pdftools::Word> words = pdftools::words(forty);
        const QStringList first = texts(wordsOn(words, 0));
        // Each row is six words (five of the question, "Row", the number): 25 rows give 150.
        QCOMPARE(first.size(), 25 * 6);
        // The last page reads exactly as the first, so sharing did not lose text.
        QCOMPARE(texts(wordsOn(words, 39)), first);
    }

    // Four inputs, none finishable: empty, a tail with no PDF before it, a table cut before its
    // trailer, and a catalog naming object 7 that does not exist.
    void compactingLeavesStrangeFilesAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a pdf") << QByteArray("hello\nstartxref\n5\n%%EOF\n");
        QTest::newRow("cut short")
            << QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\nxref\n0 "
                          "3\n0000000000 65535 f \n0000000009 00000 n \n");
        QTest::newRow("dangling reference")
            << QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 7 0 R >>\nendobj\n"
                          "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \n"
                          "trailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n61\n%%EOF\n");
    }
    void compactingLeavesStrangeFilesAlone()
    {
        QFETCH(QByteArray, bytes);
        // When finishing fails, the input comes back byte for byte unchanged.
        QCOMPARE(finishPdfOrKeep(bytes), bytes);
    }

    void emptyJobWritesNothing()
    {
        // A job that draws nothing (no card to print) leaves no file and no blank page,
        // and an old file of that name stays as it was.
        const QString path = m_dir.filePath(QStringLiteral("empty.pdf"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // An earlier file at the same path, which a failed job must not overwrite.
            old.write("old");
        }
        PdfFilePrinter dialog(path);
        // Releasing the surface without drawing leaves a job with no page.
        dialog.open().reset();
        QString error;
        // Commit fails and says why, instead of writing a blank file.
        QVERIFY(!dialog.commit(&error));
        QVERIFY(!error.isEmpty());
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        // Hidden files count too, so any temporary file left beside the output would show as a
        // second match.
        QCOMPARE(QDir(m_dir.path())
                     .entryList({QStringLiteral("empty.pdf*")}, QDir::Files | QDir::Hidden)
                     .size(),
                 1);
    }

    void unwritablePlaceActsAsCancel()
    {
        // A path whose folder does not exist cannot be written.
        PdfFilePrinter dialog(m_dir.filePath(QStringLiteral("missing/folder/x.pdf")));
        // open gives no surface, and commit then fails with a message, the same as a cancelled
        // dialog.
        QVERIFY(!dialog.open());
        QString error;
        QVERIFY(!dialog.commit(&error));
        QVERIFY(!error.isEmpty());
    }

private:
    // Shared by every test; files are named per test so none collide.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPainterSurface)
#include "tst_paintersurface.moc"
