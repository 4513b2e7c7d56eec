// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// What a teacher gets on paper from real material: long entries in capitals, every
// script, text that copies as it reads, and class sets of copies.
#include "PdfTools.h"
#include "RecordingSurface.h"
#include "printcore/Maker.h"
#include "printcore/PaperChoice.h"
#include "printing/CribPages.h"
#include "printing/GameCardPages.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "printing/PainterSurface.h"
#include "printing/PdfFilePrinter.h"
#include "printing/TextBlockPrinter.h"
#include "printing/TextShaping.h"
#include "printing/TextWidth.h"

#include <QFileInfo>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTransform>
#include <optional>

using namespace quillory;

namespace {

const QString kWideName = QString(15, u'W');
constexpr qint32 kTestNo = 10000;

// The widest entries the editor allows: 39 capitals, W and M being the widest letters.
CribTable wideTable()
{
    const QStringList questions{QString(39, u'W'), QString(39, u'M'),
                                QStringLiteral("WHAT IS THE CAPITAL CITY OF MADAGASCAR?")};
    const QStringList answers{QString(39, u'M'), QString(38, u'W'),
                              QStringLiteral("ANTANANARIVO IS THE CAPITAL MADAGASCAR")};
    CribTable table;
    for (int r = 1; r <= 25; ++r)
        table.append(CribRow{QString::number(r), QString::number(26 - r),
                             questions[r % questions.size()], answers[r % answers.size()],
                             QString::number(26 - r)});
    return table;
}

// A table whose every row holds the given question and answer.
CribTable tableOf(const QStringList &questions, const QStringList &answers)
{
    CribTable table;
    for (int r = 1; r <= 25; ++r)
        table.append(CribRow{QString::number(r), QString::number(r),
                             questions[(r - 1) % questions.size()],
                             answers[(r - 1) % answers.size()], QString::number(r)});
    return table;
}

// The ToUnicode maps of a PDF, uncompressed.
QString textMaps(const QString &path)
{
    const QString qdf =
        pdftools::run(QStringLiteral("qpdf"),
                      {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path,
                       QStringLiteral("-")});
    QStringList maps;
    static const QRegularExpression cmap(QStringLiteral("begincmap.*?endcmap"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = cmap.globalMatch(qdf); it.hasNext();)
        maps.append(it.next().captured(0));
    return maps.join(u'\n');
}

// The corners of every outline MuPDF strokes on the pages, in points from each page's
// top-left corner; empty when MuPDF is not installed.
QList<QList<QPointF>> strokedOutlines(const QString &path)
{
    const QString trace =
        pdftools::run(QStringLiteral("mutool"),
                      {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                       QStringLiteral("trace"), QStringLiteral("-o"), QStringLiteral("-"), path});
    static const QRegularExpression stroke(
        QStringLiteral("<stroke_path[^>]*transform=\"([^\"]*)\"[^>]*>(.*?)</stroke_path>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression point(
        QStringLiteral("<(?:moveto|lineto) x=\"([-\\d.]+)\" y=\"([-\\d.]+)\""));
    QList<QList<QPointF>> outlines;
    for (auto it = stroke.globalMatch(trace); it.hasNext();) {
        const auto m = it.next();
        const QStringList t = m.captured(1).split(u' ');
        if (t.size() != 6)
            continue;
        const QTransform ctm(t[0].toDouble(), t[1].toDouble(), t[2].toDouble(), t[3].toDouble(),
                             t[4].toDouble(), t[5].toDouble());
        QList<QPointF> corners;
        for (auto p = point.globalMatch(m.captured(2)); p.hasNext();) {
            const auto c = p.next();
            if (c.captured(0).startsWith(QStringLiteral("<moveto")) && !corners.isEmpty()) {
                outlines.append(corners);
                corners.clear();
            }
            corners.append(ctm.map(QPointF(c.captured(1).toDouble(), c.captured(2).toDouble())));
        }
        if (!corners.isEmpty())
            outlines.append(corners);
    }
    return outlines;
}

// Whether each of the marks in `runs` is drawn over the letter before it, its ink's middle
// within the letter's ink; the first that is not, or an empty string.
QString markOffItsLetter(const QList<QGlyphRun> &runs, const QList<std::pair<QChar, QChar>> &pairs)
{
    for (const auto &[letter, mark] : pairs) {
        std::optional<QRectF> markInk;
        QList<QRectF> letterInks;
        for (const QGlyphRun &run : runs) {
            const QRawFont font = run.rawFont();
            const quint32 markGlyph = font.glyphIndexesForString(QString(mark)).value(0);
            const quint32 letterGlyph = font.glyphIndexesForString(QString(letter)).value(0);
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
                const quint32 g = run.glyphIndexes()[i];
                const QRectF ink = font.boundingRect(g).translated(run.positions()[i]);
                if (markGlyph != 0 && g == markGlyph)
                    markInk = ink;
                else if (letterGlyph != 0 && g == letterGlyph)
                    letterInks.append(ink);
            }
        }
        if (!markInk) {
            // Drawn as the letter with its mark in one glyph, the font's own.
            const QString composed =
                (QString(letter) + mark).normalized(QString::NormalizationForm_C);
            const bool whole = composed.size() == 1 &&
                               std::any_of(runs.cbegin(), runs.cend(), [&](const QGlyphRun &run) {
                                   const quint32 g =
                                       run.rawFont().glyphIndexesForString(composed).value(0);
                                   return g != 0 && run.glyphIndexes().contains(g);
                               });
            if (whole)
                continue;
            return QStringLiteral("no glyph for U+%1").arg(mark.unicode(), 4, 16);
        }
        const qreal middle = markInk->center().x();
        const bool over = std::any_of(letterInks.cbegin(), letterInks.cend(), [&](const QRectF &r) {
            return r.left() <= middle && middle <= r.right();
        });
        if (!over)
            return QStringLiteral("U+%1 stands off its letter").arg(mark.unicode(), 4, 16);
    }
    return QString();
}

double widthAt(const RecordedCall &c, double size)
{
    QFont font(c.font.isEmpty() ? QStringLiteral("Helvetica") : c.font);
    font.setPointSizeF(size);
    return textWidthInPoints(font, c.text);
}

} // namespace

class TestPrintedPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Through the recording: each overlong entry is drawn alone, on its own baseline, at
    // the largest whole-point size that fits its room, and nothing else changes.
    void overlongEntriesShrinkToTheirRoom_data()
    {
        QTest::addColumn<bool>("teacher");
        QTest::newRow("teacher") << true;
        QTest::newRow("student") << false;
    }
    void overlongEntriesShrinkToTheirRoom()
    {
        QFETCH(bool, teacher);
        const CribTable table = wideTable();
        Recording rec;
        {
            RecordingSurface surface(rec);
            if (teacher)
                drawTeacherCrib(surface, table, kWideName, kTestNo);
            else
                drawStudentCrib(surface, table, kWideName, kTestNo, 1);
        }
        const int firstRow = teacher ? 120 : 110;
        int shrunk = 0;
        for (const RecordedCall &c : rec.texts()) {
            int right = 0;
            double size = 12;
            if (c.y == 30) {
                right = 20 + 500, size = 16; // the title, within its wrap width
            } else if (c.y >= firstRow && c.x == 80) {
                right = 325 - 6; // a question, a small gap before the answer column
            } else if (c.y >= firstRow && c.x == 325) {
                right = 595 - 20; // an answer, inside A4's margin (and so Letter's)
            } else {
                QVERIFY2(c.size == 12 || c.size == 10, qPrintable(c.text));
                continue;
            }
            const double width = widthAt(c, c.size);
            QVERIFY2(c.x + width <= right,
                     qPrintable(QStringLiteral("%1 at %2").arg(c.text).arg(c.size)));
            if (c.size < size) {
                ++shrunk;
                // The largest size that fits: a point more would not.
                QVERIFY2(c.x + widthAt(c, c.size + 1) > right, qPrintable(c.text));
                QVERIFY(c.size >= 6);
            }
        }
        QCOMPARE(shrunk, 1 + 25 + 25); // the title, every question, every answer
        // Row baselines and every other text stay where they were.
        QCOMPARE(rec.texts().size(), teacher ? 3 + 4 + 100 + 1 : 1 + 4 + 100 + 1);
    }

