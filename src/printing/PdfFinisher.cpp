// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/PdfFinisher.h"

#include "printing/PdfObjects.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace quillory {

using pdf::Document;
using pdf::Kind;
using pdf::Object;
using pdf::Ref;
using pdf::Span;

namespace {

// A glyph shared by several characters is mapped back to the first the font lists for
// it, which for the space glyph is the tab. Rewrites a ToUnicode map's targets (never its
// glyph codes) from a tab to a space.
std::string spacesForTabs(const std::string &cmap)
{
    std::string out;
    out.reserve(cmap.size());
    int sources = 0; // glyph codes at the start of each line of the current section
    size_t from = 0;
    while (from < cmap.size()) {
        size_t end = cmap.find('\n', from);
        end = end == std::string::npos ? cmap.size() : end + 1;
        std::string line = cmap.substr(from, end - from);
        from = end;
        if (line.find("beginbfchar") != std::string::npos) {
            sources = 1;
        } else if (line.find("beginbfrange") != std::string::npos) {
            sources = 2;
        } else if (line.find("endbf") != std::string::npos) {
            sources = 0;
        } else if (sources > 0) {
            // Skip the glyph codes; a range's single target maps a run of codes and only
            // stands for one character when the range is one code long.
            size_t at = 0;
            std::string first;
            bool oneCode = true;
            for (int k = 0; k < sources && at != std::string::npos; ++k) {
                const size_t open = line.find('<', at);
                at = open == std::string::npos ? open : line.find('>', open);
                if (at == std::string::npos)
                    break;
                const std::string code = line.substr(open, at - open + 1);
                if (k == 0)
                    first = code;
                else
                    oneCode = code == first;
                ++at;
            }
            if (at != std::string::npos && (oneCode || line.find('[', at) != std::string::npos)) {
                for (size_t tab = line.find("<0009>", at); tab != std::string::npos;
                     tab = line.find("<0009>", tab + 6))
                    line.replace(tab, 6, "<0020>");
            }
        }
        out += line;
    }
    return out;
}

// The text a code of a ToUnicode map stands for, "<0041>" style, as UTF-16.
QString fromHex(const std::string &hex)
{
    QString out;
    for (size_t i = 0; i + 4 <= hex.size(); i += 4)
        out.append(QChar(char16_t(std::stoul(hex.substr(i, 4), nullptr, 16))));
    return out;
}

std::string toHex(const QString &text)
{
    std::string out;
    char buf[5];
    for (QChar c : text) {
        std::snprintf(buf, sizeof buf, "%04X", unsigned(c.unicode()));
        out += buf;
    }
    return out;
}

// Qt's writer maps a glyph back only to a character below U+10000 that the font maps
// straight to it: emoji, rarer CJK and the glyphs a script's shaping makes (conjuncts,
// contextual forms) copy as nothing. Where the surface knew what each glyph stood for,
// the map says that instead. Nothing changes when the two disagree on most glyphs
// (the fonts were not matched up as drawn).
std::string withGlyphTexts(const std::string &cmap, const QStringList &texts, bool *taken)
{
    *taken = false;
    const size_t head = cmap.find("endcodespacerange");
    const size_t tail = cmap.rfind("endcmap");
    if (head == std::string::npos || tail == std::string::npos || tail < head)
        return cmap;
    const size_t bodyStart = cmap.find('\n', head);
    if (bodyStart == std::string::npos || bodyStart > tail)
        return cmap;
    std::map<uint32_t, QString> codes;
    // Sections: "n beginbfchar <code> <text> ... endbfchar" and "n beginbfrange <first>
    // <last> <text> | [<text> ...] ... endbfrange".
    const std::string body = cmap.substr(bodyStart, tail - bodyStart);
    std::vector<std::string> tokens;
    for (size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (c == '<') {
            const size_t close = body.find('>', i);
            if (close == std::string::npos)
                return cmap;
            tokens.push_back(body.substr(i, close - i + 1));
            i = close + 1;
        } else if (c == '[' || c == ']') {
            tokens.emplace_back(1, c);
            ++i;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            size_t end = i;
            while (end < body.size() && std::isalpha(static_cast<unsigned char>(body[end])))
                ++end;
            tokens.push_back(body.substr(i, end - i));
            i = end;
        } else {
            ++i;
        }
    }
    auto hexOf = [](const std::string &t) { return t.substr(1, t.size() - 2); };
    auto number = [&](const std::string &t) { return uint32_t(std::stoul(hexOf(t), nullptr, 16)); };
    try {
        std::string section;
        for (size_t i = 0; i < tokens.size();) {
            const std::string &t = tokens[i];
            if (t == "beginbfchar" || t == "beginbfrange") {
                section = t;
                ++i;
            } else if (t == "endbfchar" || t == "endbfrange") {
                section.clear();
                ++i;
            } else if (section == "beginbfchar" && i + 1 < tokens.size() && t[0] == '<') {
                codes[number(t)] = fromHex(hexOf(tokens[i + 1]));
                i += 2;
            } else if (section == "beginbfrange" && i + 2 < tokens.size() && t[0] == '<') {
                const uint32_t first = number(t);
                const uint32_t last = number(tokens[i + 1]);
                if (last < first || last - first > 0xFFFF)
                    return cmap;
                if (tokens[i + 2] == "[") {
                    size_t k = i + 3;
                    for (uint32_t code = first;
                         code <= last && k < tokens.size() && tokens[k] != "]"; ++code, ++k)
                        codes[code] = fromHex(hexOf(tokens[k]));
                    while (k < tokens.size() && tokens[k] != "]")
                        ++k;
                    i = k + 1;
                } else {
                    QString target = fromHex(hexOf(tokens[i + 2]));
                    for (uint32_t code = first; code <= last && !target.isEmpty(); ++code) {
                        codes[code] = target;
                        target.back() = QChar(char16_t(target.back().unicode() + 1));
                    }
                    i += 3;
                }
            } else {
                ++i;
            }
        }
    } catch (const std::exception &) {
        return cmap;
    }
    // Only letters tell: Qt's writer maps every glyph drawn blank (a space, the space
    // glyph a joiner is shaped into) to a space or a tab, whatever it stood for.
    const auto blank = [](const QString &text) {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.isSpace() || c.category() == QChar::Other_Format ||
                   c.category() == QChar::Mark_NonSpacing;
        });
    };
    int agree = 0;
    int differ = 0;
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const auto it = codes.find(uint32_t(k + 1));
        if (it == codes.end() || blank(texts[k]) || blank(it->second))
            continue;
        const QString ours = texts[k].normalized(QString::NormalizationForm_KC);
        const QString qts = it->second.normalized(QString::NormalizationForm_KC);
        (ours.startsWith(qts) || qts.startsWith(ours) ? agree : differ) += 1;
    }
    if (differ > agree)
        return cmap;
    *taken = true;
    for (qsizetype k = 0; k < texts.size(); ++k) {
        if (!texts[k].isEmpty())
            codes[uint32_t(k + 1)] = texts[k];
    }
    std::string out = cmap.substr(0, bodyStart + 1);
    std::vector<std::pair<uint32_t, QString>> entries;
    for (const auto &[code, text] : codes) {
        if (!text.isEmpty() && code <= 0xFFFF)
            entries.emplace_back(code, text);
    }
    char buf[16];
    for (size_t i = 0; i < entries.size(); i += 100) {
        const size_t n = std::min<size_t>(100, entries.size() - i);
        out += std::to_string(n) + " beginbfchar\n";
        for (size_t j = i; j < i + n; ++j) {
            std::snprintf(buf, sizeof buf, "<%04X> <", unsigned(entries[j].first));
            out += buf + toHex(entries[j].second) + ">\n";
        }
        out += "endbfchar\n";
    }
    out += cmap.substr(tail);
    return out;
}

