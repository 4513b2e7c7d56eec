// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "PdfTools.h"
#include "library/DefaultTest.h"
#include "library/Module1.h"
#include "printing/CribShuffle.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "printing/PdfFilePrinter.h"
#include "printing/PdfFinisher.h"
#include "printing/PdfObjects.h"
#include "printing/PdfPairPrinter.h"
#include "printing/PrintRoutines.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <array>
#include <malloc.h>

using namespace quillory;

namespace {

// A PDF as Qt's writer lays one out: object n is objects[n - 1], a classic
// cross-reference table, and `trailer` inside the trailer's dictionary.
QByteArray makePdf(const QList<QByteArray> &objects,
                   const QByteArray &trailer = "/Root 1 0 R /Info 2 0 R")
{
    // The second line is a comment of high bytes, as PDF writers put there to mark the file
    // binary.
    QByteArray out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    // Byte offsets where each object starts, needed for the cross-reference table.
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        // Objects are numbered from 1, all of generation 0.
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // One subsection from object 0; entry 0 is the free list's head, so there is one more entry
    // than objects.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // Size counts entry 0 as well; startxref gives the offset of the "xref" keyword.
    out += "trailer\n<<\n/Size " + QByteArray::number(objects.size() + 1) + "\n" + trailer +
           "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// A stream with its length written directly in its dictionary.
QByteArray stream(const QByteArray &dict, const QByteArray &data)
{
    return "<<\n" + dict + "\n/Length " + QByteArray::number(data.size()) + "\n>>\nstream\n" +
           data + "\nendstream";
}

// A stream whose length is object `lengthObject`, as Qt writes its pages.
QByteArray streamWithLength(const QByteArray &data, int lengthObject)
{
    // Both streams and the length object must be in `objects`, so the length is read through a
    // reference.
    return "<<\n/Length " + QByteArray::number(lengthObject) + " 0 R\n>>\nstream\n" + data +
           "\nendstream";
}

// Every page has object 3 as its parent and an A4 media box.
QByteArray page(int contents, int resources)
{
    return "<<\n/Type /Page\n/Parent 3 0 R\n/Contents " + QByteArray::number(contents) +
           " 0 R\n/Resources " + QByteArray::number(resources) +
           " 0 R\n/MediaBox [0 0 595 842]\n>>";
}

// Objects 1 to 3 of every fixture: catalog, information, page tree over `kids`.
QList<QByteArray> head(const QList<int> &kids, const QByteArray &title = "(Cards)")
{
    // The kids as a list of references, one per line.
    QByteArray list;
    for (const int k : kids)
        list += QByteArray::number(k) + " 0 R\n";
    // Catalog pointing to object 3, information holding `title`, and a page tree whose Count is
    // the number of kids.
    return {"<<\n/Type /Catalog\n/Pages 3 0 R\n>>", "<<\n/Title " + title + "\n>>",
            "<<\n/Type /Pages\n/Kids \n[\n" + list + "]\n/Count " +
                QByteArray::number(kids.size()) + "\n>>"};
}

// Four bytes that, appended to `data`, give it the CRC-32 `wanted`.
QByteArray forgeChecksum(const QByteArray &data, uint32_t wanted)
{
    // Builds the standard reflected CRC-32 byte table; byTop maps each entry's top byte back to
    // its index, which works because the 256 entries' top bytes are all different.
    std::array<uint32_t, 256> table{};
    std::array<uint8_t, 256> byTop{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
        byTop[c >> 24] = uint8_t(i);
    }
    std::array<uint8_t, 4> index{};
    // Working back from the wanted value, with its final inversion undone, the top byte at each
    // step names the table entry that produced it; four steps give the four table indices.
    uint32_t reg = wanted ^ 0xffffffffu;
    for (int k = 3; k >= 0; --k) {
        index[size_t(k)] = byTop[reg >> 24];
        reg = (reg ^ table[index[size_t(k)]]) << 8;
    }
    // Running forward from the checksum of `data`, each appended byte is chosen so the register's
    // low byte combined with it selects the index found above, landing the register on the wanted
    // value.
    reg = pdf::checksum(data) ^ 0xffffffffu;
    QByteArray out;
    for (const uint8_t i : index) {
        out.append(char((reg ^ i) & 0xff));
        reg = (reg >> 8) ^ table[i];
    }
    return out;
}

// The finished document as qpdf reads it back: its objects by "N 0 R", its trailer,
// stream data decoded.
struct ReadBack
{
    // Objects as qpdf names them, "obj:N G R", with the trailer read apart.
    QJsonObject objects;
    QJsonObject trailer;

    // A stream's dictionary, or the value of any other object, so callers need not tell the two
    // apart.
    QJsonObject dict(const QString &ref) const
    {
        const QJsonObject o = objects.value("obj:" + ref).toObject();
        return o.contains("stream") ? o["stream"].toObject()["dict"].toObject()
                                    : o["value"].toObject();
    }
    // With inline stream data qpdf gives each stream's decoded bytes as base64.
    QByteArray data(const QString &ref) const
    {
        return QByteArray::fromBase64(objects.value("obj:" + ref)
                                          .toObject()["stream"]
                                          .toObject()["data"]
                                          .toString()
                                          .toLatin1());
    }
    QJsonObject root() const { return dict(trailer["/Root"].toString()); }
    // The page references in the root page tree's order.
    QStringList kids() const
    {
        QStringList out;
        for (const QJsonValue &k : dict(root()["/Pages"].toString())["/Kids"].toArray())
            out.append(k.toString());
        return out;
    }
    // Streams of the document's own, not the file's object and cross-reference streams.
    int streams() const
    {
        // Each object adds 1 when it is a stream other than an object stream or cross-reference
        // stream, 0 otherwise.
        int n = 0;
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            const QString type =
                it.value().toObject()["stream"].toObject()["dict"].toObject()["/Type"].toString();
            n += it.value().toObject().contains("stream") && type != "/ObjStm" && type != "/XRef";
        }
        return n;
    }
};

} // namespace

