#include "CardPdfReader.h"
#include "PdfTools.h"
#include "RecordingSurface.h"
#include "printing/GameCardPages.h"
#include "printing/GameCardPdf.h"
#include "printing/Maker.h"
#include "printing/PdfFilePrinter.h"

#include <QFile>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <tuple>

using namespace quillory;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same cards from the same seed, drawn with Qt's writer (card by card, as a
// printer receives them) or as drawGameCards() writes them to a PDF file.
bool printCards(const QString &path, QPageSize::PageSizeId paper, int count, unsigned seed,
                bool drawn)
{
    PdfFilePrinter dialog(path, QStringLiteral("Game Cards"));
    dialog.setPaper(paper);
    Rng rng(seed);
    {
        const std::unique_ptr<PrintSurface> surface = dialog.open();
        if (!surface)
            return false;
        if (!drawn) {
            drawGameCards(*surface, count, rng);
        } else {
            for (int i = 1; i <= count; ++i) {
                drawGameCard(*surface, rng);
                if (i < count)
                    surface->nextPage();
            }
        }
    }
    return dialog.commit();
}

} // namespace

class TestCardPdf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The cards written directly stand exactly where the drawn ones do: every box and
    // text of every page, against the calls the drawing makes and against the PDF that
    // Qt's writer makes of them.
    void writtenPagesMatchDrawnPages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        for (const int count : {1, 3, 99}) {
            QTest::addRow("%d on A4", count) << count << QPageSize::A4;
            QTest::addRow("%d on Letter", count) << count << QPageSize::Letter;
        }
    }
    void writtenPagesMatchDrawnPages()
    {
        QFETCH(int, count);
        QFETCH(QPageSize::PageSizeId, paper);
        const unsigned seed = 1000 + unsigned(count);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString written = m_dir.filePath(tag + QStringLiteral("-written.pdf"));
        const QString drawn = m_dir.filePath(tag + QStringLiteral("-drawn.pdf"));
        QVERIFY(printCards(written, paper, count, seed, false));
        QVERIFY(printCards(drawn, paper, count, seed, true));
        QVERIFY(pdftools::checks(written));
        QVERIFY(pdftools::checks(drawn));
        QCOMPARE(pdftools::pageCount(written), count);
        QCOMPARE(pdftools::pageSize(written), pdftools::pageSize(drawn));

        // Against the drawing calls: the same marks in the same order, to 0.01 point.
        Recording rec;
        {
            RecordingSurface surface(rec);
            Rng rng(seed);
            drawGameCards(surface, count, rng);
        }
        const QList<cardpdf::Mark> want = cardpdf::marksOf(rec);
        const cardpdf::Pages got = cardpdf::read(readAll(written));
        QVERIFY2(got.error.isEmpty(), qPrintable(got.error));
        QCOMPARE(got.pageCount, count);
        QCOMPARE(got.marks.size(), want.size());
        QCOMPARE(want.size(), qsizetype(224) * count);
        for (qsizetype i = 0; i < want.size(); ++i) {
            const cardpdf::Mark &w = want[i];
            const cardpdf::Mark &g = got.marks[i];
            const bool same = w.box == g.box && w.text == g.text && w.font == g.font &&
                              w.size == g.size && w.page == g.page && qAbs(w.x - g.x) < 0.01 &&
                              qAbs(w.y - g.y) < 0.01 && qAbs(w.width - g.width) < 0.01 &&
                              qAbs(w.height - g.height) < 0.01;
            QVERIFY2(same, qPrintable(cardpdf::describe(g) + QStringLiteral(" where drawn ") +
                                      cardpdf::describe(w)));
        }

        // Against Qt's PDF of the same cards: the same words, each text starting at the same
        // place. The two fonts differ only in what a reader takes for their ascent, which
        // the letter L on its baseline gives, and in Qt's advances, rounded to 1/64 point,
        // which a word's end and a word after the first of its text add up (the maker
        // line's address starts 0.05 and ends 0.15 point apart).
        const QStringList makerWords = makerLine().split(u' ', Qt::SkipEmptyParts);
        // Words are taken in the order of their places, as a reader's order may follow
        // the order they were drawn in.
        const auto byPlace = [](QList<pdftools::Word> words) {
            std::stable_sort(words.begin(), words.end(),
                             [](const pdftools::Word &a, const pdftools::Word &b) {
                                 return std::tuple(a.page, qRound(a.yMax), qRound(a.xMin)) <
                                        std::tuple(b.page, qRound(b.yMax), qRound(b.xMin));
                             });
            return words;
        };
        const QList<pdftools::Word> fromWritten = byPlace(pdftools::words(written));
        const QList<pdftools::Word> fromDrawn = byPlace(pdftools::words(drawn));
        QCOMPARE(fromWritten.size(), fromDrawn.size());
        const auto baselines = [](const QList<pdftools::Word> &words) {
            double ascent = 0; // of the 30-point texts; the maker line's is a third of it
            for (const pdftools::Word &w : words) {
                if (w.text == u"L" && w.page == 0 && w.yMin < 90) {
                    ascent = 90 - w.yMin;
                    break;
                }
            }
            QList<double> out;
            for (const pdftools::Word &w : words)
                out.append(w.yMin + (w.yMax - w.yMin > 20 ? ascent : ascent / 3));
            return out;
        };
        const QList<double> writtenBase = baselines(fromWritten);
        const QList<double> drawnBase = baselines(fromDrawn);
        for (qsizetype i = 0; i < fromDrawn.size(); ++i) {
            const pdftools::Word &w = fromWritten[i];
            const pdftools::Word &d = fromDrawn[i];
            const bool later = makerWords.indexOf(d.text) > 0;
            QVERIFY2(w.text == d.text && w.page == d.page &&
                         qAbs(w.xMin - d.xMin) < (later ? 0.1 : 0.01) &&
                         qAbs(writtenBase[i] - drawnBase[i]) < 0.01 &&
                         qAbs(w.xMax - d.xMax) < (later ? 0.2 : 0.05),
                     qPrintable(QStringLiteral("%1 at %2,%3 to %4 where drawn %5 at %6,%7 to %8")
                                    .arg(w.text)
                                    .arg(w.xMin)
                                    .arg(writtenBase[i])
                                    .arg(w.xMax)
                                    .arg(d.text)
                                    .arg(d.xMin)
                                    .arg(drawnBase[i])
                                    .arg(d.xMax)));
        }
        // The text read from the page: the same lines as laid out, and the same words in
        // plain text (where the reader may take a letter at a game's edge a block apart).
        QCOMPARE(pdftools::layoutText(written), pdftools::layoutText(drawn));
        const auto plainWords = [](const QString &path) {
            QStringList words =
                pdftools::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                    .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            words.sort();
            return words;
        };
        const QStringList words = plainWords(written);
        QCOMPARE(words.count(QStringLiteral("Norvik")), 4 * count);
        QCOMPARE(words, plainWords(drawn));
    }

    // A maker line that the standard font cannot show sends the cards the drawn way.
    void makerLinesTheStandardFontShows_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<bool>("written");
        QTest::newRow("plain") << QStringLiteral("Norvik  www.norvik.example") << true;
        QTest::newRow("Latin-1") << QStringLiteral("Norvik  www.b\u00fccher.example") << true;
        QTest::newRow("euro and dashes") << QStringLiteral("\u20ac \u2013 \u2014 (x)") << true;
        QTest::newRow("Cyrillic") << QStringLiteral("Norvik  \u043f\u0440.example") << false;
        QTest::newRow("a code without a character") << QStringLiteral("\u0081") << false;
        QTest::newRow("control") << QStringLiteral("a\tb") << false;
    }
    void makerLinesTheStandardFontShows()
    {
        QFETCH(QString, maker);
        QFETCH(bool, written);
        QCOMPARE(GameCardPdf::canWrite(maker), written);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestCardPdf)
#include "tst_cardpdf.moc"