void appendNumber(QByteArray &out, uint64_t n)
{
    std::array<char, 24> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), n).ptr;
    out.append(buf.data(), qsizetype(end - buf.data()));
}

void appendRef(QByteArray &out, uint64_t n)
{
    appendNumber(out, n);
    out.append(" 0 R");
}

// Ends a dictionary with the entries of a compressed stream, then writes the stream and
// ends its object.
void appendFlateStream(QByteArray &out, const QByteArray &packed)
{
    out.append(" /Filter /FlateDecode /Length ");
    appendNumber(out, uint64_t(packed.size()));
    out.append(" >>\nstream\n");
    out.append(packed);
    out.append("\nendstream\nendobj\n");
}

// The name an object's text gives just before `at` ("/F7" of "/F7 7 0 R"); empty when
// there is none.
QByteArray nameBefore(QByteArrayView text)
{
    qsizetype end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    qsizetype start = end;
    while (start > 0 && text[start - 1] != '/' &&
           std::isalnum(static_cast<unsigned char>(text[start - 1])))
        --start;
    if (start == 0 || start == end || text[start - 1] != '/')
        return {};
    return text.sliced(start - 1, end - start + 1).toByteArray();
}

// A code's text in pieces that every reader takes whole: a character beyond U+FFFF on its
// own, or a run of characters below it. Some readers take a longer text that holds a
// character beyond U+FFFF (an emoji and its joiner) as that character's two halves.
QStringList readablePieces(const QString &text)
{
    QStringList pieces;
    bool wide = false; // the last piece is a character beyond U+FFFF
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            pieces.append(text.sliced(i, 2));
            ++i;
        } else if (pieces.isEmpty() || wide) {
            pieces.append(QString(text[i]));
        } else {
            pieces.last().append(text[i]);
        }
        wide = pair;
    }
    return pieces;
}

// The codes a font gets past its own glyphs', each drawing one of them: for a glyph drawn
// for other text than its own code reads as (a vowel sign read after its consonant), and
// for text a glyph's code cannot carry for every reader, drawn after it invisibly and
// without width (the joiner after an emoji).
struct ExtraCodes
{
    const FontText *text = nullptr;
    bool open = false;       // its descendant font takes codes of ours
    uint32_t first = 0;      // the first code past the font's own glyphs
    std::vector<int> widths; // the font's own, by code
    struct Code
    {
        uint32_t glyph = 0; // the font's own code for the glyph it draws
        bool blank = false;
        QString text;
    };
    std::vector<Code> codes;
    std::map<std::tuple<uint32_t, bool, QString>, uint32_t> known;

    QString textOf(uint32_t code) const { return text->glyphs.value(qsizetype(code) - 1); }
    int widthOf(uint32_t code) const { return code < widths.size() ? widths[code] : 0; }

    // The code that draws `glyph` and reads as `text`; the glyph's own when there is none.
    uint32_t code(uint32_t glyph, const QString &t, bool blank)
    {
        if (!blank && t == textOf(glyph))
            return glyph;
        const auto [it, added] = known.try_emplace({glyph, blank, t}, 0);
        if (added) {
            if (first + codes.size() > 0xFFFF)
                return glyph;
            it->second = first + uint32_t(codes.size());
            codes.push_back({glyph, blank, t});
        }
        return it->second;
    }
};

// A row of glyph lines ("x y Td <code> Tj") with each glyph's code for what it reads as:
// `readAs` in the order drawn, or else each code's own text.
QByteArray recodeRow(QByteArrayView lines, const QList<quint32> &row, const QStringList &readAs,
                     ExtraCodes &font, bool canHide)
{
    if (!font.open)
        return lines.toByteArray();
    QByteArray out;
    char buf[16];
    qsizetype at = 0;
    for (qsizetype k = 0; k < row.size() && at < lines.size(); ++k) {
        qsizetype end = lines.indexOf('\n', at);
        end = end < 0 ? lines.size() : end + 1;
        const QByteArrayView line = lines.sliced(at, end - at);
        at = end;
        const QString text = readAs.size() == row.size() ? readAs[k] : font.textOf(row[k]);
        QStringList pieces = canHide ? readablePieces(text) : QStringList{text};
        if (pieces.isEmpty())
            pieces.append(QString());
        const uint32_t code = font.code(row[k], pieces.first(), false);
        const qsizetype open = line.lastIndexOf('<');
        if (code == row[k] && pieces.size() == 1) {
            out.append(line);
            continue;
        }
        out.append(line.first(open));
        std::snprintf(buf, sizeof buf, "<%04X>", unsigned(code));
        out.append(buf);
        out.append(line.sliced(line.indexOf('>', open) + 1));
        // The rest drawn invisibly after the glyph, next to nothing wide: a reader that
        // places text by the glyphs' own advances, not the font's widths, then finds the
        // next glyph where it expects it.
        if (pieces.size() > 1) {
            out.append("3 Tr 1 Tz");
            for (qsizetype p = 1; p < pieces.size(); ++p) {
                std::snprintf(buf, sizeof buf, " <%04X> Tj",
                              unsigned(font.code(row[k], pieces[p], true)));
                out.append(buf);
            }
            out.append(" 100 Tz 0 Tr\n");
        }
    }
    out.append(lines.sliced(at));
    return out;
}

// Marks the reordered rows of glyphs in a page's content with the text each reads as, or
// nothing when there is none. Qt's writer puts each row it is given in a text object of
// its own: "BT", "/F7 12 Tf ... Tm", one "x y Td <code> Tj" line a glyph, "ET"; a face it
// makes bold draws the glyphs again after them, in a marked span of their own.
std::optional<QByteArray> markReorderedRows(QByteArrayView content,
                                            const QHash<QByteArray, ExtraCodes *> &fonts)
{
    QByteArray out;
    qsizetype copied = 0;
    bool inText = false;
    bool glyphsDone = false;
    bool modeSet = false; // the text object sets its own rendering mode
    ExtraCodes *font = nullptr;
    QList<quint32> codes;
    qsizetype glyphsFrom = 0;
    qsizetype glyphsTo = 0;
    for (qsizetype at = 0; at < content.size();) {
        qsizetype end = content.indexOf('\n', at);
        if (end < 0)
            end = content.size();
        const QByteArrayView line = content.sliced(at, end - at);
        const qsizetype next = end + 1;
        if (line == "BT") {
            inText = true;
            glyphsDone = false;
            modeSet = false;
            font = nullptr;
            codes.clear();
        } else if (inText && line == "ET") {
            inText = false;
            if (font && !codes.isEmpty()) {
                const FontText &text = *font->text;
                const auto row = text.reordered.constFind(codes);
                const bool marked = row != text.reordered.constEnd();
                const QByteArrayView glyphs = content.sliced(glyphsFrom, glyphsTo - glyphsFrom);
                const QByteArray recoded =
                    recodeRow(glyphs, codes, text.readAs.value(codes), *font, !modeSet);
                if (marked || recoded != glyphs) {
                    out.append(content.sliced(copied, glyphsFrom - copied));
                    if (marked) {
                        out.append("/Span <</ActualText <FEFF");
                        out.append(toHex(row.value()).c_str());
                        out.append(">>> BDC\n");
                    }
                    out.append(recoded);
                    if (marked)
                        out.append("EMC\n");
                    copied = glyphsTo;
                }
            }
        } else if (inText && !glyphsDone) {
            const qsizetype open = line.indexOf(" Td <");
            if (open >= 0 && line.endsWith("> Tj")) {
                const QByteArrayView hex = line.sliced(open + 5, line.size() - 4 - open - 5);
                quint32 code = 0;
                const auto [ptr, ec] =
                    std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
                if (ec != std::errc() || ptr != hex.data() + hex.size()) {
                    glyphsDone = true;
                    font = nullptr;
                } else {
                    if (codes.isEmpty())
                        glyphsFrom = at;
                    codes.append(code);
                    glyphsTo = std::min(next, content.size());
                }
            } else if (!codes.isEmpty()) {
                glyphsDone = true;
            } else if (line.startsWith('/') && line.indexOf(" Tf") > 0) {
                const qsizetype space = line.indexOf(' ');
                font = fonts.value(line.first(space).toByteArray(), nullptr);
            } else if (line.endsWith(" Tr")) {
                modeSet = true;
            }
        }
        at = next;
    }
    if (copied == 0)
        return std::nullopt;
    out.append(content.sliced(copied));
    return out;
}

