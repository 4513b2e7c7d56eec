// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printcore/GameCardPdf.h"

#include "library/TextFiles.h"
#include "printcore/CardFont.h"
#include "printcore/GameCardLayout.h"
#include "printcore/Maker.h"
#include "printcore/StandardFont.h"

#include <QCoreApplication>
#include <QDateTime>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <zlib.h>

namespace quillory {

using namespace cardlayout;

namespace {

// The fixed objects, then those of an embedded font; the pages follow, a page object and
// its content each. The catalog and page tree are written last, when the number of pages
// is known.
enum : int {
    kCatalog = 1,
    kPages,
    kFontObject,
    kForm,
    kInfo,
    kFontDescriptor,
    kFontFile,
    kTextMap
};

// How much of the file is held before it goes to the device.
constexpr qsizetype kFlushSize = qsizetype(64) * 1024;

template <typename Bytes> void appendInt(Bytes &out, qint64 n)
{
    std::array<char, 24> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), n).ptr;
    out.append(buf.data(), end - buf.data());
}

// A coordinate: whole points as integers, anything else to a thousandth.
template <typename Bytes> void appendNumber(Bytes &out, double v)
{
    const double rounded = std::round(v * 1000) / 1000;
    if (rounded == std::floor(rounded)) {
        appendInt(out, qint64(rounded));
        return;
    }
    std::array<char, 32> buf{};
    auto end =
        std::to_chars(buf.data(), buf.data() + buf.size(), rounded, std::chars_format::fixed, 3)
            .ptr;
    while (end[-1] == '0')
        --end;
    out.append(buf.data(), end - buf.data());
}

// A text as a PDF string in the standard font's encoding.
std::optional<QByteArray> pdfString(const QString &text)
{
    QByteArray out("(");
    for (const QChar ch : text) {
        const std::optional<char> code = winAnsiCode(ch.unicode());
        if (!code)
            return std::nullopt;
        if (*code == '(' || *code == ')' || *code == '\\')
            out.append('\\');
        out.append(*code);
    }
    out.append(')');
    return out;
}

// A text for the document information: plain when it is printable ASCII, otherwise
// UTF-16 with its byte order mark, as readers expect.
QByteArray infoString(const QString &text)
{
    bool plain = true;
    for (const QChar ch : text)
        plain = plain && ch.unicode() >= 0x20 && ch.unicode() < 0x7f;
    if (plain)
        return *pdfString(text);
    QByteArray out("<FEFF");
    for (const QChar ch : text) {
        out.append(QByteArray::number(ch.unicode(), 16).rightJustified(4, '0').toUpper());
    }
    out.append('>');
    return out;
}

} // namespace