// Feeds finishPdf hand-built and Qt-written PDFs, then reads the result back through qpdf's JSON
// to see which objects were merged, which references moved and what text and glyph maps became.
class TestPdfFinisher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void keepsOneCopyOfEachObjectAndRedirectsEveryReference()
    {
        // Two identical pages over identical content streams (with lengths of their own)
        // and resources that are identical once their fonts are; a third page's font
        // differs, so its resources must stay apart. Strings that look like references
        // must be left as they are.
        const QByteArray content = "BT /F1 12 Tf (5 0 R) Tj ET";
        // An escaped title holding "9 0 R" between escaped brackets, to test that strings are read
        // by their escapes.
        QList<QByteArray> objects = head({4, 5, 6}, "(x \\) 9 0 R \\\\\\( \\(y\\))");
        // Streams 7 and 8 are equal though their lengths sit in different objects (9, 16); fonts
        // 13 and 14 are equal, which makes resources 10 and 11 equal; resources 12 point to
        // Courier and must stay apart.
        objects << page(7, 10) << page(8, 11) << page(7, 12)                     // 4, 5, 6
                << streamWithLength(content, 9) << streamWithLength(content, 16) // 7, 8
                << QByteArray::number(content.size())                            // 9
                << "<< /Font << /F1 13 0 R >> >>"                                // 10
                << "<< /Font << /F1 14 0 R >> >>"                                // 11
                << "<< /Font << /F1 15 0 R >> >>"                                // 12
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Note <3920302052> >>"
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Note <3920302052> >>"
                << "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>" // 15
                << QByteArray::number(content.size());                    // 16
        // finishPdf gives no value when it cannot finish a file.
        const std::optional<QByteArray> out = finishPdf(makePdf(objects));
        QVERIFY(out);
        const ReadBack doc = read(*out);

        const QStringList kids = doc.kids();
        QCOMPARE(kids.size(), 3);
        // Three distinct pages: equal pages stay separate objects.
        QCOMPARE(kids.toList().size(), QSet<QString>(kids.begin(), kids.end()).size());
        const QJsonObject p0 = doc.dict(kids[0]), p1 = doc.dict(kids[1]), p2 = doc.dict(kids[2]);
        QCOMPARE(p1["/Contents"], p0["/Contents"]);
        QCOMPARE(p2["/Contents"], p0["/Contents"]);
        QCOMPARE(p1["/Resources"], p0["/Resources"]);
        QVERIFY(p2["/Resources"] != p0["/Resources"]);
        // The two equal content streams became one.
        QCOMPARE(doc.streams(), 1);
        QCOMPARE(doc.data(p0["/Contents"].toString()), content);
        const auto fontOf = [&](const QJsonObject &p) {
            return doc.dict(p["/Resources"].toString())["/Font"].toObject()["/F1"].toString();
        };
        QCOMPARE(doc.dict(fontOf(p0))["/BaseFont"].toString(), "/Helvetica");
        // The hex string that reads like a reference is still a string after the fonts were
        // merged.
        QCOMPARE(doc.dict(fontOf(p0))["/Note"].toString(), "u:9 0 R");
        QCOMPARE(doc.dict(fontOf(p2))["/BaseFont"].toString(), "/Courier");
        // Every page names the one tree, whatever was merged around it.
        for (const QJsonObject &p : {p0, p1, p2})
            QCOMPARE(p["/Parent"].toString(), doc.root()["/Pages"].toString());
        // The title comes back the same apart from qpdf undoing its escapes.
        QCOMPARE(doc.dict(doc.trailer["/Info"].toString())["/Title"].toString(),
                 "u:x ) 9 0 R \\( (y)");
    }

    void streamsOfOneChecksumAreComparedInFull()
    {
        const QByteArray a = "BT (a) Tj ET 1234";
        // Both are 17 bytes: 12 of text, a space, and four forged bytes that give b the same
        // CRC-32 as a.
        const QByteArray b =
            "BT (b) Tj ET" + QByteArray(" ") + forgeChecksum("BT (b) Tj ET ", pdf::checksum(a));
        QCOMPARE(b.size(), a.size());
        QCOMPARE(pdf::checksum(b), pdf::checksum(a));
        QList<QByteArray> objects = head({4, 5});
        // Both pages share resources 8; only their contents differ.
        objects << page(6, 8) << page(7, 8) << stream("", a) << stream("", b) << "<< >>";
        const std::optional<QByteArray> out = finishPdf(makePdf(objects));
        QVERIFY(out);
        const ReadBack doc = read(*out);
        const QStringList kids = doc.kids();
        // Each page keeps its own stream, so equal checksums alone did not merge them.
        QCOMPARE(doc.data(doc.dict(kids[0])["/Contents"].toString()), a);
        QCOMPARE(doc.data(doc.dict(kids[1])["/Contents"].toString()), b);
    }

    void pagesAreNeverMerged()
    {
        // Identical in every byte, references included.
        QList<QByteArray> objects = head({4, 5});
        // Pages 4 and 5 are the same bytes, references and all.
        objects << page(6, 7) << page(6, 7) << stream("", "BT ET") << "<< >>";
        const std::optional<QByteArray> out = finishPdf(makePdf(objects));
        QVERIFY(out);
        const QStringList kids = read(*out).kids();
        QCOMPARE(kids.size(), 2);
        QVERIFY(kids[0] != kids[1]);
        // The page count is read from the saved file by an outside tool.
        QCOMPARE(pdftools::pageCount(save(*out)), 2);
    }

    void mapsTheTabOfTheSpaceGlyphToASpace_data()
    {
        // Only a single code's target of 0009 becomes 0020, whether in bfchar, a one-code bfrange
        // or a list of targets; code 0009 as a source, a range of several codes whose targets
        // count up from its start, and entries outside bf sections are kept.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("mended");
        QTest::newRow("one glyph") << QByteArray("1 beginbfchar\n<0003> <0009>\nendbfchar\n")
                                   << QByteArray("1 beginbfchar\n<0003> <0020>\nendbfchar\n");
        QTest::newRow("glyph 9 itself") << QByteArray("1 beginbfchar\n<0009> <0041>\nendbfchar\n")
                                        << QByteArray("1 beginbfchar\n<0009> <0041>\nendbfchar\n");
        QTest::newRow("range of one code")
            << QByteArray("1 beginbfrange\n<0005> <0005> <0009>\nendbfrange\n")
            << QByteArray("1 beginbfrange\n<0005> <0005> <0020>\nendbfrange\n");
        QTest::newRow("longer range")
            << QByteArray("1 beginbfrange\n<0006> <0008> <0009>\nendbfrange\n")
            << QByteArray("1 beginbfrange\n<0006> <0008> <0009>\nendbfrange\n");
        QTest::newRow("range of targets")
            << QByteArray("1 beginbfrange\n<0001> <0003> [<0041> <0009> <0042>]\nendbfrange\n")
            << QByteArray("1 beginbfrange\n<0001> <0003> [<0041> <0020> <0042>]\nendbfrange\n");
        QTest::newRow("outside a section")
            << QByteArray("1 begincodespacerange\n<0000> <0009>\nendcodespacerange\n")
            << QByteArray("1 begincodespacerange\n<0000> <0009>\nendcodespacerange\n");
    }

    void mapsTheTabOfTheSpaceGlyphToASpace()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, mended);
        // The same section wrapped into a map, used twice below.
        const QByteArray cmap = "/CIDInit /ProcSet findresource begin\n" + section + "end\n";
        // One map as Qt writes it (plain), one compressed.
        QList<QByteArray> objects = head({4});
        // F1's map is plain, F2's is deflated; the packed one carries a trailing "%" that the
        // check below expects kept at its end.
        objects << page(5, 6) << stream("", "BT ET") << "<< /Font << /F1 7 0 R /F2 8 0 R >> >>"
                << "<< /Type /Font /Subtype /Type0 /BaseFont /A /ToUnicode 9 0 R >>"
                << "<< /Type /Font /Subtype /Type0 /BaseFont /B /ToUnicode 10 0 R >>"
                << stream("", cmap) << stream("/Filter /FlateDecode", pdf::deflate(cmap + "%"));
        const std::optional<QByteArray> out = finishPdf(makePdf(objects));
        QVERIFY(out);
        const ReadBack doc = read(*out);
        const QJsonObject fonts =
            doc.dict(doc.dict(doc.kids()[0])["/Resources"].toString())["/Font"].toObject();
        const QString plain = doc.dict(fonts["/F1"].toString())["/ToUnicode"].toString();
        const QString packed = doc.dict(fonts["/F2"].toString())["/ToUnicode"].toString();
        const QByteArray expected = "/CIDInit /ProcSet findresource begin\n" + mended + "end\n";
        // qpdf hands back decoded data, so both maps compare as text.
        QCOMPARE(doc.data(plain), expected);
        QCOMPARE(doc.data(packed), expected + "%");
    }

    // A row of glyphs drawn in another order than its text's, in a text object of its own,
    // is marked with the text it reads as; nothing else is.
    void marksTheRowsDrawnOutOfOrder_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("matched"); // the fonts as drawn match the file's
        QTest::addColumn<bool>("marked");
        // Two glyphs, codes 1 and 2, placed one after the other in one row.
        const QByteArray row = "80 -120 Td <0001> Tj\n3 0 Td <0002> Tj\n";
        // The text matrix flips y, as Qt's pages do.
        const QByteArray tf = "/F1 12 Tf 1 0 0 -1 0 0 Tm\n";
        QTest::newRow("its own text") << QByteArray("BT\n" + tf + row + "ET\n") << true << true;
        // The row is drawn again inside an empty ActualText span; only the first drawing is to be
        // marked.
        QTest::newRow("made bold, drawn twice")
            << QByteArray("BT\n" + tf + row + "1 0 0 -1 0 0 Tm\n/Span << /ActualText () >> BDC\n" +
                          row + "EMC\nET\n")
            << true << true;
        // Code 3 before the row in the same text object makes the row part of longer text, which
        // is left unmarked.
        QTest::newRow("inside a longer text")
            << QByteArray("BT\n" + tf + "70 -120 Td <0003> Tj\n" + row + "ET\n") << true << false;
        // F2 has the plain FontText with no reordering, so nothing is marked.
        QTest::newRow("in another font")
            << QByteArray("BT\n/F2 12 Tf 1 0 0 -1 0 0 Tm\n" + row + "ET\n") << true << false;
        // With one FontText for two fonts the fonts are not matched up, and nothing is marked.
        QTest::newRow("fonts not matched up")
            << QByteArray("BT\n" + tf + row + "ET\n") << false << false;
    }
    void marksTheRowsDrawnOutOfOrder()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, matched);
        QFETCH(bool, marked);
        // Both fonts use the same map: codes 1 to 3 to one character each.
        const QByteArray cmap = "/CIDInit /ProcSet findresource begin\n1 begincodespacerange\n"
                                "<0000> <FFFF>\nendcodespacerange\n3 beginbfchar\n<0001> <093F>\n"
                                "<0002> <0926>\n<0003> <0928>\nendbfchar\nendcmap\nend\n";
        QList<QByteArray> objects = head({4});
        objects << page(5, 6) << stream("/Filter /FlateDecode", pdf::deflate(text))
                << "<< /Font << /F1 7 0 R /F2 8 0 R >> >>"
                << "<< /Type /Font /Subtype /Type0 /BaseFont /A /ToUnicode 9 0 R >>"
                << "<< /Type /Font /Subtype /Type0 /BaseFont /B /ToUnicode 10 0 R >>"
                << stream("", cmap) << stream("", cmap);
        // "दि" drawn as its vowel sign, then its consonant.
        FontText reordered{{QStringLiteral("ि"), QStringLiteral("द"), QStringLiteral("न")},
                           {{{1, 2}, QStringLiteral("दि")}},
                           {}};
        // Same glyphs as `reordered`, with no reordered text and no split texts.
        FontText plain{reordered.glyphs, {}, {}};
        QList<FontText> fonts{reordered, plain};
        if (!matched)
            fonts.removeLast();
        // No page repeats; the FontText list follows the order of the file's fonts.
        const std::optional<QByteArray> out = finishPdf(makePdf(objects), {}, fonts);
        QVERIFY(out);
        const ReadBack doc = read(*out);
        const QByteArray content = doc.data(doc.dict(doc.kids()[0])["/Contents"].toString());
        QByteArray expected = text;
        if (marked) {
            const QByteArray row = "80 -120 Td <0001> Tj\n3 0 Td <0002> Tj\n";
            // Only the row's first occurrence is wrapped in the span.
            expected.replace(expected.indexOf(row), row.size(),
                             "/Span <</ActualText <FEFF0926093F>>> BDC\n" + row + "EMC\n");
        }
        QCOMPARE(content, expected);
    }

    // A glyph drawn for other text than its code maps back to gets a code of its own that
    // draws the same glyph: a vowel sign drawn before its consonant, dealt the consonant;
    // an emoji with its joiner, whose joiner goes on a code drawn invisibly and unspaced.
    void givesGlyphsDrawnForOtherTextCodesOfTheirOwn()
    {
        const QByteArray row = "80 -120 Td <0001> Tj\n3 0 Td <0002> Tj\n";
        const QByteArray emoji = "90 -120 Td <0003> Tj\n";
        const QByteArray tf = "/F1 12 Tf 1 0 0 -1 0 0 Tm\n";
        // The row and the emoji sit in two text objects of their own.
        const QByteArray text = "BT\n" + tf + row + "ET\nBT\n" + tf + emoji + "ET\n";
        // Code 3 maps to the emoji and its joiner together.
        const QByteArray cmap = "/CIDInit /ProcSet findresource begin\n1 begincodespacerange\n"
                                "<0000> <FFFF>\nendcodespacerange\n3 beginbfchar\n<0001> <093F>\n"
                                "<0002> <0926>\n<0003> <D83DDC68200D>\nendbfchar\nendcmap\nend\n";
        QList<QByteArray> objects = head({4});
        // A Type0 font over an identity CIDFont, whose widths give CIDs 0 to 3 widths of 500 to
        // 800.
        objects << page(5, 6) << stream("/Filter /FlateDecode", pdf::deflate(text))
                << "<< /Font << /F1 7 0 R >> >>"
                << "<< /Type /Font /Subtype /Type0 /BaseFont /A /Encoding /Identity-H "
                   "/DescendantFonts [8 0 R] /ToUnicode 9 0 R >>"
                << "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /A /CIDToGIDMap /Identity "
                   "/W [0 [500 600 700 800]] >>"
                << stream("", cmap);
        // "दि" drawn as its vowel sign, then its consonant.
        const FontText drawn{
            {QStringLiteral("ि"), QStringLiteral("द"), QStringLiteral("\U0001F468\u200D")},
            {{{1, 2}, QStringLiteral("दि")}},
            {{{1, 2}, {QStringLiteral("द"), QStringLiteral("ि")}}}};
        // The third member gives the texts each glyph of a reordered pair stands for, so each gets
        // a code of its own.
        const std::optional<QByteArray> out = finishPdf(makePdf(objects), {}, {drawn});
        QVERIFY(out);
        const ReadBack doc = read(*out);
        const QJsonObject fonts =
            doc.dict(doc.dict(doc.kids()[0])["/Resources"].toString())["/Font"].toObject();
        const QJsonObject font = doc.dict(fonts["/F1"].toString());
        // The font's own codes stop at 3: 4 and 5 are the row's, 6 the emoji's, 7 its joiner.
        QCOMPARE(doc.data(doc.dict(doc.kids()[0])["/Contents"].toString()),
                 "BT\n" + tf + "/Span <</ActualText <FEFF0926093F>>> BDC\n" +
                     "80 -120 Td <0004> Tj\n3 0 Td <0005> Tj\nEMC\nET\nBT\n" + tf +
                     "90 -120 Td <0006> Tj\n3 Tr 1 Tz <0007> Tj 100 Tz 0 Tr\nET\n");
        // The new codes 4 to 7 are added to the font's map as single entries.
        const QByteArray map = doc.data(font["/ToUnicode"].toString());
        QVERIFY2(map.contains("4 beginbfchar\n<0004> <0926>\n<0005> <093F>\n<0006> <D83DDC68>\n"
                              "<0007> <200D>\nendbfchar\nendcmap"),
                 map.constData());
        // The descendant font must know the new codes: its glyph map and widths are rewritten.
        const QJsonObject cid = doc.dict(font["/DescendantFonts"].toArray()[0].toString());
        QCOMPARE(doc.data(cid["/CIDToGIDMap"].toString()),
                 QByteArray::fromHex("0000000100020003000100020003"
                                     "0003"));
        // The new codes 4 to 6 take the widths of the glyphs they draw (600, 700, 800) and the
        // joiner's code takes 0, so it adds no space.
        QCOMPARE(QJsonDocument(cid["/W"].toArray()).toJson(QJsonDocument::Compact),
                 QByteArray("[0,[500,600,700,800],4,[600,700,800,0]]"));
        QVERIFY(pdftools::checks(save(*out)));
    }

    void repeatsAPageOverItsOneContentStream()
    {
        // Three pages over contents a, b and c, sharing resources 10.
        QList<QByteArray> objects = head({4, 5, 6});
        objects << page(7, 10) << page(8, 10) << page(9, 10) << stream("", "BT (a) Tj ET")
                << stream("", "BT (b) Tj ET") << stream("", "BT (c) Tj ET") << "<< >>";
        const QByteArray pdf = makePdf(objects);
        // Each pair is a page and its number of copies: page 1 three times, pages 2 and 0 once;
        // page 7 does not exist and is skipped, so 3 pages become 5.
        const std::optional<QByteArray> out =
            finishPdf(pdf, {{1, 3}, {2, 1}, {0, 1}, {7, 4}}); // the last names no page
        QVERIFY(out);
        const ReadBack doc = read(*out);
        const QStringList kids = doc.kids();
        // The tree's Count follows the new kids: 5.
        QCOMPARE(kids.size(), 5);
        QCOMPARE(doc.dict(doc.root()["/Pages"].toString())["/Count"].toInt(), 5);
        // Every copy is a page object of its own.
        QCOMPARE(QSet<QString>(kids.begin(), kids.end()).size(), 5);
        QStringList drawn;
        for (const QString &k : kids) {
            QCOMPARE(doc.dict(k)["/Type"].toString(), "/Page");
            QCOMPARE(doc.dict(k)["/Parent"].toString(), doc.root()["/Pages"].toString());
            drawn.append(QString::fromLatin1(doc.data(doc.dict(k)["/Contents"].toString())));
        }
        QCOMPARE(drawn, QStringList({"BT (a) Tj ET", "BT (b) Tj ET", "BT (b) Tj ET", "BT (b) Tj ET",
                                     "BT (c) Tj ET"}));
        // The copies of page 1 share its one content stream, so three streams remain.
        QCOMPARE(doc.dict(kids[2])["/Contents"], doc.dict(kids[1])["/Contents"]);
        QCOMPARE(doc.streams(), 3);
        QVERIFY(pdftools::checks(save(*out)));

        // A tree of trees is not ours to repeat.
        QList<QByteArray> nested = head({4});
        // Object 4 is a second page tree between the root and the page.
        nested << "<< /Type /Pages /Parent 3 0 R /Kids [5 0 R] /Count 1 >>" << page(6, 7)
               << stream("", "BT ET") << "<< >>";
        // The page's parent becomes the inner tree, so the nesting is consistent.
        nested[4].replace("/Parent 3 0 R", "/Parent 4 0 R");
        QVERIFY(finishPdf(makePdf(nested)));
        // Without repeats the nested tree is finished; asked to repeat a page of it, finishPdf
        // refuses.
        QVERIFY(!finishPdf(makePdf(nested), {{0, 2}}));
    }

    // Every kind of page, as Qt's own writer makes it, is finished: a Qt whose writer
    // changes shape fails here instead of in a teacher's print run. (Cards go to a PDF
    // by their own writer; their row checks that they still do.)
    void finishesEveryPageKindQtWrites_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pages");
        QTest::newRow("game cards") << "cards" << 3;
        QTest::newRow("teacher's crib") << "teacher" << 1;
        QTest::newRow("student's cribs, copies") << "students" << 4;
        // Zero pages: help's page count is not fixed, so it is not checked.
        QTest::newRow("help") << "help" << 0;
    }
    void finishesEveryPageKindQtWrites()
    {
        QFETCH(QString, kind);
        QFETCH(int, pages);
        const QString path = m_dir.filePath(kind + QStringLiteral(".pdf"));
        PdfFilePrinter dialog(path);
        QByteArray written;
        // Keeps the bytes Qt wrote so the test can tell whether Qt's writer was used, then
        // finishes them as the program would.
        dialog.setFinisher([&](const QByteArray &pdf, const QList<PageRepeat> &repeats) {
            written = pdf;
            return finishPdf(pdf, repeats);
        });
        printKind(dialog, kind, pages);
        // A refusal would still print; it is checked first so that quiet fallback cannot hide a
        // change in Qt's output.
        QVERIFY2(!dialog.finisherRefused(), "the finisher could not read what Qt wrote");
        QString error;
        QVERIFY2(dialog.commit(&error), qPrintable(error));
        QVERIFY(pdftools::checks(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        if (kind == u"cards") {
            // Cards to a PDF never pass through Qt's writer: they are written whole, in the
            // card font (a CFF subset, which Qt's writer never embeds).
            QVERIFY(written.isEmpty());
            QVERIFY(saved.contains("/Subtype/Type1C"));
        } else {
            QVERIFY(!written.isEmpty());
            // The finished file, not Qt's: its objects sit in object streams.
            QVERIFY(saved.contains("/ObjStm"));
        }
        // The help row passes 0, which skips the count check.
        if (pages > 0)
            QCOMPARE(pdftools::pageCount(path), pages);
    }

    // A finisher that cannot read the file costs the size, never the print: copies of a
    // crib are drawn one by one into Qt's own file.
    void cribCopiesPrintWhenTheFinisherRefuses()
    {
        const QString path = m_dir.filePath(QStringLiteral("refused.pdf"));
        PdfFilePrinter dialog(path);
        int asked = 0;
        // A finisher that always refuses; `asked` shows it was offered the file.
        dialog.setFinisher([&](const QByteArray &, const QList<PageRepeat> &) {
            ++asked;
            return std::optional<QByteArray>();
        });
        printKind(dialog, QStringLiteral("students"), 5);
        QVERIFY(asked > 0);
        QVERIFY(dialog.finisherRefused());
        QString error;
        QVERIFY2(dialog.commit(&error), qPrintable(error));
        QCOMPARE(pdftools::pageCount(path), 5);
        QVERIFY(pdftools::checks(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // No object streams: the file is Qt's own, not a finished one.
        QVERIFY(!file.readAll().contains("/ObjStm"));
        // Every copy reads exactly as the first page.
        const QString first = pdftools::layoutText(path, 1);
        QVERIFY(first.contains(QStringLiteral("Student Crib for Test Titled: Inventions")));
        for (int page = 2; page <= 5; ++page)
            QCOMPARE(pdftools::layoutText(path, page), first);
    }

    // A Teacher's Crib and its Student's Cribs drawn as one document come out as the two
    // files each would be on its own, page for page and word for word, with their own
    // titles, and the font embedded in both is the one subset built once.
    void aPairDrawnAsOneIsTwoFilesSharingTheirFont()
    {
        const QPageSize a4(QPageSize::A4);
        const CribTable table = cribShuffle(DefaultTest());
        // One printer for two jobs on A4: first the Teacher's Crib, then the Student's Cribs.
        PdfPairPrinter pair(a4);
        printKind(pair.first(), QStringLiteral("teacher"), 1, table);
        printKind(pair.second(), QStringLiteral("students"), 3, table);
        QString error;
        // Set by finishedPdfs to the job at fault when it fails.
        int which = -1;
        const auto files = pair.finishedPdfs(&error, &which);
        QVERIFY2(files, qPrintable(error));
        const QString teacher = save(files->at(0));
        const QString students = save(files->at(1));

        const std::array<std::pair<QString, int>, 2> alone{
            std::pair{QStringLiteral("teacher"), 1}, std::pair{QStringLiteral("students"), 3}};
        for (int f = 0; f < 2; ++f) {
            const QString path = f == 0 ? teacher : students;
            QVERIFY(pdftools::checks(path));
            QCOMPARE(pdftools::pageCount(path), alone[f].second);
            const QString title = f == 0 ? QStringLiteral("Teacher Crib: ") + kDefaultTestName
                                         : QStringLiteral("Student Crib: ") + kDefaultTestName;
            // pdfinfo lists one "Key: value" per line; the title follows the six characters of
            // "Title:".
            const QStringList info = pdftools::run(QStringLiteral("pdfinfo"), {path}).split(u'\n');
            const auto titleLine = std::find_if(info.cbegin(), info.cend(), [](const QString &l) {
                return l.startsWith(QStringLiteral("Title:"));
            });
            QVERIFY(titleLine != info.cend());
            QCOMPARE(titleLine->mid(6).trimmed(), title);
            // The same job on its own, with the same shuffle.
            const QString single = m_dir.filePath(alone[f].first + QStringLiteral("-alone.pdf"));
            // The same table is passed so the lone job uses the same shuffle.
            PdfFilePrinter dialog(single);
            dialog.setPaper(QPageSize::A4);
            printKind(dialog, alone[f].first, alone[f].second, table);
            QVERIFY2(dialog.commit(&error), qPrintable(error));
            const QList<pdftools::Word> ours = pdftools::words(path);
            const QList<pdftools::Word> theirs = pdftools::words(single);
            // The two files hold the same words at the same places, page for page.
            QCOMPARE(ours.size(), theirs.size());
            for (qsizetype w = 0; w < ours.size(); ++w) {
                QCOMPARE(ours[w].text, theirs[w].text);
                QCOMPARE(ours[w].page, theirs[w].page);
                QCOMPARE(ours[w].xMin, theirs[w].xMin);
                QCOMPARE(ours[w].yMin, theirs[w].yMin);
                QCOMPARE(ours[w].xMax, theirs[w].xMax);
            }
        }
        // One font file, the same bytes in both.
        const auto fontFiles = [this](const QByteArray &pdf) {
            const ReadBack doc = read(pdf);
            QList<QByteArray> data;
            for (auto it = doc.objects.begin(); it != doc.objects.end(); ++it) {
                const QJsonObject dict =
                    it.value().toObject()["stream"].toObject()["dict"].toObject();
                if (dict.contains("/Length1") || dict.contains("/Subtype"))
                    data.append(doc.data(it.key().mid(4)));
            }
            return data;
        };
        const QList<QByteArray> fonts = fontFiles(files->at(0));
        QCOMPARE(fonts.size(), 1);
        // The second file holds the same font file, byte for byte.
        QCOMPARE(fontFiles(files->at(1)), fonts);

        // A job that drew nothing is named.
        PdfPairPrinter empty(a4);
        printKind(empty.first(), QStringLiteral("teacher"), 1);
        printKind(empty.second(), QStringLiteral("students"), 0);
        // The students' job drew nothing, so both files fail and `which` names job 1.
        QVERIFY(!empty.finishedPdfs(&error, &which));
        QCOMPARE(which, 1);
        QCOMPARE(error, QStringLiteral("no page was printed"));
    }

    // The Student's Cribs are finished straight into their file, a piece at a time: what
    // finishing holds grows by a few numbers a copy (a copy's page object, or the file
    // held whole, would take far more than 40 bytes); and an output that fails stops the
    // file there.
    void aPairIsWrittenAPieceAtATime()
    {
        const CribTable table = cribShuffle(DefaultTest());
        // The bytes the C library's heap holds in use, counting large mapped blocks too.
        const auto heap = [] {
            const struct mallinfo2 info = mallinfo2();
            return qint64(info.uordblks + info.hblkhd);
        };
        struct Run
        {
            bool written = false;
            qint64 heap = 0; // the most it took, from drawing's end to the file's
            int pieces = 0;
            QString error;
        };
        // Prints a pair with `copies` Student's Cribs and writes the students' file, failing the
        // output at piece `failingPiece`; 0 never fails, as pieces count from 1.
        const auto run = [&](int copies, int failingPiece) {
            PdfPairPrinter pair(QPageSize(QPageSize::A4));
            printKind(pair.first(), QStringLiteral("teacher"), 1, table);
            printKind(pair.second(), QStringLiteral("students"), copies, table);
            Run r;
            int which = -1;
            // Measured after drawing, so only what finishing and writing add is counted.
            const qint64 before = heap();
            if (!pair.finish(&r.error, &which))
                return r;
            qint64 most = 0;
            // Job 1, the Student's Cribs, handed out in pieces; a false return from the output
            // stops the file.
            r.written = pair.write(
                1,
                [&](QByteArrayView) {
                    most = std::max(most, heap());
                    return ++r.pieces != failingPiece;
                },
                &r.error);
            // The highest heap use seen during writing, above where it stood before.
            r.heap = most - before;
            return r;
        };
        // Both files larger than the pieces they are written in.
        const Run many = run(20000, 0);
        const Run twice = run(40000, 0);
        QVERIFY2(many.written && twice.written, qPrintable(many.error + twice.error));
        QVERIFY(many.pieces > 2);
        // Doubling from 20,000 to 40,000 copies may add under 40 bytes a copy: 600,000 bytes more
        // would give 30 and pass.
        QVERIFY2((twice.heap - many.heap) / 20000 < 40,
                 qPrintable(QStringLiteral("%1 bytes more for 20,000 more copies")
                                .arg(twice.heap - many.heap)));

        // The output refuses its second piece.
        const Run failing = run(20000, 2);
        QVERIFY(!failing.written);
        // Writing stops there: no third piece is offered.
        QCOMPARE(failing.pieces, 2);
        QCOMPARE(failing.error, QString()); // the output's own failure, for it to tell
    }

    void leavesWhatItCannotReadCleanly_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QList<QByteArray> good = head({4});
        good << page(5, 7) << streamWithLength("BT ET", 6) << "5"
             << "<< >>";
        const QByteArray sound = makePdf(good);
        // The unaltered fixture finishes, so each row below fails for its own change only.
        QVERIFY(finishPdf(sound)); // the fixture itself is read

        // The fixture with object `object` replaced by `text`.
        const auto with = [&](int object, const QByteArray &text) {
            QList<QByteArray> objects = good;
            objects[object - 1] = text;
            return makePdf(objects);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a PDF") << QByteArray("hello, world\nstartxref\n0\n%%EOF\n");
        QTest::newRow("cut short") << sound.left(sound.size() / 2);
        QTest::newRow("no end of file") << sound.left(sound.lastIndexOf("startxref"));
        QByteArray shifted = sound;
        // Two spaces before the first object shift every object by two bytes from where the table
        // says it is.
        shifted.insert(sound.indexOf("1 0 obj"), "  ");
        QTest::newRow("table off by two") << shifted;
        QByteArray generation = sound;
        generation.replace("4 0 obj", "4 1 obj");
        QTest::newRow("generation 1") << generation;
        QTest::newRow("reference of generation 1") << with(1, "<< /Type /Catalog /Pages 3 1 R >>");
        QTest::newRow("encrypted")
            << makePdf(good, "/Root 1 0 R /Info 2 0 R /Encrypt << /Filter /Standard >>");
        // A /Prev names an earlier table, as an incremental update would.
        QTest::newRow("an update") << makePdf(good, "/Root 1 0 R /Prev 9");
        QTest::newRow("no catalog") << makePdf(good, "/Info 2 0 R");
        QTest::newRow("missing object") << with(7, "<< /Font 12 0 R >>");
        QTest::newRow("comment in a value") << with(7, "<< /A 1 % note\n>>");
        // The escaped bracket leaves the string unclosed.
        QTest::newRow("unclosed string") << with(2, "<< /Title (a\\) >>");
        QTest::newRow("bad hex string") << with(2, "<< /Title <4x> >>");
        QTest::newRow("unknown word") << with(7, "<< /A maybe >>");
        // Object 6, the length of stream 5, is far longer than the file.
        QTest::newRow("length past the end") << with(6, "999999");
        QTest::newRow("length not a number") << with(6, "(5)");
        // A length of 3 for five bytes of data puts endstream where the length does not lead.
        QTest::newRow("no endstream") << with(5, "<< /Length 3 >>\nstream\nBT ET\nendstream");
        QTest::newRow("stream of a non-dictionary") << with(5, "[ ]\nstream\nBT ET\nendstream");
        QByteArray xrefStream = sound;
        // The table's keyword becomes an object header, as a file with a cross-reference stream
        // would have.
        xrefStream.replace(sound.indexOf("xref\n0 "), 4, "9 0 obj");
        QTest::newRow("cross-reference stream") << xrefStream;
        QList<QByteArray> deep = good;
        // Object 7 becomes 100 arrays nested in one another.
        deep[6] = QByteArray(100, '[') + QByteArray(100, ']');
        QTest::newRow("nested too deep") << makePdf(deep);
    }

    void leavesWhatItCannotReadCleanly()
    {
        QFETCH(QByteArray, pdf);
        QVERIFY(!finishPdf(pdf));
        // Asking for page repeats does not change the refusal.
        QVERIFY(!finishPdf(pdf, {{0, 2}}));
        // A refused file is kept as it came.
        QCOMPARE(finishPdfOrKeep(pdf), pdf);
    }

    void writesTheSameBytesForTheSameDocument()
    {
        // A document from Qt's own writer: fonts, text maps, lengths as objects.
        const QString raw = m_dir.filePath("raw.pdf");
        {
            // Qt's own writer, so fonts, text maps and indirect lengths are as Qt makes them.
            QPdfWriter writer(raw);
            QPainter painter(&writer);
            painter.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
            for (int p = 0; p < 3; ++p) {
                if (p > 0)
                    writer.newPage();
                painter.drawText(200, 200, QStringLiteral("Called Number Order: 12 7 25"));
            }
        }
        QFile file(raw);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Page 1 is asked for twice, so three pages become four.
        const std::optional<QByteArray> first = finishPdf(bytes, {{1, 2}});
        QVERIFY(first);
        // Finishing the same bytes twice gives the same bytes.
        QCOMPARE(finishPdf(bytes, {{1, 2}}), first);
        QVERIFY(first->size() < bytes.size());
        const QString path = save(*first);
        QVERIFY(pdftools::checks(path));
        QCOMPARE(pdftools::pageCount(path), 4);
        const QString text = pdftools::layoutText(path);
        QCOMPARE(text.count(QStringLiteral("Called Number Order: 12 7 25")), 4);
        // The text copies with no tabs.
        QVERIFY(!text.contains('\t'));
        const QString fonts = pdftools::run(QStringLiteral("pdffonts"), {path});
        // The font stays a CID TrueType font after finishing.
        QVERIFY(fonts.contains(QStringLiteral("CID TrueType")));
        QVERIFY(!first->contains("<0009>"));
    }

private:
    QString save(const QByteArray &pdf)
    {
        // Each call writes a new numbered file, so earlier saves stay readable.
        const QString path = m_dir.filePath(QStringLiteral("out%1.pdf").arg(m_saved++));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(pdf);
        return path;
    }

    ReadBack read(const QByteArray &pdf)
    {
        const QString path = save(pdf);
        // QVERIFY2 returns from the function it is in, which a function returning ReadBack cannot
        // do, so it runs inside a lambda; a failure marks the test failed and reading goes on.
        [&] { QVERIFY2(pdftools::checks(path), "qpdf --check finds fault with it"); }();
        // qpdf's version 2 JSON, only its "qpdf" key, with stream data decoded and inlined.
        const QJsonObject all =
            QJsonDocument::fromJson(
                pdftools::run(QStringLiteral("qpdf"),
                              {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"),
                               QStringLiteral("--json-stream-data=inline"), path})
                    .toUtf8())
                .object();
        // The second element of qpdf's array holds the objects and the trailer.
        const QJsonObject objects = all["qpdf"].toArray().at(1).toObject();
        ReadBack out;
        out.objects = objects;
        out.trailer = objects["trailer"].toObject()["value"].toObject();
        return out;
    }

    // Prints one kind of job as the program does; cards and cribs in `pages` pages.
    static void printKind(PrintDialog &dialog, const QString &kind, int pages,
                          const CribTable &table = cribShuffle(DefaultTest()))
    {
        // Module1 prints from these globals, so they are set before each job.
        Module1::BatchSize = pages;
        Module1::CurrentTest = kDefaultTestName;
        if (kind == u"cards") {
            Module1::PrintGameCards(dialog);
        } else if (kind == u"teacher") {
            Module1::PrintTeacherCrib(dialog, table);
        } else if (kind == u"students") {
            Module1::PrintStudentCrib(dialog, table);
        } else {
            // Any other kind prints the help text through the dialog's own print call.
            QTextDocument text;
            text.setPlainText(helpTextLines());
            dialog.print([&](PrintSurface &surface) {
                drawHelpPages(surface, text, QStringLiteral("footer"));
            });
        }
    }

    // Shared by all tests; saved files are numbered by m_saved so none overwrite another.
    QTemporaryDir m_dir;
    int m_saved = 0;
};

QTEST_MAIN(TestPdfFinisher)
#include "tst_pdffinisher.moc"
