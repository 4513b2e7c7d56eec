// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "CardPdfReader.h"
#include "PdfTools.h"
#include "RecordingSurface.h"
#include "printcore/GameCardPdf.h"
#include "printcore/Maker.h"
#include "printing/GameCardPages.h"
#include "printing/PdfFilePrinter.h"
#include "printing/PdfObjects.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <tuple>

using namespace quillory;

namespace {

// Of the 1240 x 1755 pixels of an A4 page at 150 dots per inch, how many the two ways of
// writing a card may differ in by more than a quarter of the grey scale: the edges that
// Qt's outlines of the same glyphs, set at its rounded advances, leave a little apart
// (about 2,200). A glyph of one character drawn for another's costs some hundreds.
constexpr int kLookAlikePixels = 3000;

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

// The fonts a file's pages use, as pdffonts lists them: each by its name without the six
// letters that mark a subset, and whether it is embedded.
QList<std::pair<QString, bool>> fontsOf(const QString &path)
{
    QList<std::pair<QString, bool>> fonts;
    const QStringList lines = pdftools::run(QStringLiteral("pdffonts"), {path}).split(u'\n');
    static const QRegularExpression subset(QStringLiteral("^[A-Z]{6}\\+"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // name, type (one or two words), encoding, emb, sub, uni, object number, generation
        const QStringList columns = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (columns.size() >= 8)
            fonts.append({QString(columns.first()).remove(subset),
                          columns.at(columns.size() - 5) == u"yes"});
    }
    return fonts;
}

// Words are taken in the order of their places, as a reader's order may follow the order
// they were drawn in.
QList<pdftools::Word> byPlace(QList<pdftools::Word> words)
{
    std::stable_sort(words.begin(), words.end(),
                     [](const pdftools::Word &a, const pdftools::Word &b) {
                         return std::tuple(a.page, qRound(a.yMax), qRound(a.xMin)) <
                                std::tuple(b.page, qRound(b.yMax), qRound(b.xMin));
                     });
    return words;
}

// Each word's baseline. Qt's embedded font and the standard one differ in what a reader
// takes for their ascent, which the letter L of the first game, on its baseline at 90,
// gives for the 30-point texts; the 10-point maker line's is a third of it.
QList<double> baselines(const QList<pdftools::Word> &words)
{
    double ascent = 0;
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
}

// One printed line of the maker line: its words, where it starts and its baseline.
struct MakerLine
{
    QString text;
    double x = 0;
    double baseline = 0;
};

// The maker lines of a file's first page, top to bottom, left to right.
QList<MakerLine> makerLinesOf(const QString &path)
{
    const QList<pdftools::Word> words = byPlace(pdftools::words(path));
    const QList<double> base = baselines(words);
    QList<MakerLine> lines;
    QList<double> ends; // of each line's last word
    for (qsizetype i = 0; i < words.size(); ++i) {
        const pdftools::Word &w = words[i];
        if (w.page != 0 || w.yMax - w.yMin > 20)
            continue; // only the maker line is set smaller than 30 points
        // A word goes on the line that ends a blank or two left of it, on its baseline.
        qsizetype l = 0;
        while (l < lines.size() && !(qAbs(lines[l].baseline - base[i]) < 0.5 && w.xMin > ends[l] &&
                                     w.xMin < ends[l] + 10))
            ++l;
        if (l == lines.size()) {
            lines.append(MakerLine{w.text, w.xMin, base[i]});
            ends.append(w.xMax);
        } else {
            lines[l].text += u' ' + w.text;
            ends[l] = w.xMax;
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const MakerLine &a, const MakerLine &b) {
        return std::tuple(qRound(a.baseline), a.x) < std::tuple(qRound(b.baseline), b.x);
    });
    return lines;
}

// The pen the first boxes of a file are outlined with: its width, line join and line cap
// as the content sets them before its first rectangle (PDF's defaults where it does not).
std::optional<Pen> boxPenOf(const QByteArray &file)
{
    // Four numbers and "re": a rectangle, which a font program's bytes do not spell.
    static const QRegularExpression boxes(QStringLiteral(R"((^|\s)(-?[0-9.]+\s+){4}re\b)"));
    static const QRegularExpression setting(QStringLiteral(R"((\S+)\s+([wjJ])\b)"));
    // Every stream in the file's order, unpacked where it is packed: a content stream
    // never lies inside an object stream.
    for (qsizetype at = file.indexOf("stream"); at >= 0; at = file.indexOf("stream", at)) {
        qsizetype begin = at + 6;
        if (file.mid(begin, 2) == "\r\n")
            begin += 2;
        else if (file.mid(begin, 1) == "\n")
            ++begin;
        const qsizetype end = file.indexOf("endstream", begin);
        if (end < 0)
            return std::nullopt;
        at = end + 9;
        const QByteArrayView raw = QByteArrayView(file).sliced(begin, end - begin);
        const QString content =
            QString::fromLatin1(quillory::pdf::inflate(raw, 1 << 24).value_or(raw.toByteArray()));
        const qsizetype first = content.indexOf(boxes);
        if (first < 0)
            continue;
        Pen pen;
        for (auto it = setting.globalMatch(content.left(first)); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(2) == u"w")
                pen.width = m.captured(1).toDouble();
            else if (m.captured(2) == u"j")
                pen.join = LineJoin(m.captured(1).toInt());
            else
                pen.cap = LineCap(m.captured(1).toInt());
        }
        return pen;
    }
    return std::nullopt;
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

        // Against the drawing calls: the same marks in the same order, to 0.01 point, the
        // boxes in the same pen.
        Recording rec;
        {
            RecordingSurface surface(rec);
            Rng rng(seed);
            drawGameCards(surface, count, rng);
        }
        const QList<cardpdf::Mark> want = cardpdf::marksOf(rec);
        const cardpdf::Pages got = cardpdf::read(readAll(written));
        // One font on both: the face Qt draws Helvetica in, embedded in each.
        const QList<std::pair<QString, bool>> fonts = fontsOf(written);
        QCOMPARE(fonts, fontsOf(drawn));
        QCOMPARE(fonts.size(), 1);
        QVERIFY(fonts.constFirst().second);
        const QString face = fonts.constFirst().first;
        QVERIFY2(got.error.isEmpty(), qPrintable(got.error));
        QCOMPARE(got.pageCount, count);
        QCOMPARE(got.marks.size(), want.size());
        QCOMPARE(want.size(), qsizetype(224) * count);
        for (qsizetype i = 0; i < want.size(); ++i) {
            const cardpdf::Mark &w = want[i];
            const cardpdf::Mark &g = got.marks[i];
            const bool same = w.box == g.box && w.text == g.text &&
                              (w.box || g.font.endsWith(u'+' + face)) && w.size == g.size &&
                              w.page == g.page && qAbs(w.x - g.x) < 0.01 &&
                              qAbs(w.y - g.y) < 0.01 && qAbs(w.width - g.width) < 0.01 &&
                              qAbs(w.height - g.height) < 0.01 && w.pen == g.pen;
            QVERIFY2(same, qPrintable(cardpdf::describe(g) + QStringLiteral(" where drawn ") +
                                      cardpdf::describe(w)));
        }

        // Against Qt's PDF of the same cards: the same words, each text starting at the same
        // place. The two fonts differ only in what a reader takes for their ascent, which
        // the letter L on its baseline gives, and in Qt's advances, rounded to 1/64 point,
        // which a word's end and a word after the first of its text add up (the maker
        // line's address starts 0.05 and ends 0.15 point apart).
        const QStringList makerWords = makerLine().split(u' ', Qt::SkipEmptyParts);
        const QList<pdftools::Word> fromWritten = byPlace(pdftools::words(written));
        const QList<pdftools::Word> fromDrawn = byPlace(pdftools::words(drawn));
        QCOMPARE(fromWritten.size(), fromDrawn.size());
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

    // Whatever web address a build prints, both ways print the maker line in the same lines
    // at the same places (a long one broken between its words, never within one, at the
    // design's width) and outline the boxes with the same pen.
    void writersAgreeOnMakerLinesAndPen_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("lines"); // above each game
        QTest::newRow("the build's") << kMakerWebAddress << QStringList{makerLine()};
        // As long as fits beside the right-hand games on A4, too long for one line with
        // the short name.
        const QString dots =
            QStringLiteral("www.printable.classroom.games.for.teachers.at.their.desks.it");
        const QString hyphens =
            QStringLiteral("www.printable-classroom-games-for-teachers-at-their-desks.it");
        QTest::newRow("60 characters") << dots << QStringList{QStringLiteral("Norvik"), dots};
        QTest::newRow("60 characters, hyphens")
            << hyphens << QStringList{QStringLiteral("Norvik"), hyphens};
    }
    void writersAgreeOnMakerLinesAndPen()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, lines);
        const QString before = setMakerWebAddressForTesting(address);
        const auto restore = qScopeGuard([&] { setMakerWebAddressForTesting(before); });
        const QString tag =
            QString::fromLatin1(QTest::currentDataTag())
                .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"));
        const QString written = m_dir.filePath(tag + QStringLiteral("-maker-written.pdf"));
        const QString drawn = m_dir.filePath(tag + QStringLiteral("-maker-drawn.pdf"));
        QVERIFY(printCards(written, QPageSize::A4, 1, 7, false));
        QVERIFY(printCards(drawn, QPageSize::A4, 1, 7, true));

        // The same lines at the same places on both pages, to 0.01 point.
        const QList<MakerLine> fromWritten = makerLinesOf(written);
        const QList<MakerLine> fromDrawn = makerLinesOf(drawn);
        const auto describe = [](const QList<MakerLine> &lines) {
            QStringList out;
            for (const MakerLine &l : lines)
                out.append(QStringLiteral("'%1' at %2,%3").arg(l.text).arg(l.x).arg(l.baseline));
            return out.join(QStringLiteral("; "));
        };
        const auto same = [](const QList<MakerLine> &a, const QList<MakerLine> &b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                              [](const MakerLine &x, const MakerLine &y) {
                                  return x.text == y.text && qAbs(x.x - y.x) < 0.01 &&
                                         qAbs(x.baseline - y.baseline) < 0.01;
                              });
        };
        QVERIFY2(same(fromWritten, fromDrawn),
                 qPrintable(QStringLiteral("written: ") + describe(fromWritten) +
                            QStringLiteral("\n   drawn: ") + describe(fromDrawn)));
        // And they are the given lines above each game, from the maker line's place down,
        // 14 points apart.
        QList<MakerLine> want;
        for (const int top : {55, 403}) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                for (const int left : {20, 318})
                    want.append(MakerLine{lines[i].split(u' ', Qt::SkipEmptyParts).join(u' '),
                                          double(left), double(top + 14 * i)});
            }
        }
        QVERIFY2(same(fromDrawn, want),
                 qPrintable(QStringLiteral("drawn: ") + describe(fromDrawn) +
                            QStringLiteral("\n   designed: ") + describe(want)));

        // The boxes' pen: 1.01 points wide, mitred corners, square ends, on both.
        const std::optional<Pen> writtenPen = boxPenOf(readAll(written));
        const std::optional<Pen> drawnPen = boxPenOf(readAll(drawn));
        QVERIFY(writtenPen && drawnPen);
        for (const Pen &pen : {*writtenPen, *drawnPen}) {
            QCOMPARE(pen.width, 1.01);
            QCOMPARE(pen.join, LineJoin::Miter);
            QCOMPARE(pen.cap, LineCap::Square);
        }
    }

    // Both ways give the same page to the eye: rendered at 150 dots per inch, the written
    // card and the drawn one differ only at the edges of their glyphs.
    void writtenAndDrawnLookAlike()
    {
        const QString written = m_dir.filePath(QStringLiteral("look-written.pdf"));
        const QString drawn = m_dir.filePath(QStringLiteral("look-drawn.pdf"));
        QVERIFY(printCards(written, QPageSize::A4, 1, 11, false));
        QVERIFY(printCards(drawn, QPageSize::A4, 1, 11, true));
        const auto render = [&](const QString &path) {
            const QString stem = path.chopped(4);
            pdftools::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                           QStringLiteral("-singlefile"), path, stem});
            return QImage(stem + QStringLiteral(".pgm"));
        };
        const QImage a = render(written);
        const QImage b = render(drawn);
        QVERIFY(!a.isNull() && a.size() == b.size());
        int differ = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                differ += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
        }
        QVERIFY2(differ < kLookAlikePixels, qPrintable(QString::number(differ)));
    }

    // Without Nimbus Sans on the system the cards name the standard Helvetica, which every
    // reader has, and read the same.
    void withoutTheFaceTheStandardFont()
    {
        const QString withFont = m_dir.filePath(QStringLiteral("with-font.pdf"));
        const QString without = m_dir.filePath(QStringLiteral("without-font.pdf"));
        QVERIFY(printCards(withFont, QPageSize::A4, 2, 5, false));
        {
            const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
            const QByteArray home = qgetenv("XDG_DATA_HOME");
            const auto restore = qScopeGuard([&] {
                qputenv("XDG_DATA_DIRS", dirs);
                qputenv("XDG_DATA_HOME", home);
            });
            qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("no-fonts")).toLocal8Bit());
            qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("no-fonts")).toLocal8Bit());
            QVERIFY(printCards(without, QPageSize::A4, 2, 5, false));
        }
        QVERIFY(pdftools::checks(without));
        QCOMPARE(fontsOf(without),
                 (QList<std::pair<QString, bool>>{{QStringLiteral("Helvetica"), false}}));
        QCOMPARE(pdftools::layoutText(without), pdftools::layoutText(withFont));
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