// One deflate stream, reset for every page: no allocation after the first, a window and
// hash table sized for a page of a kilobyte or two, and the fastest level, which packs a
// page of numbers within a fifth of the best.
class GameCardPdf::Packer
{
public:
    Packer()
    {
        m_ok = deflateInit2(&m_z, Z_BEST_SPEED, Z_DEFLATED, 12, 5, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Packer()
    {
        if (m_ok)
            deflateEnd(&m_z);
    }
    Packer(const Packer &) = delete;
    Packer &operator=(const Packer &) = delete;

    // The packed bytes, valid until the next call; empty when packing failed.
    std::string_view pack(std::string_view in)
    {
        if (!m_ok || deflateReset(&m_z) != Z_OK)
            return {};
        m_packed.resize(deflateBound(&m_z, uLong(in.size())));
        m_z.next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(in.data()));
        m_z.avail_in = uInt(in.size());
        m_z.next_out = reinterpret_cast<Bytef *>(m_packed.data());
        m_z.avail_out = uInt(m_packed.size());
        if (deflate(&m_z, Z_FINISH) != Z_STREAM_END)
            return {};
        return {m_packed.data(), size_t(m_z.total_out)};
    }

private:
    z_stream m_z{};
    std::string m_packed;
    bool m_ok = false;
};

GameCardPdf::GameCardPdf(double width, double height, const QString &title, const QString &creator,
                         QFileDevice *out)
    : m_width(width), m_height(height), m_title(title), m_creator(creator), m_device(out),
      m_packer(std::make_unique<Packer>())
{
    m_out.append("%PDF-1.4\n%\xbf\xf7\xa2\xfe\n");
    m_page.reserve(4096);
    if (m_device)
        m_out.reserve(kFlushSize + 8192); // a page more than what makes it go out
    writeFont();
    m_firstPage = m_fontEmbedded ? kTextMap + 1 : kInfo + 1;
    m_offsets.resize(size_t(m_firstPage), 0);

    // The form every page draws first: the boxes, the letters and the maker lines.
    QByteArray form;
    appendNumber(form, kBoxPen.width);
    form.append(" w ");
    appendInt(form, int(kBoxPen.join));
    form.append(" j ");
    appendInt(form, int(kBoxPen.cap));
    form.append(" J\n");
    for (const GamePlace &g : kGames) {
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r) {
                const Point box = boxAt(g, c, r);
                appendNumber(form, box.x);
                form.append(' ');
                appendNumber(form, m_height - box.y - kBoxSize);
                form.append(' ');
                appendInt(form, kBoxSize);
                form.append(' ');
                appendInt(form, kBoxSize);
                form.append(" re\n");
            }
        }
    }
    form.append("S\nBT/F1 ");
    appendNumber(form, kLetterSize);
    form.append(" Tf\n");
    const auto textAt = [&](const QByteArray &text, Point at) {
        form.append("1 0 0 1 ");
        appendNumber(form, at.x);
        form.append(' ');
        appendNumber(form, m_height - at.y);
        form.append(" Tm");
        form.append(text);
        form.append("Tj\n");
    };
    for (int c = 0; c < 5; ++c) {
        const QByteArray letter = *pdfString(QString(QChar(kLetters[size_t(c)])));
        for (const GamePlace &g : kGames)
            textAt(letter, letterAt(g, c));
    }
    QList<QByteArray> maker;
    for (const QString &line : makerLines(makerLine())) {
        const std::optional<QByteArray> text = pdfString(line);
        if (!text) {
            m_failed = true;
            m_error = QCoreApplication::translate(
                "Printing", "the maker line has a character the font cannot show");
            return;
        }
        maker.append(*text);
    }
    form.append("/F1 ");
    appendNumber(form, kMakerSize);
    form.append(" Tf\n");
    for (const GamePlace &g : kGames) {
        for (qsizetype i = 0; i < maker.size(); ++i)
            textAt(maker[i], makerAt(g, int(i)));
    }
    form.append("ET\n");

    QByteArray box("[0 0 ");
    appendNumber(box, m_width);
    box.append(' ');
    appendNumber(box, m_height);
    box.append(']');
    beginObject(kForm);
    const QByteArray formDict =
        "/Type/XObject/Subtype/Form/BBox" + box + "/Resources<</Font<</F1 3 0 R>>>>";
    appendStream({formDict.constData(), size_t(formDict.size())},
                 {form.constData(), size_t(form.size())});
}