// 32 bytes of a content hash of an object's text (and a stream's size and checksum).
using Digest = std::array<uint64_t, 4>;

struct DigestHash
{
    size_t operator()(const Digest &d) const { return size_t(d[0]); }
};

// Non-stream objects per object stream.
constexpr size_t kPerObjectStream = 200;

// What is written is handed on in pieces of about this size.
constexpr qsizetype kPiece = 64 << 10;

// A ToUnicode map larger than this is not ours: it is left as it is.
constexpr qsizetype kMaxTextMap = 16 << 20;
// Nor is a page's content larger than this.
constexpr qsizetype kMaxContent = 64 << 20;

// Finishes one parsed document in three steps: merge, mend and repeat, write.
class Finisher
{
public:
    explicit Finisher(Document &doc) : m_doc(doc) {}

    std::optional<QByteArray> run(const QList<PageRepeat> &repeats,
                                  const QList<FontText> &glyphTexts)
    {
        if (!prepare(repeats, glyphTexts))
            return std::nullopt;
        m_kids = m_allKids;
        number();
        QByteArray file;
        if (write([&file](QByteArrayView bytes) {
                file.append(bytes);
                return true;
            }) != PdfParts::Written::Done)
            return std::nullopt;
        return file;
    }

    // Reads the document as the pages of several files in a row, for writePart.
    bool prepareParts(const QList<PdfPart> &parts, const QList<PageRepeat> &repeats,
                      const QList<FontText> &glyphTexts)
    {
        if (parts.isEmpty() || !prepare(repeats, glyphTexts))
            return false;
        // The pages as drawn, each with its copies, by where they stand in m_allKids.
        if (m_allKids.empty())
            m_allKids = treePages();
        std::vector<size_t> drawnAt; // each drawn page's place in m_allKids
        for (size_t k = 0; k < m_allKids.size(); ++k) {
            if (m_allKids[k] < m_firstCopy)
                drawnAt.push_back(k);
        }
        drawnAt.push_back(m_allKids.size());
        for (qsizetype p = 0; p < parts.size(); ++p) {
            const int from = parts[p].firstPage;
            const int to = p + 1 < parts.size() ? parts[p + 1].firstPage : int(drawnAt.size() - 1);
            if (from < 0 || to <= from || size_t(to) >= drawnAt.size())
                return false; // a part of no page is no file
            m_parts.push_back({drawnAt[size_t(from)], drawnAt[size_t(to)], parts[p].title});
        }
        return true;
    }

    qsizetype partCount() const { return qsizetype(m_parts.size()); }

    // One part's pages as a file of its own, everything they share (the fonts, read,
    // mended and packed once) written into it.
    PdfParts::Written writePart(qsizetype part, const PdfOutput &out)
    {
        const Part &p = m_parts[size_t(part)];
        m_kids = std::span<const uint32_t>(m_allKids).subspan(p.from, p.to - p.from);
        m_title = p.title;
        number();
        return write(out);
    }

private:
    // A value of an object's text written anew: as `text`, or as a reference to `object`.
    struct Replacement
    {
        Span span;
        QByteArray text;
        uint32_t object = 0;
    };
    enum class EditKind : uint8_t { Drop, Kids, Count, Replace };
    struct Edit
    {
        Span span;
        EditKind kind = EditKind::Drop;
        const Replacement *with = nullptr;
    };
    // A descendant font given extra codes, and its font's text map.
    struct ExtraFont
    {
        uint32_t map = 0;
        uint32_t cidFont = 0;
        ExtraCodes codes;
    };

    // A part's pages in m_allKids, [from, to), and its title.
    struct Part
    {
        size_t from = 0;
        size_t to = 0;
        QString title;
    };
    // Copies of a page, numbered on from `first` up to the next run's.
    struct CopyRun
    {
        uint32_t first = 0;
        uint32_t page = 0;
    };

    bool prepare(const QList<PageRepeat> &repeats, const QList<FontText> &glyphTexts)
    {
        if (!findPageTree())
            return false;
        merge();
        return mendTextMaps(glyphTexts) && markReordered() && addExtraCodes() &&
               repeatPages(repeats);
    }

    // An object as read or made, or a page's copy: its page's object, which it is but for
    // its number.
    const Object &object(uint32_t index) const
    {
        if (index < m_firstCopy)
            return m_doc.objects[index];
        // The runs are few: most often one, the Student's Cribs' page.
        size_t run = m_copies.size() - 1;
        while (run > 0 && m_copies[run].first > index)
            --run;
        return m_doc.objects[m_copies[run].page];
    }

    bool keepsIdentity(const Object &o) const
    {
        return o.kind == Kind::Page || o.kind == Kind::Pages || o.kind == Kind::Catalog;
    }

    bool findPageTree()
    {
        const Object &catalog = m_doc.objects[size_t(m_doc.root)];
        if (catalog.kind != Kind::Catalog || catalog.pages < 0)
            return false;
        m_tree = uint32_t(catalog.pages);
        return m_doc.objects[m_tree].kind == Kind::Pages;
    }