    // Through the PDF itself, on both papers: no question reaches the answer column, no
    // answer or title leaves its room or the page.
    void overlongEntriesStayInTheirRoomOnPaper_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<double>("pageWidth");
        QTest::newRow("A4") << int(QPageSize::A4) << 595.0;
        QTest::newRow("Letter") << int(QPageSize::Letter) << 612.0;
    }
    void overlongEntriesStayInTheirRoomOnPaper()
    {
        QFETCH(int, paper);
        QFETCH(double, pageWidth);
        const CribTable table = wideTable();
        for (const bool teacher : {true, false}) {
            const QString path =
                m_dir.filePath(QStringLiteral("wide-%1-%2.pdf").arg(paper).arg(teacher));
            PdfFilePrinter dialog(path);
            dialog.setPaper(QPageSize::PageSizeId(paper));
            {
                auto s = dialog.open();
                QVERIFY(s);
                if (teacher)
                    drawTeacherCrib(*s, table, kWideName, kTestNo);
                else
                    drawStudentCrib(*s, table, kWideName, kTestNo, 2);
            }
            QVERIFY(dialog.commit());
            QVERIFY(pdftools::checks(path));
            int questions = 0, answers = 0;
            for (const pdftools::Word &w : pdftools::words(path)) {
                QVERIFY2(w.xMax <= pageWidth - 20, qPrintable(w.text));
                if (w.yMax < 40) // the title's line
                    QVERIFY2(w.xMax <= 520.5, qPrintable(w.text));
                if (w.yMin < 100)
                    continue;
                if (qAbs(w.xMin - 80) < 1 || (w.xMin > 80 && w.xMin < 325)) {
                    ++questions;
                    QVERIFY2(w.xMax < 325 - 3,
                             qPrintable(QStringLiteral("%1 ends at %2").arg(w.text).arg(w.xMax)));
                } else if (w.xMin >= 325 && w.text.size() >= 12) {
                    ++answers;
                }
            }
            const int pages = teacher ? 1 : 2;
            QVERIFY(questions >= 25 * pages);
            QVERIFY(answers >= 16 * pages);
        }
    }

    // Chinese, Japanese, Korean, Greek, Arabic and an emoji each print from an embedded
    // font, and the text comes back as written.
    void everyScriptPrints()
    {
        const QStringList questions{
            QStringLiteral("中文的问题"),  QStringLiteral("日本語のしつもん"),
            QStringLiteral("한국어 질문"), QStringLiteral("Ελληνική ερώτηση"),
            QStringLiteral("سؤال عربي"),   QStringLiteral("Smile 😀 now")};
        const QStringList answers{QStringLiteral("Café crème"), QStringLiteral("Привет мир"),
                                  QStringLiteral("שלום עולם")};
        const CribTable table = tableOf(questions, answers);
        QCOMPARE(missingGlyphWarning(QStringLiteral("World"), table), QString());

        const QString path = m_dir.filePath(QStringLiteral("world.pdf"));
        PdfFilePrinter dialog(path);
        {
            auto s = dialog.open();
            drawTeacherCrib(*s, table, QStringLiteral("World"), 3);
        }
        QVERIFY(dialog.commit());
        QVERIFY(pdftools::checks(path));
        const QString fonts = pdftools::run(QStringLiteral("pdffonts"), {path});
        QStringList families;
        for (const QString &line : fonts.split(u'\n').mid(2)) {
            if (line.trimmed().isEmpty())
                continue;
            const QStringList cols = line.simplified().split(u' ');
            QVERIFY2(cols.size() > 5 && cols[cols.size() - 5] == u"yes", qPrintable(line)); // emb
            families.append(cols[0]);
        }
        // A CJK face and one for the other scripts beside the Latin one.
        QVERIFY2(families.size() >= 3, qPrintable(fonts));

        const QString text =
            pdftools::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                .normalized(QString::NormalizationForm_KC); // Arabic comes back in its shaped forms
        for (const QString &want : questions.mid(0, 5) + answers)
            QVERIFY2(text.contains(want), qPrintable(want));
        QVERIFY(text.contains(QStringLiteral("Smile")));
    }

    // One entry a script: each is shaped by a font that can (no box, nothing blank),
    // comes out of an embedded font and reads back as written.
    void eachScriptReadsBack_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Hindi") << QStringLiteral("भारत की राजधानी?") << false;
        QTest::newRow("Hindi conjunct") << QStringLiteral("उत्तर पल्लव") << false;
        QTest::newRow("Bengali") << QStringLiteral("বাংলা ভাষা") << false;
        // Vowel signs drawn before the consonant they follow in the text.
        QTest::newRow("Hindi pre-base vowel") << QStringLiteral("नई दिल्ली") << false;
        QTest::newRow("Hindi pre-base vowel, made bold")
            << QStringLiteral("नई दिल्ली") << true; // drawn twice, read once
        QTest::newRow("Hindi pre-base before conjunct") << QStringLiteral("स्थिति") << false;
        QTest::newRow("Bengali pre-base vowel") << QStringLiteral("দেশ") << false;
        QTest::newRow("Bengali two-part vowel") << QStringLiteral("কোথায়") << false;
        QTest::newRow("Tamil two-part vowel") << QStringLiteral("கொடி தேசம்") << false;
        QTest::newRow("Malayalam pre-base vowel") << QStringLiteral("കേരളം") << false;
        QTest::newRow("Sinhala pre-base vowel") << QStringLiteral("ලෙස ලංකාවේ") << false;
        QTest::newRow("Khmer pre-base vowel") << QStringLiteral("ខ្មែរ") << false;
        QTest::newRow("Tamil") << QStringLiteral("தமிழ்நாடு") << false;
        QTest::newRow("Gujarati") << QStringLiteral("ગુજરાત") << false;
        QTest::newRow("Thai") << QStringLiteral("สวัสดีครับ") << false;
        QTest::newRow("Khmer") << QStringLiteral("ភាសា") << false;
        QTest::newRow("Hebrew") << QStringLiteral("מה בירת ישראל") << false;
        QTest::newRow("Arabic") << QStringLiteral("ما عاصمة مصر") << false;
        QTest::newRow("Chinese") << QStringLiteral("中国的首都是哪里") << false;
        QTest::newRow("emoji") << QStringLiteral("Apple 🍎") << false;
    }
    void eachScriptReadsBack()
    {
        QFETCH(QString, entry);
        QFETCH(bool, bold);
        QFont font(PainterSurface::defaultFontFamily());
        font.setPointSize(12);
        font.setBold(bold);
        const PrintedLine line = shapeForPrint(entry, font, nullptr);
        QCOMPARE(line.missing, QString());
        QVERIFY(!line.runs.isEmpty());

        const QString path = m_dir.filePath(
            QStringLiteral("script-%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag())));
        PdfFilePrinter dialog(path);
        {
            auto s = dialog.open();
            s->setBold(bold);
            s->drawText(entry, 80, 120, 500);
        }
        QVERIFY(dialog.commit());
        QVERIFY(!dialog.finisherRefused());
        QVERIFY(pdftools::checks(path));
        const QString fonts = pdftools::run(QStringLiteral("pdffonts"), {path});
        int faces = 0;
        for (const QString &row : fonts.split(u'\n').mid(2)) {
            if (row.trimmed().isEmpty())
                continue;
            const QStringList cols = row.simplified().split(u' ');
            QVERIFY2(cols.size() > 5 && cols[cols.size() - 5] == u"yes", qPrintable(row)); // emb
            ++faces;
        }
        QVERIFY2(faces >= 1, qPrintable(fonts));
        // Arabic comes back in its shaped forms, a right-to-left line with direction marks.
        QString text =
            pdftools::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                .normalized(QString::NormalizationForm_KC)
                .remove(QRegularExpression(QStringLiteral("[\u200e\u200f\u202a-\u202e]")))
                .trimmed();
        QCOMPARE(text, entry);
    }

    // A Hebrew question reads from the right: its question mark ends the line on the
    // left, and the line still starts where the column does.
    void rightToLeftEntriesStartAtTheirColumn()
    {
        QFont font(PainterSurface::defaultFontFamily());
        font.setPointSize(12);
        const QString entry = QStringLiteral("מה בירת ישראל?");
        const PrintedLine line = shapeForPrint(entry, font, nullptr);
        QVERIFY(!line.runs.isEmpty());
        qreal left = 1e9;
        quint32 leftGlyph = 0;
        QRawFont leftFont;
        for (const QGlyphRun &run : line.runs) {
            for (qsizetype i = 0; i < run.positions().size(); ++i) {
                if (run.positions()[i].x() < left) {
                    left = run.positions()[i].x();
                    leftGlyph = run.glyphIndexes()[i];
                    leftFont = run.rawFont();
                }
            }
        }
        QVERIFY(qAbs(left) < 0.01);
        QCOMPARE(leftFont.glyphIndexesForString(QStringLiteral("?")).value(0), leftGlyph);

        // On paper: the question mark stands left of every Hebrew word, at the column.
        const QString path = m_dir.filePath(QStringLiteral("hebrew.pdf"));
        PdfFilePrinter dialog(path);
        {
            auto s = dialog.open();
            s->drawText(entry, 80, 120, 500);
        }
        QVERIFY(dialog.commit());
        const QList<pdftools::Word> words = pdftools::words(path);
        QVERIFY(!words.isEmpty());
        double leftmost = 1e9;
        for (const pdftools::Word &w : words)
            leftmost = qMin(leftmost, w.xMin);
        QVERIFY2(qAbs(leftmost - 80) < 0.5, qPrintable(QString::number(leftmost)));
        // A left-to-right entry is laid out as before: its first letter at the column.
        QFont same(font);
        const PrintedLine latin = shapeForPrint(QStringLiteral("What? 12"), same, nullptr);
        QCOMPARE(latin.runs.first().positions().first().x(), 0.0);
    }

    // A character no installed font has is named, once, and the rest of the entry still
    // prints and reads back.
    void theRestPrintsAroundAMissingCharacter()
    {
        const QString tibetan = QStringLiteral("ཀ");
        const QString hieroglyph = QString::fromUcs4(U"𓀀");
        const QString entry = QStringLiteral("Ab ") + tibetan + QStringLiteral(" cd ") + hieroglyph;
        QCOMPARE(missingGlyphs({entry, entry}), tibetan + hieroglyph);
        const QString path = m_dir.filePath(QStringLiteral("missing.pdf"));
        PdfFilePrinter dialog(path);
        {
            auto s = dialog.open();
            s->drawText(entry, 80, 120, 500);
        }
        QVERIFY(dialog.commit());
        const QString text =
            pdftools::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
        QCOMPARE(text, QStringLiteral("Ab cd"));
    }

    void charactersNoFontHasAreNamed()
    {
        const QString privateUse = QString::fromUcs4(U"\U0010FFFD");
        const CribTable table =
            tableOf({QStringLiteral("What is ") + privateUse + QStringLiteral("?")},
                    {QStringLiteral("A box")});
        const QString warning = missingGlyphWarning(QStringLiteral("Odd"), table);
        QVERIFY2(warning.contains(QStringLiteral("\"Odd\"")) && warning.contains(privateUse) &&
                     warning.contains(QStringLiteral("U+10FFFD")),
                 qPrintable(warning));
        QCOMPARE(warning.count(privateUse), 1);                             // each character once
        QCOMPARE(missingGlyphs({QStringLiteral("e\u0301 \t")}), QString()); // marks, spaces
    }

    // The answers and the title print too, so a character there alone is warned of.
    void charactersNoFontHasAreFoundEverywhere_data()
    {
        const QString privateUse = QString::fromUcs4(U"\U0010FFFD");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer");
        QTest::newRow("in an answer only")
            << QStringLiteral("Odd") << QStringLiteral("A ") + privateUse + QStringLiteral(" box");
        QTest::newRow("in the test's name only")
            << QStringLiteral("Odd ") + privateUse << QStringLiteral("A box");
    }
    void charactersNoFontHasAreFoundEverywhere()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        const QString privateUse = QString::fromUcs4(U"\U0010FFFD");
        const CribTable table = tableOf({QStringLiteral("What is it?")}, {answer});
        QCOMPARE(missingGlyphWarning(name, table),
                 QStringLiteral("The test \"%1\" has characters that no installed font can "
                                "print; they will be left blank: %2 (U+10FFFD)")
                     .arg(name, privateUse));
    }

    // A mark no font has is named, beside its letter, which printed and is not named.
    void marksNoFontHasAreNamed()
    {
        const QString tibetanAa = QStringLiteral("\u0F71");
        const QString myanmarDotBelow = QStringLiteral("\u1037");
        const QString myanmarTallAa = QStringLiteral("\u102B"); // a spacing mark
        const CribTable table =
            tableOf({QStringLiteral("a") + tibetanAa + QStringLiteral(" o") + myanmarDotBelow},
                    {QStringLiteral("b") + myanmarTallAa});
        QCOMPARE(missingGlyphs({table[0][2], table[0][3]}),
                 tibetanAa + myanmarDotBelow + myanmarTallAa);
        const QString warning = missingGlyphWarning(QStringLiteral("Marks"), table);
        for (const char *shown : {"(U+0F71)", "(U+1037)", "(U+102B)"})
            QVERIFY2(warning.contains(QLatin1String(shown)), qPrintable(warning));
        for (const char *printed : {"(U+0061)", "(U+006F)", "(U+0062)"})
            QVERIFY2(!warning.contains(QLatin1String(printed)), qPrintable(warning));
    }

    // Marks the page's font lacks sit on their letters, in a crib's entries and in the
    // printed help's monospace text alike.
    void marksSitOnTheirLetters()
    {
        const QString text = QStringLiteral("Cafe\u0301 nai\u0308ve");
        const QList<std::pair<QChar, QChar>> pairs{{u'e', QChar(0x0301)}, {u'i', QChar(0x0308)}};
        QFont entry(PainterSurface::defaultFontFamily());
        entry.setPointSize(12);
        const QString onCrib = markOffItsLetter(shapeForPrint(text, entry, nullptr).runs, pairs);
        QVERIFY2(onCrib.isEmpty(), qPrintable(onCrib));

        QTextDocument help;
        help.setPlainText(text);
        TextBlockPrinter block(help, helppages::kBlockWidth);
        QFont body(QStringLiteral("Courier"));
        body.setPointSize(10);
        body.setBold(true);
        block.setFont(body);
        const QTextLayout *lines = block.document().begin().layout();
        QVERIFY(lines->lineCount() == 1);
        const QString inHelp = markOffItsLetter(lines->lineAt(0).glyphRuns(), pairs);
        QVERIFY2(inHelp.isEmpty(), qPrintable(inHelp));
    }

    // Paper smaller than the pages' design takes every page whole, scaled: no word and
    // no box beyond the paper, every row and box there.
    void smallPaperTakesThePagesWhole_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("page");
        for (const char *paper : {"a5", "executive"}) {
            for (const char *page : {"cards", "crib", "help"})
                QTest::addRow("%s, %s", paper, page)
                    << QString::fromLatin1(paper) << QString::fromLatin1(page);
        }
    }
    void smallPaperTakesThePagesWhole()
    {
        QFETCH(QString, paper);
        QFETCH(QString, page);
        const std::optional<Paper> size = paperByName(paper);
        QVERIFY(size);
        const QString path = m_dir.filePath(QStringLiteral("small-%1-%2.pdf").arg(paper, page));
        PdfFilePrinter dialog(path);
        dialog.setPaper(*size);
        {
            auto s = dialog.open();
            if (page == u"cards") {
                Rng rng(5);
                drawGameCards(*s, 1, rng);
            } else if (page == u"crib") {
                drawTeacherCrib(*s, wideTable(), kWideName, kTestNo);
            } else {
                QTextDocument text;
                text.setPlainText(helpTextLines());
                drawHelpPages(*s, text, QStringLiteral("10:00, 1/2/26"));
            }
        }
        QVERIFY(dialog.commit());
        const QList<pdftools::Word> words = pdftools::words(path);
        QVERIFY(!words.isEmpty());
        for (const pdftools::Word &w : words)
            QVERIFY2(w.xMin >= 0 && w.yMin >= 0 && w.xMax <= size->width + 0.5 &&
                         w.yMax <= size->height + 0.5,
                     qPrintable(QStringLiteral("%1 at %2, %3 - %4, %5")
                                    .arg(w.text)
                                    .arg(w.xMin)
                                    .arg(w.yMin)
                                    .arg(w.xMax)
                                    .arg(w.yMax)));
        if (page == u"crib") {
            // The last rows and the maker's line at the foot, which the paper used to cut.
            const QString text = pdftools::layoutText(path);
            for (const QString &row :
                 {QStringLiteral("23"), QStringLiteral("24"), QStringLiteral("25")})
                QVERIFY2(std::any_of(words.cbegin(), words.cend(),
                                     [&](const pdftools::Word &w) { return w.text == row; }),
                         qPrintable(row));
            QVERIFY(text.contains(makerLine().section(u' ', 0, 1)));
        }
        if (page != u"cards")
            return;
        if (!pdftools::hasReader(pdftools::Reader::MuPdf))
            QSKIP("MuPDF (mupdf-tools) is not installed to trace the boxes");
        const QList<QList<QPointF>> boxes = strokedOutlines(path);
        QCOMPARE(boxes.size(), 100);
        for (const QList<QPointF> &box : boxes) {
            for (const QPointF &corner : box)
                QVERIFY2(corner.x() >= 0 && corner.y() >= 0 && corner.x() <= size->width &&
                             corner.y() <= size->height,
                         qPrintable(QStringLiteral("%1, %2").arg(corner.x()).arg(corner.y())));
        }
    }

    // Every kind of page copies and searches with spaces as spaces: the text maps carry
    // no tab.
    void spacesAreSpaces()
    {
        const QString cribs = m_dir.filePath(QStringLiteral("spaces-cribs.pdf"));
        const QString cards = m_dir.filePath(QStringLiteral("spaces-cards.pdf"));
        {
            PdfFilePrinter dialog(cribs);
            {
                auto s = dialog.open();
                drawTeacherCrib(*s,
                                tableOf({QStringLiteral("Who invented the telephone?")},
                                        {QStringLiteral("Alexander Graham Bell")}),
                                QStringLiteral("Inventions"), 2);
            }
            QVERIFY(dialog.commit());
        }
        {
            PdfFilePrinter dialog(cards);
            Rng rng(3);
            {
                auto s = dialog.open();
                drawGameCards(*s, 2, rng);
            }
            QVERIFY(dialog.commit());
        }
        for (const QString &path : {cribs, cards}) {
            const QString maps = textMaps(path);
            QVERIFY(maps.contains(QStringLiteral("<0020>")));
            // No target is a tab: a one-code mapping's or a range's list of targets.
            static const QRegularExpression tab(
                QStringLiteral(R"(<[0-9A-F]{4}> <0009>|\[[^\]]*<0009>)"));
            QVERIFY2(!maps.contains(tab), qPrintable(maps));
            const QString text =
                pdftools::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
            QVERIFY(!text.contains(u'\t'));
        }
        const QString text =
            pdftools::run(QStringLiteral("pdftotext"), {cribs, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Called Number Order:")));
        QVERIFY(text.contains(QStringLiteral("Alexander Graham Bell")));
        QVERIFY(
            pdftools::run(QStringLiteral("pdftotext"), {cards, QStringLiteral("-")})
                .contains(QRegularExpression(QStringLiteral("Norvik +www\\.norvik\\.example"))));
    }

    // The copies of a Student's Crib are one drawn page repeated: every page reads the
    // same, and each further copy costs a page object, not another page of text.
    void copiesRepeatOnePage()
    {
        const CribTable table = tableOf({QStringLiteral("Who invented the telephone?")},
                                        {QStringLiteral("Alexander Graham Bell")});
        auto print = [&](int copies) {
            const QString path = m_dir.filePath(QStringLiteral("copies-%1.pdf").arg(copies));
            PdfFilePrinter dialog(path);
            {
                auto s = dialog.open();
                drawStudentCrib(*s, table, QStringLiteral("Inventions"), 4, copies);
            }
            return dialog.commit() ? path : QString();
        };
        const QString one = print(1);
        const QString many = print(300);
        QVERIFY(!one.isEmpty() && !many.isEmpty());
        QVERIFY(pdftools::checks(many));
        QCOMPARE(pdftools::pageCount(many), 300);
        QVERIFY2(QFileInfo(many).size() < QFileInfo(one).size() + 300 * 40,
                 qPrintable(QString::number(QFileInfo(many).size())));
        const QString first = pdftools::layoutText(many, 1);
        QVERIFY(first.contains(
            QStringLiteral("Student Crib for Test Titled: Inventions, Test Number 4")));
        QCOMPARE(pdftools::layoutText(many, 300), first);
        QCOMPARE(pdftools::layoutText(many, 150), first);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPrintedPages)
#include "tst_printedpages.moc"