// The font: Nimbus Sans, cut down to the characters the cards print, with its widths and a
// text map, so that every reader shows the face the drawn cards have and copies the
// numbers as numbers; the standard Helvetica when that face is not installed.
void GameCardPdf::writeFont()
{
    QString characters = QStringLiteral("0123456789");
    for (const char16_t letter : kLetters)
        characters += QChar(letter);
    characters += makerLines(makerLine()).join(QString());
    const std::optional<CardFont> font = installedCardFont(characters);
    beginObject(kFontObject);
    if (!font) {
        m_out.append("<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>\n"
                     "endobj\n");
        return;
    }
    m_fontEmbedded = true;
    const QByteArray name = font->tag + '+' + font->name;
    m_out.append("<</Type/Font/Subtype/Type1/BaseFont/" + name + "/FirstChar ");
    appendInt(m_out, font->firstCode);
    m_out.append("/LastChar ");
    appendInt(m_out, font->lastCode);
    m_out.append("/Widths[");
    for (int code = font->firstCode; code <= font->lastCode; ++code) {
        appendInt(m_out, font->widths[size_t(code)]);
        m_out.append(code < font->lastCode ? " " : "]");
    }
    m_out.append("/FontDescriptor 6 0 R/ToUnicode 8 0 R>>\nendobj\n");
    // Symbolic (4): the font program's own encoding takes each code to its glyph.
    beginObject(kFontDescriptor);
    m_out.append("<</Type/FontDescriptor/FontName/" + name + "/Flags 4/FontBBox[");
    for (size_t k = 0; k < font->box.size(); ++k) {
        appendInt(m_out, font->box[k]);
        m_out.append(k + 1 < font->box.size() ? " " : "]");
    }
    m_out.append("/ItalicAngle 0/Ascent ");
    appendInt(m_out, font->ascent);
    m_out.append("/Descent ");
    appendInt(m_out, font->descent);
    m_out.append("/CapHeight ");
    appendInt(m_out, font->capHeight);
    m_out.append("/StemV ");
    appendInt(m_out, font->stemV);
    m_out.append("/FontFile3 7 0 R>>\nendobj\n");
    beginObject(kFontFile);
    appendStream("/Subtype/Type1C", {font->program.constData(), size_t(font->program.size())});
    std::string map = "/CIDInit/ProcSet findresource begin 12 dict begin begincmap"
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def"
                      "/CMapName/Adobe-Identity-UCS def/CMapType 2 def\n"
                      "1 begincodespacerange<00><FF>endcodespacerange\n";
    // At most a hundred characters a block.
    for (qsizetype from = 0; from < font->characters.size(); from += 100) {
        const qsizetype count = std::min<qsizetype>(100, font->characters.size() - from);
        appendInt(map, count);
        map.append(" beginbfchar\n");
        for (qsizetype i = from; i < from + count; ++i) {
            std::array<char, 16> entry{};
            std::snprintf(entry.data(), entry.size(), "<%02X><%04X>\n",
                          unsigned(uchar(font->characters[i].first)),
                          unsigned(font->characters[i].second));
            map.append(entry.data());
        }
        map.append("endbfchar\n");
    }
    map.append("endcmap CMapName currentdict/CMap defineresource pop end end\n");
    beginObject(kTextMap);
    appendStream({}, map);
}

GameCardPdf::~GameCardPdf() = default;

bool GameCardPdf::canWrite(const QString &maker)
{
    return pdfString(maker).has_value();
}

bool GameCardPdf::canWrite()
{
    return canWrite(makerLine());
}

void GameCardPdf::beginObject(int number)
{
    if (m_offsets.size() <= size_t(number))
        m_offsets.resize(size_t(number) + 1, 0);
    m_offsets[size_t(number)] = m_written + m_out.size();
    appendInt(m_out, number);
    m_out.append(" 0 obj\n");
}

void GameCardPdf::appendStream(std::string_view dict, std::string_view data)
{
    const std::string_view packed = m_packer->pack(data);
    if (packed.empty()) {
        m_failed = true;
        return;
    }
    m_out.append("<<");
    m_out.append(dict.data(), qsizetype(dict.size()));
    m_out.append("/Filter/FlateDecode/Length ");
    appendInt(m_out, qint64(packed.size()));
    m_out.append(">>stream\n");
    m_out.append(packed.data(), qsizetype(packed.size()));
    m_out.append("\nendstream\nendobj\n");
}

void GameCardPdf::addCard(const CardGames &games)
{
    // A column of numbers is a line system of its own: its lines start where a two-digit
    // number starts, a box's step apart, so most numbers are a next-line-and-show (');
    // a one-digit number is moved on from its line's start within a TJ.
    m_page.clear();
    m_page.append("/C Do BT/F1 ");
    appendNumber(m_page, kNumberSize);
    m_page.append(" Tf ");
    appendInt(m_page, kBoxStep);
    m_page.append(" TL\n");
    double lineX = 0;
    double lineY = 0;
    for (size_t g = 0; g < games.size(); ++g) {
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r) {
                const int n = games[g][size_t(c)][size_t(r)];
                const Point line = numberAt(kGames[g], c, r, 10);
                const Point at = numberAt(kGames[g], c, r, n);
                const double x = line.x;
                const double y = m_height - line.y;
                const bool nextLine = x == lineX && y == lineY - kBoxStep;
                if (!nextLine) {
                    appendNumber(m_page, x - lineX);
                    m_page.push_back(' ');
                    appendNumber(m_page, y - lineY);
                    m_page.append(" Td");
                }
                lineX = x;
                lineY = y;
                if (at.x == line.x) {
                    m_page.push_back('(');
                    appendInt(m_page, n);
                    m_page.append(nextLine ? ")'\n" : ")Tj\n");
                } else {
                    // A move right is a negative adjustment, in thousandths of the size;
                    // the one move there is is written once.
                    m_page.append(nextLine ? "T*[" : "[");
                    if (at.x - line.x != m_shift) {
                        m_shift = at.x - line.x;
                        m_shiftText.clear();
                        appendNumber(m_shiftText, -m_shift * 1000 / kNumberSize);
                    }
                    m_page.append(m_shiftText);
                    m_page.push_back('(');
                    appendInt(m_page, n);
                    m_page.append(")]TJ\n");
                }
            }
        }
    }
    m_page.append("ET\n");

    const int page = m_firstPage + 2 * m_pages;
    beginObject(page);
    m_out.append("<</Type/Page/Parent 2 0 R/Contents ");
    appendInt(m_out, page + 1);
    m_out.append(" 0 R>>\nendobj\n");
    beginObject(page + 1);
    appendStream({}, m_page);
    ++m_pages;
    if (m_out.size() >= kFlushSize)
        flush(0);
}