    // Walks an object's text up to `to`, handing `text` the stretches between its
    // references and `ref` the number each reference names as read; a stream's /Length
    // is left out and a repeated page tree gets its new /Kids and /Count.
    template <typename Text, typename Reference>
    void walk(uint32_t index, uint32_t to, Text &&text, Reference &&ref) const
    {
        const Object &o = object(index);
        // At most five edits, kept in text order as they are added: a general sort of a
        // range the compiler cannot bound reads to it as if it could outgrow the array.
        std::array<Edit, 5> edits;
        size_t count = 0;
        const auto add = [&](const Span &span, EditKind kind, const Replacement *with = nullptr) {
            if (count == edits.size())
                return;
            size_t i = count++;
            for (; i > 0 && edits[i - 1].span.begin > span.begin; --i)
                edits[i] = edits[i - 1];
            edits[i] = {span, kind, with};
        };
        if (const auto it = m_replace.find(index); it != m_replace.end()) {
            for (const Replacement &r : it->second)
                add(r.span, EditKind::Replace, &r);
        }
        if (o.isStream)
            add(o.lengthEntry, EditKind::Drop);
        if (index == m_tree && !m_kids.empty()) {
            add(o.kidsValue, EditKind::Kids);
            add(o.countValue, EditKind::Count);
        }
        uint32_t at = o.value.begin;
        size_t e = 0;
        const auto applyEdit = [&](const Edit &edit) {
            text(m_doc.text({at, edit.span.begin}));
            if (edit.kind == EditKind::Kids) {
                text("[");
                for (const uint32_t kid : m_kids) {
                    ref(kid);
                    text(" ");
                }
                text("]");
            } else if (edit.kind == EditKind::Count) {
                QByteArray n;
                appendNumber(n, m_kids.size());
                text(n);
            } else if (edit.kind == EditKind::Replace) {
                if (edit.with->object != 0)
                    ref(edit.with->object);
                else
                    text(edit.with->text);
            }
            at = edit.span.end;
        };
        const Ref *refs = m_doc.refs.data() + o.firstRef;
        for (uint32_t r = 0; r < o.refCount; ++r) {
            while (e < count && edits[e].span.begin <= refs[r].at)
                applyEdit(edits[e++]);
            if (refs[r].at < at)
                continue; // within an edit
            text(m_doc.text({at, refs[r].at}));
            ref(refs[r].target);
            at = refs[r].at + refs[r].len;
        }
        while (e < count)
            applyEdit(edits[e++]);
        text(m_doc.text({at, to}));
    }

    // The end of the text written for an object: a stream's dictionary gets its /Length
    // added before its closing ">>".
    uint32_t textEnd(const Object &o) const { return o.isStream ? o.value.end - 2 : o.value.end; }

    bool isLengthRef(const Object &o, const Ref &r) const
    {
        return o.isStream && r.at >= o.lengthEntry.begin && r.at < o.lengthEntry.end;
    }

    // Keys every object after what it refers to, depth first; the first object with a
    // key is the copy kept.
    void merge()
    {
        const size_t n = m_doc.objects.size();
        m_canonical.resize(n);
        for (uint32_t i = 0; i < n; ++i)
            m_canonical[i] = i;
        m_digests.resize(n);
        std::vector<uint8_t> state(n, 0); // 0 not seen, 1 being keyed, 2 keyed
        std::unordered_map<Digest, uint32_t, DigestHash> byDigest;
        byDigest.reserve(n);
        struct Frame
        {
            uint32_t index;
            uint32_t nextRef;
        };
        std::vector<Frame> stack;
        const auto enter = [&](uint32_t i) {
            if (keepsIdentity(m_doc.objects[i])) {
                state[i] = 2;
            } else {
                state[i] = 1;
                stack.push_back({i, 0});
            }
        };
        for (uint32_t i = 1; i < n; ++i) {
            if (m_doc.objects[i].number == 0 || state[i] != 0)
                continue;
            enter(i);
            while (!stack.empty()) {
                const uint32_t index = stack.back().index;
                const Object &o = m_doc.objects[index];
                bool deeper = false;
                while (stack.back().nextRef < o.refCount && !deeper) {
                    const Ref &r = m_doc.refs[o.firstRef + stack.back().nextRef++];
                    if (state[r.target] == 0 && !isLengthRef(o, r)) {
                        enter(r.target);
                        deeper = state[r.target] == 1;
                    }
                }
                if (deeper)
                    continue;
                m_digests[index] = key(index);
                const auto [kept, first] = byDigest.try_emplace(m_digests[index], index);
                m_canonical[index] = first || sameData(kept->second, index) ? kept->second : index;
                state[index] = 2;
                stack.pop_back();
            }
        }
    }

    // A stream's bytes are keyed by their size and checksum, and compared in full when
    // their keys meet.
    bool sameData(uint32_t a, uint32_t b) const
    {
        const Object &x = m_doc.objects[a];
        const Object &y = m_doc.objects[b];
        return !x.isStream || m_doc.text(x.data) == m_doc.text(y.data);
    }

    // The object's text with each reference naming the copy kept of what it refers to
    // (an object still being keyed stands for itself), then a stream's size and checksum.
    Digest key(uint32_t index) const
    {
        const Object &o = m_doc.objects[index];
        QCryptographicHash hash(QCryptographicHash::Blake2b_256);
        hash.addData(o.isStream ? QByteArrayView("stream ") : QByteArrayView("object "));
        QByteArray number;
        walk(
            index, o.value.end, [&](QByteArrayView t) { hash.addData(t); },
            [&](uint32_t target) {
                number.clear();
                appendRef(number, m_canonical[target]);
                hash.addData(number);
            });
        if (o.isStream) {
            number.clear();
            number.append("\nstream ");
            appendNumber(number, o.data.size());
            number.append(' ');
            appendNumber(number, pdf::checksum(m_doc.text(o.data)));
            hash.addData(number);
        }
        Digest d{};
        const QByteArray result = hash.result();
        std::memcpy(d.data(), result.constData(), std::min(sizeof d, size_t(result.size())));
        return d;
    }

    // Maps the space glyph back to a space in every font's ToUnicode map, and each glyph
    // to the characters it was drawn for when those are known, font by font in the
    // order the fonts were first drawn in (the order of their objects).
    bool mendTextMaps(const QList<FontText> &glyphTexts)
    {
        qsizetype fonts = 0;
        for (uint32_t i = 0; i < m_doc.objects.size(); ++i) {
            if (m_doc.objects[i].toUnicode >= 0 && m_canonical[i] == i)
                ++fonts;
        }
        const bool matched = fonts == glyphTexts.size();
        qsizetype fontNo = -1;
        for (uint32_t i = 0; i < m_doc.objects.size(); ++i) {
            const Object &font = m_doc.objects[i];
            if (font.toUnicode < 0 || m_canonical[i] != i)
                continue;
            ++fontNo;
            const uint32_t index = m_canonical[size_t(font.toUnicode)];
            const Object &map = m_doc.objects[index];
            if (!map.isStream || m_plain.count(index) != 0)
                continue;
            const QByteArrayView filter =
                map.filterValue.empty() ? QByteArrayView() : m_doc.text(map.filterValue);
            std::optional<QByteArray> data;
            if (filter.isEmpty())
                data = m_doc.text(map.data).toByteArray();
            else if (filter == "/FlateDecode" && !map.hasDecodeParms)
                data = pdf::inflate(m_doc.text(map.data), kMaxTextMap);
            else
                continue; // not a map of ours
            if (!data)
                return false;
            const std::string text(data->constData(), size_t(data->size()));
            bool taken = false;
            std::string mended = spacesForTabs(
                matched ? withGlyphTexts(text, glyphTexts[fontNo].glyphs, &taken) : text);
            if (mended != text)
                m_plain.emplace(index, QByteArray(mended.data(), qsizetype(mended.size())));
            // Only a font whose glyphs were matched up as drawn has its rows found by them.
            if (!taken)
                continue;
            const FontText &drawn = glyphTexts[fontNo];
            const bool split =
                std::any_of(drawn.glyphs.cbegin(), drawn.glyphs.cend(),
                            [](const QString &t) { return readablePieces(t).size() > 1; });
            if (!drawn.reordered.isEmpty() || split)
                addFont(i, index, &drawn);
        }
        return true;
    }

    // Notes a font whose rows may get codes of their own, with what its extra codes need:
    // its descendant font, drawing glyphs by their codes, and how many codes it has.
    void addFont(uint32_t font, uint32_t map, const FontText *drawn)
    {
        ExtraFont &added = m_extraFor[font];
        added.map = map;
        added.codes.text = drawn;
        const Object &o = m_doc.objects[font];
        for (uint32_t r = o.firstRef; r < o.firstRef + o.refCount; ++r) {
            const uint32_t target = m_canonical[m_doc.refs[r].target];
            const Object &cid = m_doc.objects[target];
            if (cid.cidToGidValue.empty() || m_doc.text(cid.cidToGidValue) != "/Identity")
                continue;
            ExtraCodes &extra = added.codes;
            extra.open = true;
            extra.widths = widthsOf(m_doc.text(cid.widthsValue));
            // Qt's writer numbers the glyphs it embeds from 0, each drawn one after its
            // missing glyph; more than it has only costs the map two bytes a code.
            extra.first =
                uint32_t(std::max<size_t>(extra.widths.size(), size_t(drawn->glyphs.size()) + 1));
            added.cidFont = target;
            return;
        }
    }

    // The widths a descendant font's /W gives, by code ("0 [ 278 611 ] 5 9 500").
    static std::vector<int> widthsOf(QByteArrayView w)
    {
        std::vector<int> widths;
        std::vector<long> numbers;
        bool inList = false;
        long from = 0;
        const auto set = [&](long code, long width) {
            if (code < 0 || code > 0xFFFF)
                return;
            if (size_t(code) >= widths.size())
                widths.resize(size_t(code) + 1, 0);
            widths[size_t(code)] = int(width);
        };
        for (qsizetype i = 0; i < w.size();) {
            const char c = w[i];
            if (c == '[' && i > 0) {
                inList = !numbers.empty();
                from = numbers.empty() ? 0 : numbers.back();
                numbers.clear();
                ++i;
            } else if (c == ']') {
                inList = false;
                numbers.clear();
                ++i;
            } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
                qsizetype end = i + 1;
                while (end < w.size() &&
                       (std::isdigit(static_cast<unsigned char>(w[end])) || w[end] == '.'))
                    ++end;
                const long value =
                    std::lround(std::atof(w.sliced(i, end - i).toByteArray().constData()));
                i = end;
                if (inList) {
                    set(from++, value);
                } else {
                    numbers.push_back(value);
                    if (numbers.size() == 3) {
                        for (long code = numbers[0]; code <= numbers[1] && code <= 0xFFFF; ++code)
                            set(code, numbers[2]);
                        numbers.clear();
                    }
                }
            } else {
                ++i;
            }
        }
        return widths;
    }

    // Gives each font's extra codes their text, their glyphs and their widths: the text
    // map maps them back, the descendant font draws them by a map of codes to glyphs.
    bool addExtraCodes()
    {
        for (auto &[font, extra] : m_extraFor) {
            const ExtraCodes &codes = extra.codes;
            if (codes.codes.empty())
                continue;
            // The text map, mended or as read.
            QByteArray map;
            if (const auto plain = m_plain.find(extra.map); plain != m_plain.end()) {
                map = plain->second;
            } else {
                const Object &o = m_doc.objects[extra.map];
                const std::optional<QByteArray> data =
                    o.filterValue.empty()
                        ? std::optional<QByteArray>(m_doc.text(o.data).toByteArray())
                        : pdf::inflate(m_doc.text(o.data), kMaxTextMap);
                if (!data)
                    return false;
                map = *data;
            }
            const qsizetype tail = map.lastIndexOf("endcmap");
            if (tail < 0)
                continue;
            QByteArray entries;
            char buf[16];
            for (size_t i = 0; i < codes.codes.size(); i += 100) {
                const size_t n = std::min<size_t>(100, codes.codes.size() - i);
                entries.append(std::to_string(n).c_str());
                entries.append(" beginbfchar\n");
                for (size_t j = i; j < i + n; ++j) {
                    std::snprintf(buf, sizeof buf, "<%04X> <", unsigned(codes.first + j));
                    entries.append(buf);
                    entries.append(toHex(codes.codes[j].text).c_str());
                    entries.append(">\n");
                }
                entries.append("endbfchar\n");
            }
            map.insert(tail, entries);
            m_plain.insert_or_assign(extra.map, std::move(map));

            // Codes to glyphs: the font's own codes draw their own glyphs.
            QByteArray glyphs;
            const uint32_t count = codes.first + uint32_t(codes.codes.size());
            glyphs.reserve(qsizetype(count) * 2);
            for (uint32_t code = 0; code < count; ++code) {
                const uint32_t glyph =
                    code < codes.first ? code : codes.codes[code - codes.first].glyph;
                glyphs.append(char(glyph >> 8));
                glyphs.append(char(glyph & 0xFF));
            }
            const uint32_t number = uint32_t(m_doc.objects.size());
            Object stream;
            stream.number = number;
            m_doc.objects.push_back(stream);
            m_canonical.push_back(number);
            m_made.emplace(number, std::move(glyphs));
            const Object &cid = m_doc.objects[extra.cidFont];
            std::vector<Replacement> &edits = m_replace[extra.cidFont];
            edits.push_back({cid.cidToGidValue, QByteArray(), number});
            if (!cid.widthsValue.empty()) {
                QByteArray widths = m_doc.text(cid.widthsValue).toByteArray();
                widths.chop(1); // its closing bracket
                widths.append(' ');
                widths.append(QByteArray::number(codes.first));
                widths.append(" [");
                for (const ExtraCodes::Code &c : codes.codes) {
                    widths.append(' ');
                    widths.append(QByteArray::number(c.blank ? 0 : codes.widthOf(c.glyph)));
                }
                widths.append(" ] ]");
                edits.push_back({cid.widthsValue, widths, 0});
            }
            std::sort(edits.begin(), edits.end(), [](const Replacement &a, const Replacement &b) {
                return a.span.begin < b.span.begin;
            });
        }
        return true;
    }

    // Marks the glyphs drawn in another order than their text's with the text they read
    // as (/ActualText), which copy, search and text extraction take in place of the
    // glyphs' own: a vowel sign drawn before its consonant reads after it. Only the pages
    // of a job that drew such rows are read.
    bool markReordered()
    {
        if (m_extraFor.empty())
            return true;
        // The fonts' names in the pages' resources ("/F7 7 0 R"); a name given to two
        // fonts is not used.
        QHash<QByteArray, ExtraCodes *> byName;
        QSet<QByteArray> unclear;
        std::vector<uint32_t> contents;
        for (uint32_t i = 0; i < m_doc.objects.size(); ++i) {
            const Object &o = m_doc.objects[i];
            if (m_canonical[i] != i)
                continue;
            for (uint32_t r = o.firstRef; r < o.firstRef + o.refCount; ++r) {
                const Ref &ref = m_doc.refs[r];
                const uint32_t target = m_canonical[ref.target];
                if (o.kind == Kind::Page && m_doc.objects[target].isStream)
                    contents.push_back(target);
                const auto font = m_extraFor.find(target);
                if (font == m_extraFor.end())
                    continue;
                const QByteArray name =
                    nameBefore(m_doc.text({o.value.begin, std::max(o.value.begin, ref.at)}));
                if (name.isEmpty())
                    continue;
                if (const auto known = byName.constFind(name);
                    known != byName.constEnd() && known.value() != &font->second.codes)
                    unclear.insert(name);
                byName.insert(name, &font->second.codes);
            }
        }
        for (const QByteArray &name : std::as_const(unclear))
            byName.remove(name);
        if (byName.isEmpty())
            return true;
        std::sort(contents.begin(), contents.end());
        contents.erase(std::unique(contents.begin(), contents.end()), contents.end());
        for (const uint32_t index : contents) {
            const Object &stream = m_doc.objects[index];
            if (m_plain.count(index) != 0)
                continue;
            const QByteArrayView filter =
                stream.filterValue.empty() ? QByteArrayView() : m_doc.text(stream.filterValue);
            std::optional<QByteArray> data;
            if (filter.isEmpty())
                data = m_doc.text(stream.data).toByteArray();
            else if (filter == "/FlateDecode" && !stream.hasDecodeParms)
                data = pdf::inflate(m_doc.text(stream.data), kMaxContent);
            else
                continue; // not a page of ours
            if (!data)
                return false;
            if (std::optional<QByteArray> marked = markReorderedRows(*data, byName))
                m_plain.emplace(index, std::move(*marked));
        }
        return true;
    }

    // Each repeated page is followed by its copies: page objects of their own, sharing
    // the page's content and resources. Our writer makes one flat page tree.
    bool repeatPages(const QList<PageRepeat> &repeats)
    {
        m_count = uint32_t(m_doc.objects.size());
        m_firstCopy = m_count;
        if (repeats.isEmpty())
            return true;
        const std::vector<uint32_t> pages = treePages();
        if (pages.empty())
            return false;
        QHash<int, int> copiesOf;
        size_t extra = 0;
        for (const PageRepeat &r : repeats) {
            if (r.page >= 0 && size_t(r.page) < pages.size() && r.copies > 1)
                copiesOf[r.page] = r.copies;
        }
        for (const int copies : std::as_const(copiesOf))
            extra += size_t(copies - 1);
        m_allKids.reserve(pages.size() + extra);
        m_canonical.reserve(m_canonical.size() + extra);
        // Each copy is a number of its own and nothing more: it reads as its page.
        uint32_t next = m_count;
        for (size_t i = 0; i < pages.size(); ++i) {
            m_allKids.push_back(pages[i]);
            const int copies = copiesOf.value(int(i), 1);
            if (copies > 1)
                m_copies.push_back({next, pages[i]});
            for (int c = 1; c < copies; ++c) {
                m_allKids.push_back(next);
                m_canonical.push_back(next);
                ++next;
            }
        }
        m_count = next;
        return true;
    }

    // The pages of our writer's flat page tree, in order; none when the tree is not that.
    std::vector<uint32_t> treePages() const
    {
        const Object &tree = m_doc.objects[m_tree];
        if (tree.kidsValue.empty() || tree.countValue.empty())
            return {};
        std::vector<uint32_t> pages;
        for (uint32_t r = tree.firstRef; r < tree.firstRef + tree.refCount; ++r) {
            const Ref &ref = m_doc.refs[r];
            if (ref.at >= tree.kidsValue.begin && ref.at < tree.kidsValue.end) {
                if (m_doc.objects[ref.target].kind != Kind::Page)
                    return {}; // not the flat tree we write
                pages.push_back(ref.target);
            }
        }
        return pages;
    }

    // Numbers the objects reachable from the catalog and the document information
    // densely, depth first in the order their references are written.
    void number()
    {
        m_newNumber.assign(m_count, 0);
        m_order.clear();
        m_order.reserve(m_count);
        std::vector<uint32_t> stack;
        std::vector<uint32_t> children;
        if (m_doc.info > 0)
            stack.push_back(m_canonical[size_t(m_doc.info)]);
        stack.push_back(m_canonical[size_t(m_doc.root)]);
        while (!stack.empty()) {
            const uint32_t index = stack.back();
            stack.pop_back();
            if (m_newNumber[index] != 0)
                continue;
            m_order.push_back(index);
            m_newNumber[index] = uint32_t(m_order.size());
            children.clear();
            walk(
                index, textEnd(object(index)), [](QByteArrayView) {},
                [&](uint32_t target) {
                    const uint32_t to = m_canonical[target];
                    if (m_newNumber[to] == 0)
                        children.push_back(to);
                });
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }

    void appendText(QByteArray &out, uint32_t index) const
    {
        walk(
            index, textEnd(object(index)), [&](QByteArrayView t) { out.append(t); },
            [&](uint32_t target) { appendRef(out, m_newNumber[m_canonical[target]]); });
    }

    // The document information with the part's title in place of the writer's: Qt's writer
    // gives it as "/Title (...)", a string of its own that refers to nothing.
    void appendInfo(QByteArray &out, uint32_t index) const
    {
        QByteArray info;
        appendText(info, index);
        const qsizetype key = info.indexOf("/Title");
        qsizetype at = key < 0 ? -1 : key + 6;
        while (at >= 0 && at < info.size() && std::isspace(static_cast<unsigned char>(info[at])))
            ++at;
        qsizetype end = -1;
        if (at >= 0 && at < info.size() && info[at] == '(') {
            int depth = 0;
            for (qsizetype i = at; i < info.size() && end < 0; ++i) {
                if (info[i] == '\\')
                    ++i;
                else if (info[i] == '(')
                    ++depth;
                else if (info[i] == ')' && --depth == 0)
                    end = i + 1;
            }
        } else if (at >= 0 && at < info.size() && info[at] == '<') {
            end = info.indexOf('>', at);
            end = end < 0 ? -1 : end + 1;
        }
        const QByteArray title = "<FEFF" + QByteArray(toHex(*m_title).c_str()) + '>';
        if (end < 0)
            info.insert(info.indexOf("<<") + 2, " /Title " + title + ' ');
        else
            info.replace(at, end - at, title);
        out.append(info);
    }

    // The document information, when it is written with the part's title.
    bool isTitledInfo(uint32_t index) const
    {
        return m_title && m_doc.info > 0 && index == m_canonical[size_t(m_doc.info)];
    }

    // The length of an object's text as appendText writes it.
    uint64_t textLength(uint32_t index) const
    {
        uint64_t length = 0;
        walk(
            index, textEnd(object(index)), [&](QByteArrayView t) { length += uint64_t(t.size()); },
            [&](uint32_t target) {
                uint64_t n = m_newNumber[m_canonical[target]];
                do {
                    ++length;
                    n /= 10;
                } while (n != 0);
                length += 4; // " 0 R"
            });
        return length;
    }

    // Packs an object's text as appendText writes it, through `piece`, which is handed
    // to the packer whenever it holds enough.
    void packText(uint32_t index, QByteArray &piece, pdf::Deflater &packer) const
    {
        const auto spill = [&] {
            if (piece.size() >= kPiece) {
                packer.add(piece);
                piece.clear();
            }
        };
        walk(
            index, textEnd(object(index)),
            [&](QByteArrayView t) {
                piece.append(t);
                spill();
            },
            [&](uint32_t target) {
                appendRef(piece, m_newNumber[m_canonical[target]]);
                spill();
            });
    }

    // Whether an object is written in an object stream, or on its own.
    bool inObjectStream(uint32_t index) const
    {
        return !object(index).isStream && m_made.count(index) == 0;
    }

    // Writes the numbered objects through `put`, a piece at a time.
    PdfParts::Written write(const PdfOutput &put)
    {
        const size_t objects = m_order.size();
        // Whether each object goes in an object stream, by its place in m_order.
        m_inStream.assign(objects, 0);
        size_t plainObjects = 0;
        for (size_t k = 0; k < objects; ++k) {
            if (inObjectStream(m_order[k])) {
                m_inStream[k] = 1;
                ++plainObjects;
            }
        }
        const size_t objectStreams = (plainObjects + kPerObjectStream - 1) / kPerObjectStream;
        // Where the objects written on their own begin, in the order written, then the
        // object streams: the cross-reference stream tells the rest from the order.
        std::vector<uint64_t> at;
        at.reserve(objects - plainObjects + objectStreams);

        Output out(put);
        out.text().append("%PDF-1.5\n%\xbf\xf7\xa2\xfe\n");
        // The object stream being filled: a header with each object's number and place,
        // then the objects' texts. A page tree, as long as its pages are many, is never
        // held whole: its place in the texts is kept, and it is packed from there.
        QByteArray header;
        QByteArray body;
        uint64_t bodyLength = 0;                           // the body's, the trees' texts included
        std::vector<std::pair<qsizetype, uint32_t>> trees; // where in the body, and which
        int inStream = 0;
        size_t streamNumber = objects + 1;
        std::vector<uint64_t> streamsAt;
        streamsAt.reserve(objectStreams);
        bool packedAll = true;
        const auto flush = [&] {
            if (inStream == 0)
                return;
            streamsAt.push_back(out.offset());
            // A packer of its own, as zlib's whole-buffer packing makes: it holds its
            // window only while it packs.
            pdf::Deflater packer;
            packer.add(header);
            qsizetype from = 0;
            QByteArray piece;
            for (const auto &[at, tree] : trees) {
                packer.add(QByteArrayView(body).sliced(from, at - from));
                packText(tree, piece, packer);
                packer.add(piece);
                piece.clear();
                from = at;
            }
            packer.add(QByteArrayView(body).sliced(from));
            const QByteArray packed = packer.finish();
            packedAll = packedAll && !packed.isEmpty();
            QByteArray &text = out.text();
            appendNumber(text, streamNumber);
            text.append(" 0 obj\n<< /Type /ObjStm /N ");
            appendNumber(text, uint64_t(inStream));
            text.append(" /First ");
            appendNumber(text, uint64_t(header.size()));
            appendFlateStream(text, packed);
            out.pass();
            header.clear();
            body.clear();
            bodyLength = 0;
            trees.clear();
            inStream = 0;
            ++streamNumber;
        };

        for (size_t k = 0; k < objects && !out.failed() && packedAll; ++k) {
            const uint32_t index = m_order[k];
            const Object &o = object(index);
            const uint64_t number = k + 1;
            if (m_inStream[k]) {
                appendNumber(header, number);
                header.append(' ');
                appendNumber(header, bodyLength);
                header.append(' ');
                const qsizetype before = body.size();
                if (index == m_tree && m_kids.size() > kPerObjectStream) {
                    trees.emplace_back(body.size(), index);
                    bodyLength += textLength(index);
                } else if (isTitledInfo(index)) {
                    appendInfo(body, index);
                } else {
                    appendText(body, index);
                }
                body.append('\n');
                bodyLength += uint64_t(body.size() - before);
                if (++inStream == int(kPerObjectStream))
                    flush();
                continue;
            }
            at.push_back(out.offset());
            QByteArray &text = out.text();
            if (const auto made = m_made.find(index); made != m_made.end()) {
                appendNumber(text, number);
                text.append(" 0 obj\n<<");
                appendFlateStream(text, pdf::deflate(made->second));
                out.pass();
                continue;
            }
            QByteArrayView data = m_doc.text(o.data);
            QByteArray packed;
            bool addFilter = false;
            bool copied = false;
            if (const auto plain = m_plain.find(index); plain != m_plain.end()) {
                packed = pdf::deflate(plain->second);
                addFilter = o.filterValue.empty();
            } else if (o.filterValue.empty() && !o.hasDecodeParms && o.kind != Kind::Metadata) {
                packed = pdf::deflate(data);
                addFilter = true;
            } else {
                copied = true;
            }
            if (!copied) {
                if (packed.isEmpty() && !data.isEmpty())
                    return PdfParts::Written::Unfinished;
                data = packed;
            }
            appendNumber(text, number);
            text.append(" 0 obj\n");
            appendText(text, index);
            if (addFilter)
                text.append("/Filter /FlateDecode ");
            text.append("/Length ");
            appendNumber(text, uint64_t(data.size()));
            text.append(">>\nstream\n");
            // The digest, with the stream's checksum, stands for bytes copied as read.
            if (copied)
                out.copy(data,
                         QByteArrayView(reinterpret_cast<const char *>(m_digests[index].data()),
                                        sizeof(Digest)));
            else
                out.text().append(data);
            out.text().append("\nendstream\nendobj\n");
            out.pass();
        }
        flush();
        if (!packedAll)
            return PdfParts::Written::Unfinished;
        if (out.failed())
            return PdfParts::Written::NotPut;
        at.insert(at.end(), streamsAt.cbegin(), streamsAt.cend());
        const QByteArray id = out.id();
        writeXref(out, at, objectStreams, id);
        return out.finish() ? PdfParts::Written::Done : PdfParts::Written::NotPut;
    }

    // Hands what is written on in pieces, keeping the document's /ID: the MD5 of every
    // byte but those of the streams copied as read, each stood for by its digest.
    class Output
    {
    public:
        explicit Output(const PdfOutput &put) : m_put(put) {}

        // Where what is written goes next; pass() hands it on once there is enough.
        QByteArray &text() { return m_text; }
        uint64_t offset() const { return m_passed + uint64_t(m_text.size()); }
        void pass()
        {
            if (m_text.size() >= kPiece)
                hand();
        }
        // Bytes copied as read, which `digest` stands for in the /ID.
        void copy(QByteArrayView data, QByteArrayView digest)
        {
            addToId(QByteArrayView(m_text).sliced(m_hashedTo));
            addToId(digest);
            m_hashedTo = m_text.size();
            if (data.size() < kPiece) {
                m_text.append(data);
                m_hashedTo = m_text.size();
                return;
            }
            hand();
            if (!m_failed && !m_put(data))
                m_failed = true;
            m_passed += uint64_t(data.size());
        }
        // The /ID of what was written so far.
        QByteArray id()
        {
            addToId(QByteArrayView(m_text).sliced(m_hashedTo));
            m_hashedTo = m_text.size();
            m_idTaken = true;
            return m_id.result().toHex();
        }
        bool finish()
        {
            hand();
            return !m_failed;
        }
        bool failed() const { return m_failed; }

    private:
        void addToId(QByteArrayView bytes)
        {
            if (!m_idTaken)
                m_id.addData(bytes);
        }

        void hand()
        {
            addToId(QByteArrayView(m_text).sliced(m_hashedTo));
            if (!m_failed && !m_text.isEmpty() && !m_put(m_text))
                m_failed = true;
            m_passed += uint64_t(m_text.size());
            m_text.clear();
            m_hashedTo = 0;
        }

        const PdfOutput &m_put;
        QByteArray m_text;
        qsizetype m_hashedTo = 0; // what the /ID covers of m_text
        uint64_t m_passed = 0;
        QCryptographicHash m_id{QCryptographicHash::Md5};
        bool m_idTaken = false;
        bool m_failed = false;
    };

    // A compressed cross-reference stream, each row the difference from the one above:
    // the objects in object streams by their places there, the rest by `at`, where they
    // begin in the order written, then the object streams.
    void writeXref(Output &out, const std::vector<uint64_t> &at, size_t objectStreams,
                   const QByteArray &id)
    {
        const uint64_t offset = out.offset();
        const size_t objects = m_order.size();
        const size_t number = objects + objectStreams + 1;
        // The largest value of a row: this stream's place, or the last object stream's number.
        const uint64_t largest =
            std::max<uint64_t>(offset, objectStreams > 0 ? objects + objectStreams : 0);
        size_t width = 1;
        while (width < 8 && (largest >> (8 * width)) != 0)
            ++width;
        const size_t columns = 1 + width + 2;
        pdf::Deflater packer;
        QByteArray rows; // packed as they are made
        rows.reserve(std::min(kPiece, qsizetype((number + 1) * (columns + 1))) +
                     qsizetype(columns) + 1);
        std::vector<uint8_t> previous(columns, 0);
        std::vector<uint8_t> row(columns, 0);
        const auto addRow = [&](uint8_t type, uint64_t field2, uint16_t field3) {
            row[0] = type;
            for (size_t b = 0; b < width; ++b)
                row[1 + b] = uint8_t(field2 >> (8 * (width - 1 - b)));
            row[1 + width] = uint8_t(field3 >> 8);
            row[2 + width] = uint8_t(field3);
            rows.append(char(2)); // PNG "up"
            for (size_t c = 0; c < row.size(); ++c)
                rows.append(char(uint8_t(row[c] - previous[c])));
            previous.swap(row);
            if (rows.size() >= kPiece) {
                packer.add(rows);
                rows.clear();
            }
        };
        addRow(0, 0, 0xffff);
        size_t own = 0;   // objects written on their own so far
        size_t plain = 0; // objects in object streams so far
        for (size_t k = 0; k < objects; ++k) {
            if (m_inStream[k]) {
                addRow(2, objects + 1 + plain / kPerObjectStream,
                       uint16_t(plain % kPerObjectStream));
                ++plain;
            } else {
                addRow(1, at[own++], 0);
            }
        }
        for (; own < at.size(); ++own)
            addRow(1, at[own], 0); // the object streams
        addRow(1, offset, 0);      // this one
        packer.add(rows);
        const QByteArray packed = packer.finish();
        QByteArray &text = out.text();
        appendNumber(text, number);
        text.append(" 0 obj\n<< /Type /XRef /Size ");
        appendNumber(text, number + 1);
        text.append(" /W [ 1 ");
        appendNumber(text, uint64_t(width));
        text.append(" 2 ] /Root ");
        appendRef(text, m_newNumber[m_canonical[size_t(m_doc.root)]]);
        if (m_doc.info > 0) {
            text.append(" /Info ");
            appendRef(text, m_newNumber[m_canonical[size_t(m_doc.info)]]);
        }
        text.append(" /ID [<" + id + "><" + id + ">] /DecodeParms << /Columns ");
        appendNumber(text, uint64_t(columns));
        text.append(" /Predictor 12 >>");
        appendFlateStream(text, packed);
        text.append("startxref\n");
        appendNumber(text, offset);
        text.append("\n%%EOF\n");
    }

    Document &m_doc;
    uint32_t m_tree = 0;
    std::vector<uint32_t> m_canonical; // the copy kept of each object
    std::vector<Digest> m_digests;
    std::unordered_map<uint32_t, QByteArray> m_plain; // mended streams, not yet compressed
    // The fonts whose rows are to be marked or given codes of their own, by object.
    std::map<uint32_t, ExtraFont> m_extraFor;
    std::unordered_map<uint32_t, std::vector<Replacement>> m_replace; // by object
    std::unordered_map<uint32_t, QByteArray> m_made; // streams made here, by object
    std::vector<uint8_t> m_inStream;  // by place in m_order: 1 when in an object stream
    std::vector<uint32_t> m_allKids;  // a repeated tree's pages, with their copies
    std::span<const uint32_t> m_kids; // the pages written: all of them, or a part's
    std::vector<Part> m_parts;
    std::vector<CopyRun> m_copies;                               // by first number
    uint32_t m_firstCopy = std::numeric_limits<uint32_t>::max(); // the first page copy
    uint32_t m_count = 0;           // the objects as read and made, and the copies
    std::optional<QString> m_title; // the title of the part being written
    std::vector<uint32_t> m_newNumber;
    std::vector<uint32_t> m_order; // what is written, by new number from 1
};

} // namespace