void GameCardPdf::flush(qsizetype keep)
{
    if (!m_device || m_failed || m_out.size() <= keep)
        return;
    if (!writeAll(*m_device, m_out, &m_error)) {
        m_failed = true;
        return;
    }
    m_written += m_out.size();
    m_out.resize(0); // keeps its room for what follows
}

bool GameCardPdf::finish(QString *error)
{
    const auto failed = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_failed)
        return failed(m_error.isEmpty()
                          ? QCoreApplication::translate("Printing", "the pages could not be packed")
                          : m_error);
    if (m_pages == 0)
        return failed(QCoreApplication::translate("Printing", "no page was printed"));

    QByteArray box("[0 0 ");
    appendNumber(box, m_width);
    box.append(' ');
    appendNumber(box, m_height);
    box.append(']');
    beginObject(kPages);
    m_out.append("<</Type/Pages/MediaBox");
    m_out.append(box);
    m_out.append("/Resources<</Font<</F1 3 0 R>>/XObject<</C 4 0 R>>/ProcSet[/PDF/Text]>>"
                 "/Count ");
    appendInt(m_out, m_pages);
    m_out.append("/Kids[");
    for (int p = 0; p < m_pages; ++p) {
        appendInt(m_out, m_firstPage + 2 * p);
        m_out.append(" 0 R ");
        if (m_out.size() >= kFlushSize)
            flush(0);
    }
    m_out.append("]>>\nendobj\n");
    beginObject(kCatalog);
    m_out.append("<</Type/Catalog/Pages 2 0 R>>\nendobj\n");
    beginObject(kInfo);
    m_out.append("<<");
    if (!m_title.isEmpty())
        m_out.append("/Title" + infoString(m_title));
    if (!m_creator.isEmpty())
        m_out.append("/Creator" + infoString(m_creator));
    m_out.append("/Producer" + infoString(QStringLiteral("Quillory")));
    m_out.append(
        "/CreationDate(D:" +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
        "Z)>>\nendobj\n");

    // The cross-reference table: 20 bytes an object.
    const qint64 xref = m_written + m_out.size();
    m_out.append("xref\n0 ");
    appendInt(m_out, qint64(m_offsets.size()));
    m_out.append("\n0000000000 65535 f \n");
    for (size_t i = 1; i < m_offsets.size(); ++i) {
        std::array<char, 21> row{};
        std::snprintf(row.data(), row.size(), "%010lld 00000 n \n",
                      static_cast<long long>(m_offsets[i]));
        m_out.append(row.data(), 20);
        if (m_out.size() >= kFlushSize)
            flush(0);
    }
    m_out.append("trailer\n<</Size ");
    appendInt(m_out, qint64(m_offsets.size()));
    m_out.append("/Root 1 0 R/Info 5 0 R>>\nstartxref\n");
    appendInt(m_out, xref);
    m_out.append("\n%%EOF\n");
    flush(0);
    if (m_failed)
        return failed(m_error.isEmpty()
                          ? QCoreApplication::translate("Printing", "the pages could not be packed")
                          : m_error);
    return true;
}

void writeGameCards(GameCardPdf &pdf, qint32 count, Rng &rng)
{
    NumberList list;
    for (qint32 i = 1; i <= count; ++i) {
        CardGames games;
        for (Game &game : games)
            game = makeGame(list, rng);
        pdf.addCard(games);
    }
}

} // namespace quillory