std::optional<QByteArray> finishPdf(const QByteArray &pdf, const QList<PageRepeat> &repeats,
                                    const QList<FontText> &glyphTexts)
{
    if (pdf.isEmpty())
        return std::nullopt;
    std::optional<Document> doc = Document::parse(pdf);
    if (!doc)
        return std::nullopt;
    return Finisher(*doc).run(repeats, glyphTexts);
}

struct PdfParts::Private
{
    explicit Private(Document &&read) : doc(std::move(read)), finisher(doc) {}
    Document doc;
    Finisher finisher;
};

PdfParts::PdfParts(std::unique_ptr<Private> d) : d(std::move(d)) {}

PdfParts::~PdfParts() = default;

std::unique_ptr<PdfParts> PdfParts::read(QByteArrayView pdf, const QList<PdfPart> &parts,
                                         const QList<PageRepeat> &repeats,
                                         const QList<FontText> &glyphTexts)
{
    if (pdf.isEmpty())
        return nullptr;
    std::optional<Document> doc = Document::parse(pdf);
    if (!doc)
        return nullptr;
    auto d = std::make_unique<Private>(std::move(*doc));
    if (!d->finisher.prepareParts(parts, repeats, glyphTexts))
        return nullptr;
    return std::unique_ptr<PdfParts>(new PdfParts(std::move(d)));
}

qsizetype PdfParts::size() const
{
    return d->finisher.partCount();
}

PdfParts::Written PdfParts::write(qsizetype part, const PdfOutput &out)
{
    if (part < 0 || part >= size())
        return Written::Unfinished;
    return d->finisher.writePart(part, out);
}

std::optional<QList<QByteArray>> finishPdfParts(const QByteArray &pdf, const QList<PdfPart> &parts,
                                                const QList<PageRepeat> &repeats,
                                                const QList<FontText> &glyphTexts)
{
    const std::unique_ptr<PdfParts> read = PdfParts::read(pdf, parts, repeats, glyphTexts);
    if (!read)
        return std::nullopt;
    QList<QByteArray> files;
    for (qsizetype p = 0; p < read->size(); ++p) {
        QByteArray file;
        const auto append = [&file](QByteArrayView bytes) {
            file.append(bytes);
            return true;
        };
        if (read->write(p, append) != PdfParts::Written::Done)
            return std::nullopt;
        files.append(std::move(file));
    }
    return files;
}

QByteArray finishPdfOrKeep(const QByteArray &pdf, const QList<FontText> &glyphTexts)
{
    return finishPdf(pdf, {}, glyphTexts).value_or(pdf);
}

} // namespace quillory
