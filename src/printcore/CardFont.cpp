// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printcore/CardFont.h"

#include "printcore/StandardFont.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace quillory {

namespace {

// Big-endian reads that say so when they would leave the data.
class Bytes
{
public:
    explicit Bytes(QByteArrayView data) : m_data(data) {}
    bool has(qsizetype at, qsizetype size) const
    {
        // Written as at <= size() - size so that a large at plus size cannot overflow; has(size(),
        // 0) is true, so a zero-length check exactly at the end passes, which readIndex relies on
        // for an offset that points just past the last item.
        return at >= 0 && size >= 0 && at <= m_data.size() - size;
    }
    std::optional<quint32> number(qsizetype at, int size) const
    {
        if (!has(at, size))
            return std::nullopt;
        quint32 n = 0;
        // Each byte shifts the earlier ones up by eight: bytes 0x01 0x02 give 0x0102, which is
        // 258; at most four bytes, so the result fits in 32 bits.
        for (int i = 0; i < size; ++i)
            n = (n << 8) | uchar(m_data[at + i]);
        return n;
    }
    std::optional<int> u16(qsizetype at) const
    {
        const auto n = number(at, 2);
        return n ? std::optional<int>(int(*n)) : std::nullopt;
    }
    std::optional<int> s16(qsizetype at) const
    {
        const auto n = number(at, 2);
        // The two bytes are taken as a signed 16-bit value, so 0xFFFE gives -2 rather than 65534.
        return n ? std::optional<int>(int(qint16(quint16(*n)))) : std::nullopt;
    }
    // No bounds check of its own: every caller shown checks with has before slicing.
    QByteArrayView slice(qsizetype at, qsizetype size) const { return m_data.sliced(at, size); }
    QByteArrayView data() const { return m_data; }

private:
    QByteArrayView m_data;
};

// An OpenType table by its tag.
std::optional<QByteArrayView> table(const Bytes &font, const char (&tag)[5])
{
    // The table directory keeps its table count at byte 4 and a 16-byte record per table from byte
    // 12 on: the tag, a checksum, then offset and length. The first record whose tag matches is
    // the one returned.
    const auto count = font.u16(4);
    if (!count)
        return std::nullopt;
    for (int i = 0; i < *count; ++i) {
        // Record i starts at 12 + 16 i, so the third record, i = 2, is at byte 44.
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (!font.has(record, 16))
            return std::nullopt;
        if (font.slice(record, 4) != QByteArrayView(tag, 4))
            continue;
        const auto offset = font.number(record + 8, 4);
        const auto length = font.number(record + 12, 4);
        // The offset and length are checked against the whole font, so the view returned always
        // lies inside it.
        if (!offset || !length || !font.has(*offset, *length))
            return std::nullopt;
        return font.slice(*offset, *length);
    }
    return std::nullopt;
}

// The glyph of a character by the font's Unicode map (format 4, the basic plane).
std::optional<int> glyphOf(QByteArrayView cmapTable, char16_t c)
{
    const Bytes cmap(cmapTable);
    // The cmap header keeps the number of encoding records at byte 2; each record takes 8 bytes:
    // platform, encoding, then a 32-bit offset from the start of the cmap table.
    const auto count = cmap.u16(2);
    if (!count)
        return std::nullopt;
    for (int i = 0; i < *count; ++i) {
        const auto platform = cmap.u16(4 + 8 * i);
        const auto encoding = cmap.u16(6 + 8 * i);
        const auto offset = cmap.number(8 + 8 * i, 4);
        if (!platform || !encoding || !offset)
            return std::nullopt;
        // Only Windows Unicode (3, 1) and the Unicode platform's encodings 0 to 3 are taken, and
        // only when their subtable is format 4. The first subtable that qualifies is the only one
        // searched: after it the function returns whatever it found.
        if (!((*platform == 3 && *encoding == 1) || (*platform == 0 && *encoding <= 3)) ||
            cmap.u16(*offset) != 4)
            continue;
        const qsizetype at = *offset;
        const auto segCountX2 = cmap.u16(at + 6);
        if (!segCountX2)
            return std::nullopt;
        // The format 4 arrays follow one another, each segCountX2 bytes long, with two padding
        // bytes after the end codes. With segCountX2 = 8 (four segments), ends start at at + 14,
        // starts at at + 24, deltas at at + 32 and range offsets at at + 40.
        const qsizetype ends = at + 14;
        const qsizetype starts = ends + *segCountX2 + 2;
        const qsizetype deltas = starts + *segCountX2;
        const qsizetype rangeOffsets = deltas + *segCountX2;
        // Segments are sorted by end code, so the first segment ending at or above c is the only
        // one that can hold it; when c lies below that segment's start, no segment holds it.
        for (int s = 0; s < *segCountX2 / 2; ++s) {
            const auto end = cmap.u16(ends + qsizetype(2) * s);
            const auto start = cmap.u16(starts + qsizetype(2) * s);
            const auto delta = cmap.u16(deltas + qsizetype(2) * s);
            const auto rangeOffset = cmap.u16(rangeOffsets + qsizetype(2) * s);
            if (!end || !start || !delta || !rangeOffset)
                return std::nullopt;
            if (c > *end)
                continue;
            if (c < *start)
                return std::nullopt;
            if (*rangeOffset == 0)
                return (c + *delta) & 0xffff;
            // A range offset counts bytes from the place where it is itself stored, so the glyph
            // entry is that place plus the offset plus two bytes per code past the segment's
            // start.
            const auto glyph = cmap.u16(rangeOffsets + qsizetype(2) * s + *rangeOffset +
                                        qsizetype(2) * (c - *start));
            // A zero in the glyph array means the character has no glyph; the delta is added only
            // to a nonzero entry.
            if (!glyph || *glyph == 0)
                return std::nullopt;
            return (*glyph + *delta) & 0xffff;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A CFF INDEX: its items, and where the data after it begins.
struct Index
{
    // Views into the CFF data; nothing is copied.
    QList<QByteArrayView> items;
    qsizetype end = 0;
};

std::optional<Index> readIndex(const Bytes &cff, qsizetype at)
{
    const auto count = cff.u16(at);
    if (!count)
        return std::nullopt;
    Index index;
    // An empty INDEX is only its two count bytes and has no offset size.
    if (*count == 0) {
        index.end = at + 2;
        return index;
    }
    const auto offSize = cff.number(at + 2, 1);
    if (!offSize || *offSize < 1 || *offSize > 4)
        return std::nullopt;
    // Offsets count from 1, starting at the byte before the data, so base is the last byte of the
    // offset array. With count 2 and offSize 1 at 0, offsets sit at bytes 3, 4 and 5, base is 5,
    // and offset 1 points to byte 6, the first data byte.
    const qsizetype base = at + 3 + (*count + 1) * qsizetype(*offSize) - 1;
    qsizetype previous = 0;
    for (int i = 0; i <= *count; ++i) {
        const auto offset = cff.number(at + 3 + i * qsizetype(*offSize), int(*offSize));
        // Each offset must be 1 or more, no smaller than the one before, and no further than one
        // past the end of the data.
        if (!offset || *offset < 1 || qsizetype(*offset) < previous || !cff.has(base + *offset, 0))
            return std::nullopt;
        if (i > 0)
            index.items.append(cff.slice(base + previous, *offset - previous));
        previous = *offset;
    }
    // The last offset marks the first byte after the final item, which is where the next structure
    // starts.
    index.end = base + previous;
    return index;
}

// One DICT entry: its operator (12 x as 1200 + x), operands and the bytes it takes.
struct DictEntry
{
    // Two-byte operators 12 x are stored as 1200 + x, so 12 6 becomes 1206 and 12 30 becomes 1230.
    int op = 0;
    QList<double> operands;
    // The whole entry as it stands in the source, operands and operator together, so a kept entry
    // can be copied unchanged.
    QByteArrayView raw;
};

std::optional<QList<DictEntry>> readDict(QByteArrayView dict)
{
    QList<DictEntry> entries;
    DictEntry entry;
    qsizetype start = 0;
    qsizetype i = 0;
    const Bytes bytes(dict);
    while (i < dict.size()) {
        // Bytes up to 21 are operators and end an entry; 28, 29, 30 and 32 to 254 begin operands,
        // which collect in entry until the operator comes.
        const int b = uchar(dict[i]);
        if (b <= 21) {
            entry.op = b;
            ++i;
            if (b == 12) {
                const auto next = bytes.number(i, 1);
                if (!next)
                    return std::nullopt;
                entry.op = 1200 + int(*next);
                ++i;
            }
            entry.raw = dict.sliced(start, i - start);
            entries.append(entry);
            // The next entry starts empty, and start marks where its operands begin.
            entry = DictEntry();
            start = i;
        } else if (b == 28) {
            // 28 is followed by a signed 16-bit number and 29 by a signed 32-bit one.
            const auto n = bytes.s16(i + 1);
            if (!n)
                return std::nullopt;
            entry.operands.append(*n);
            i += 3;
        } else if (b == 29) {
            const auto n = bytes.number(i + 1, 4);
            if (!n)
                return std::nullopt;
            entry.operands.append(qint32(*n));
            i += 5;
        } else if (b == 30) {
            // A real, a nibble a character, up to the end nibble.
            QByteArray text;
            bool done = false;
            // The loop leaves i just past the byte that holds the end nibble, so the outer loop
            // goes on after the real.
            for (++i; i < dict.size() && !done; ++i) {
                for (const int nibble : {uchar(dict[i]) >> 4, uchar(dict[i]) & 15}) {
                    if (done)
                        break;
                    if (nibble <= 9)
                        text.append(char('0' + nibble));
                    else if (nibble == 0xa)
                        text.append('.');
                    else if (nibble == 0xb)
                        text.append('E');
                    else if (nibble == 0xc)
                        text.append("E-");
                    else if (nibble == 0xe)
                        text.append('-');
                    else if (nibble == 0xf)
                        done = true;
                    else
                        return std::nullopt;
                }
            }
            if (!done)
                return std::nullopt;
            // For example, bytes 0x1e 0xe2 0xa2 0x5f give the nibbles e, 2, a, 2, 5, f, the text
            // "-2.25" and the value -2.25.
            entry.operands.append(text.toDouble());
        } else if (b >= 32 && b <= 246) {
            // One-byte numbers: 32 to 246 give -107 to 107, and 139 gives 0.
            entry.operands.append(b - 139);
            ++i;
        } else if (b >= 247 && b <= 254) {
            const auto next = bytes.number(i + 1, 1);
            if (!next)
                return std::nullopt;
            // Two-byte numbers: 247 to 250 give 108 to 1131 and 251 to 254 give -108 to -1131; for
            // example 247 0 gives 108 and 250 255 gives 3 * 256 + 255 + 108 = 1131.
            entry.operands.append(b <= 250 ? (b - 247) * 256 + int(*next) + 108
                                           : -(b - 251) * 256 - int(*next) - 108);
            i += 2;
        } else {
            // Bytes 22 to 27, 31 and 255 have no meaning in a DICT, so the whole DICT is refused.
            return std::nullopt;
        }
    }
    // Operands after the last operator never reach an entry and are not returned.
    return entries;
}

// Only the first entry with the operator is looked at; when it has fewer operands than asked for,
// the result is null rather than a later match, so callers can index that many operands without
// checking.
const DictEntry *find(const QList<DictEntry> &dict, int op, qsizetype operands)
{
    for (const DictEntry &e : dict) {
        if (e.op == op)
            return e.operands.size() >= operands ? &e : nullptr;
    }
    return nullptr;
}

int subrBias(qsizetype count)
{
    // The Type 2 bias chosen by the number of subroutines: the number in the charstring plus the
    // bias is the index, so with 100 subroutines, -107 calls subroutine 0.
    return count < 1240 ? 107 : count < 33900 ? 1131 : 32768;
}

// Copies a Type 2 charstring with every subroutine it calls written in its place, so that
// the subset needs none of the font's subroutines.
class Flattener
{
public:
    Flattener(const QList<QByteArrayView> &global, const QList<QByteArrayView> &local)
        : m_global(global), m_local(local)
    {
    }

    // The state is reset for each glyph, so one Flattener serves every glyph of the subset. The
    // subroutine lists are held by reference and must outlive it.
    std::optional<QByteArray> flatten(QByteArrayView charstring)
    {
        m_out.clear();
        m_numbers.clear();
        m_stems = 0;
        m_ended = false;
        // A glyph has to reach endchar; running off its end without one fails.
        if (!run(charstring, 0) || !m_ended)
            return std::nullopt;
        return m_out;
    }

private:
    // Where each pushed number begins in the output, so that a subroutine call can cut its index
    // back out.
    struct Number
    {
        qsizetype at; // where it starts in the output
        double value;
    };

    bool run(QByteArrayView cs, int depth)
    {
        // The Type 2 limit of ten nested calls; it also stops a subroutine that calls itself,
        // directly or through others, from recursing without end.
        if (depth > 10)
            return false;
        const Bytes bytes(cs);
        qsizetype i = 0;
        while (i < cs.size() && !m_ended) {
            const int b = uchar(cs[i]);
            qsizetype size = 1;
            std::optional<double> value;
            if (b == 28) {
                size = 3;
                if (const auto n = bytes.s16(i + 1))
                    value = *n;
            } else if (b >= 32 && b <= 246) {
                value = b - 139;
            } else if (b >= 247 && b <= 254) {
                size = 2;
                if (const auto next = bytes.number(i + 1, 1))
                    value = b <= 250 ? (b - 247) * 256 + int(*next) + 108
                                     : -(b - 251) * 256 - int(*next) - 108;
            } else if (b == 255) {
                // 255 is a 16.16 fixed-point number: 0x00018000 gives 1.5.
                size = 5;
                if (const auto n = bytes.number(i + 1, 4))
                    value = qint32(*n) / 65536.0;
            }
            if (b == 28 || b >= 32) {
                // Every number is copied as it stands, with its start recorded. A number cut short
                // by the end of the data fails, and so does a 49th operand, past the Type 2 stack
                // of 48.
                if (!value || m_numbers.size() >= 48)
                    return false;
                m_numbers.append(Number{m_out.size(), *value});
                m_out.append(cs.sliced(i, size));
                i += size;
                continue;
            }
            switch (b) {
            case 10: // callsubr
            case 29: // callgsubr
            {
                // The subroutine number is the last operand. Its bytes are removed from the output
                // so that the call leaves no trace, and the operands below it stay on the stack
                // for the subroutine's own operators to take.
                if (m_numbers.isEmpty())
                    return false;
                const Number index = m_numbers.takeLast();
                m_out.truncate(index.at);
                const QList<QByteArrayView> &subrs = b == 10 ? m_local : m_global;
                const double n = index.value + subrBias(subrs.size());
                // A number that is not whole or falls outside the list, after the bias, refuses
                // the glyph.
                if (n != std::floor(n) || n < 0 || n >= double(subrs.size()))
                    return false;
                if (!run(subrs[qsizetype(n)], depth + 1))
                    return false;
                // After the subroutine returns, copying goes on past the call byte; if the
                // subroutine reached endchar, m_ended stops this loop too.
                ++i;
                continue;
            }
            case 11: // return
                // The return byte is not copied, so the inlined body runs straight on into the
                // caller's bytes.
                return true;
            case 14: // endchar; with four operands more, an accented character made of two
                     // others, which the subset would have to carry too
                if (m_numbers.size() >= 4)
                    return false;
                m_out.append(char(14));
                // Every enclosing run checks m_ended, so all of them stop here.
                m_ended = true;
                return true;
            case 1:  // hstem
            case 3:  // vstem
            case 18: // hstemhm
            case 23: // vstemhm
                // Each pair of operands is one stem; a leading width makes the count odd and is
                // dropped by the division, so five operands count two stems. The count is needed
                // to know how long a hint mask is.
                m_stems += int(m_numbers.size() / 2);
                break;
            case 19: // hintmask
            case 20: // cntrmask
            {
                // Vertical stems may be given as operands just before the mask with no stem
                // operator, and these count too. The mask has one bit per stem, rounded up to
                // whole bytes: nine stems take two bytes.
                m_stems += int(m_numbers.size() / 2);
                const qsizetype mask = (m_stems + 7) / 8;
                if (!bytes.has(i, 1 + mask))
                    return false;
                m_out.append(cs.sliced(i, 1 + mask));
                m_numbers.clear();
                i += 1 + mask;
                continue;
            }
            case 12: {
                // Of the two-byte operators only the flexes, which clear the stack; the
                // arithmetic ones would leave it in a state this copy does not follow.
                const auto next = bytes.number(i + 1, 1);
                // 34 to 37 are hflex, flex, hflex1 and flex1.
                if (!next || *next < 34 || *next > 37)
                    return false;
                size = 2;
                break;
            }
            default:
                if (b == 0 || b == 2 || b == 9 || b == 13 || b == 15 || b == 16 || b == 17)
                    return false; // reserved
                break;
            }
            // Every other operator is copied with its one or two bytes and clears the operand
            // stack, which is then empty for the next operator.
            m_out.append(cs.sliced(i, size));
            m_numbers.clear();
            i += size;
        }
        return true;
    }

    const QList<QByteArrayView> &m_global;
    const QList<QByteArrayView> &m_local;
    QByteArray m_out;
    QList<Number> m_numbers;
    // Counts stems across all the subroutines of one glyph; flatten resets it.
    int m_stems = 0;
    bool m_ended = false;
};

void appendU16(QByteArray &out, int n)
{
    // Big-endian, low 16 bits only.
    out.append(char((n >> 8) & 0xff));
    out.append(char(n & 0xff));
}

// An integer DICT operand in five bytes, so that offsets can be set before they are known.
void appendDictInt(QByteArray &out, qint32 n)
{
    // Always five bytes, so a Top DICT written with zeros has the same size as the final one.
    out.append(char(29));
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((quint32(n) >> shift) & 0xff));
}

// Writes the same layout readIndex reads; an empty list gives only a zero count, two bytes.
QByteArray makeIndex(const QList<QByteArray> &items)
{
    QByteArray out;
    appendU16(out, int(items.size()));
    if (items.isEmpty())
        return out;
    // Offsets start at 1, so the last offset is 1 plus the size of all items, and offSize is the
    // fewest bytes that hold it: items of 100 and 200 bytes give 301 and an offSize of 2.
    qsizetype total = 1;
    for (const QByteArray &item : items)
        total += item.size();
    const int offSize = total <= 0xff ? 1 : total <= 0xffff ? 2 : total <= 0xffffff ? 3 : 4;
    out.append(char(offSize));
    qsizetype offset = 1;
    // One offset more than items: for that example 1, 101 and 301.
    for (qsizetype i = 0; i <= items.size(); ++i) {
        for (int shift = 8 * (offSize - 1); shift >= 0; shift -= 8)
            out.append(char((offset >> shift) & 0xff));
        if (i < items.size())
            offset += items[i].size();
    }
    for (const QByteArray &item : items)
        out.append(item);
    return out;
}

// The SID of each glyph by the font's charset; glyph 0 is .notdef and has none.
std::optional<QList<int>> charsetSids(const Bytes &cff, qsizetype at, int glyphs)
{
    // Entry 0 stays 0 for .notdef.
    QList<int> sids(glyphs, 0);
    const auto format = cff.number(at, 1);
    if (!format)
        return std::nullopt;
    qsizetype p = at + 1;
    int gid = 1;
    // Format 0 gives one SID for each glyph after .notdef.
    if (*format == 0) {
        for (; gid < glyphs; ++gid, p += 2) {
            const auto sid = cff.u16(p);
            if (!sid)
                return std::nullopt;
            sids[gid] = *sid;
        }
        return sids;
    }
    if (*format != 1 && *format != 2)
        return std::nullopt;
    // Formats 1 and 2 give ranges: a first SID and a count left, in one or two bytes, covering
    // left + 1 glyphs; first 100 with left 2 gives SIDs 100, 101 and 102.
    while (gid < glyphs) {
        const auto first = cff.u16(p);
        const auto left = cff.number(p + 2, *format == 1 ? 1 : 2);
        if (!first || !left)
            return std::nullopt;
        p += *format == 1 ? 3 : 4;
        // A range that runs past the last glyph stops there.
        for (quint32 k = 0; k <= *left && gid < glyphs; ++k)
            sids[gid++] = *first + int(k);
    }
    return sids;
}

// SIDs from 391 up index the font's String INDEX.
constexpr int kStandardStrings = 391; // the SIDs every CFF font shares

} // namespace

// Any part of the font that is missing or cannot be read makes the whole subset fail, returning
// nullopt.
std::optional<CardFont> subsetCardFont(QByteArrayView openType, QStringView characters)
{
    const Bytes font(openType);
    const auto cffTable = table(font, "CFF ");
    const auto cmap = table(font, "cmap");
    const auto head = table(font, "head");
    const auto hhea = table(font, "hhea");
    const auto hmtx = table(font, "hmtx");
    // Without all five tables, such as in a font whose outlines are not CFF, there is no subset.
    if (!cffTable || !cmap || !head || !hhea || !hmtx)
        return std::nullopt;

    // The characters by code, each with its glyph.
    std::map<int, std::pair<char16_t, int>> byCode;
    for (const QChar ch : characters) {
        const std::optional<char> code = winAnsiCode(ch.unicode());
        if (!code)
            return std::nullopt;
        // Characters that share a code keep the first; "AAB" gives two entries.
        if (byCode.count(uchar(*code)))
            continue;
        const std::optional<int> glyph = glyphOf(*cmap, ch.unicode());
        // Glyph 0 is .notdef, so a character mapped to it counts as missing.
        if (!glyph || *glyph == 0)
            return std::nullopt;
        byCode[uchar(*code)] = {ch.unicode(), *glyph};
    }
    if (byCode.empty())
        return std::nullopt;

    const Bytes cff(*cffTable);
    // Byte 2 of the CFF header is its size, where the Name INDEX starts.
    const auto headerSize = cff.number(2, 1);
    if (!headerSize)
        return std::nullopt;
    const auto names = readIndex(cff, *headerSize);
    // The four INDEXes follow one another, each starting where the one before ends.
    const auto tops = names ? readIndex(cff, names->end) : std::nullopt;
    const auto strings = tops ? readIndex(cff, tops->end) : std::nullopt;
    const auto globals = strings ? readIndex(cff, strings->end) : std::nullopt;
    // Only a CFF holding a single font is taken.
    if (!globals || names->items.size() != 1 || tops->items.size() != 1)
        return std::nullopt;
    const auto top = readDict(tops->items.constFirst());
    if (!top || find(*top, 1230, 0)) // a CID-keyed font
        return std::nullopt;
    const DictEntry *charsetEntry = find(*top, 15, 1);
    const DictEntry *charStringsEntry = find(*top, 17, 1);
    const DictEntry *privateEntry = find(*top, 18, 2);
    const DictEntry *charStringType = find(*top, 1206, 1);
    // Charset offsets 0 to 2 name predefined charsets with no data of their own; they are refused.
    if (!charStringsEntry || !privateEntry || !charsetEntry || charsetEntry->operands[0] <= 2 ||
        (charStringType && charStringType->operands[0] != 2))
        return std::nullopt;
    const auto charStrings = readIndex(cff, qsizetype(charStringsEntry->operands[0]));
    const qsizetype privateSize = qsizetype(privateEntry->operands[0]);
    // The Private entry gives its size first, then its offset from the start of the CFF data.
    const qsizetype privateAt = qsizetype(privateEntry->operands[1]);
    if (!charStrings || !cff.has(privateAt, privateSize))
        return std::nullopt;
    const auto privateDict = readDict(cff.slice(privateAt, privateSize));
    if (!privateDict)
        return std::nullopt;
    // A font without local subroutines keeps this empty list, so any callsubr in its glyphs fails.
    Index locals;
    if (const DictEntry *subrs = find(*privateDict, 19, 1)) {
        // The Subrs offset counts from the start of the Private DICT.
        const auto read = readIndex(cff, privateAt + qsizetype(subrs->operands[0]));
        if (!read)
            return std::nullopt;
        locals = *read;
    }
    const int glyphCount = int(charStrings->items.size());
    const auto sids = charsetSids(cff, qsizetype(charsetEntry->operands[0]), glyphCount);
    if (!sids)
        return std::nullopt;

    // The subset's glyphs: .notdef, then one for each code in order, flattened.
    Flattener flattener(globals->items, locals.items);
    QList<QByteArray> glyphs;
    QList<int> glyphSids;
    QList<QByteArray> customStrings;
    std::map<int, int> newSid; // the font's custom SIDs, as the subset numbers them
    QByteArray encoding;
    encoding.append(char(0)); // format 0: a code for each glyph after .notdef
    // byCode is ordered by code, so the codes go out in ascending order and glyph k + 1 of the
    // subset takes the k-th code.
    encoding.append(char(byCode.size()));
    // Glyph 0 first; two codes mapped to the same glyph each get their own copy.
    std::vector<int> used{0};
    for (const auto &[code, what] : byCode) {
        encoding.append(char(code));
        used.push_back(what.second);
    }
    for (const int gid : used) {
        // A glyph number from the cmap may lie past the font's charstrings.
        if (gid >= glyphCount)
            return std::nullopt;
        const std::optional<QByteArray> flat = flattener.flatten(charStrings->items[gid]);
        if (!flat)
            return std::nullopt;
        glyphs.append(*flat);
        if (gid == 0)
            continue;
        int sid = (*sids)[gid];
        // SIDs below 391 are standard strings and are kept as they are.
        if (sid >= kStandardStrings) {
            const qsizetype s = sid - kStandardStrings;
            if (s >= strings->items.size())
                return std::nullopt;
            // Custom strings are renumbered in the order first seen, each stored once: SID 400
            // becomes 391, and a later 420 becomes 392.
            if (!newSid.count(sid)) {
                newSid[sid] = kStandardStrings + int(customStrings.size());
                customStrings.append(strings->items[s].toByteArray());
            }
            sid = newSid[sid];
        }
        glyphSids.append(sid);
    }
    QByteArray charset;
    // Charset format 0, one SID for each glyph after .notdef.
    charset.append(char(0));
    for (const int sid : glyphSids)
        appendU16(charset, sid);

    // The private DICT without its subroutines.
    QByteArray privateOut;
    for (const DictEntry &e : *privateDict) {
        // Subrs is dropped because every call has been inlined; every other entry is copied
        // unchanged.
        if (e.op != 19)
            privateOut.append(e.raw);
    }

    // Top DICT: the bounding box and matrix as they were, then the places of the parts
    // that follow, in five-byte numbers so that its size is known before they are.
    QByteArray topKept;
    for (const DictEntry &e : *top) {
        if (e.op == 5 || e.op == 1207)
            topKept.append(e.raw);
    }
    // Called twice with the same layout: once with zeros to measure, once with the real offsets.
    const auto topDict = [&](qint32 charsetAt, qint32 encodingAt, qint32 charStringsAt,
                             qint32 privateAt) {
        QByteArray out = topKept;
        appendDictInt(out, charsetAt);
        out.append(char(15));
        appendDictInt(out, encodingAt);
        out.append(char(16));
        appendDictInt(out, charStringsAt);
        out.append(char(17));
        // Private takes two operands: its size, then its offset.
        appendDictInt(out, qint32(privateOut.size()));
        appendDictInt(out, privateAt);
        out.append(char(18));
        return out;
    };
    const QByteArray fontName = names->items.constFirst().toByteArray();
    const QByteArray nameIndex = makeIndex({fontName});
    const QByteArray stringIndex = makeIndex(customStrings);
    // The subset has no global subroutines, so its Global Subr INDEX is empty.
    const QByteArray globalIndex = makeIndex({});
    const QByteArray charStringIndex = makeIndex(glyphs);
    // The offsets are computed with a zero-filled Top DICT, which has the same size as the final
    // one because every number is written in five bytes. The parts follow in this order: header,
    // Name, Top DICT, String, Global Subr, encoding, charset, CharStrings, Private.
    const qsizetype encodingAt = 4 + nameIndex.size() + makeIndex({topDict(0, 0, 0, 0)}).size() +
                                 stringIndex.size() + globalIndex.size();
    const qsizetype charsetAt = encodingAt + encoding.size();
    const qsizetype charStringsAt = charsetAt + charset.size();
    const qsizetype privateOutAt = charStringsAt + charStringIndex.size();
    const QByteArray topOut =
        topDict(qint32(charsetAt), qint32(encodingAt), qint32(charStringsAt), qint32(privateOutAt));

    CardFont out;
    out.name = fontName;
    // The header is four bytes, the 4 counted in encodingAt, and the parts must be appended in the
    // order used for the offsets above.
    out.program = QByteArray("\x01\x00\x04\x04", 4) + nameIndex + makeIndex({topOut}) +
                  stringIndex + globalIndex + encoding + charset + charStringIndex + privateOut;

    // The metrics a PDF's font descriptor gives, in thousandths of an em.
    const Bytes headBytes(*head);
    const Bytes hheaBytes(*hhea);
    const Bytes hmtxBytes(*hmtx);
    // In OpenType, head keeps unitsPerEm at byte 18 and hhea keeps numberOfHMetrics at byte 34.
    const auto unitsPerEm = headBytes.u16(18);
    const auto metrics = hheaBytes.u16(34);
    if (!unitsPerEm || *unitsPerEm == 0 || !metrics || *metrics == 0)
        return std::nullopt;
    // Font units to thousandths, rounded: 1024 units at 2048 per em give 500.
    const auto em = [&](int units) { return int(std::lround(units * 1000.0 / *unitsPerEm)); };
    for (int k = 0; k < 4; ++k) {
        // xMin, yMin, xMax and yMax, from byte 36 of head.
        const auto v = headBytes.s16(36 + 2 * k);
        if (!v)
            return std::nullopt;
        out.box[size_t(k)] = em(*v);
    }
    // The ascender and descender from hhea; the descent keeps its sign and is usually negative.
    const auto ascent = hheaBytes.s16(4);
    const auto descent = hheaBytes.s16(6);
    if (!ascent || !descent)
        return std::nullopt;
    out.ascent = em(*ascent);
    out.descent = em(*descent);
    out.capHeight = out.ascent;
    if (const auto os2 = table(font, "OS/2")) {
        const Bytes os2Bytes(*os2);
        // From OS/2 version 2 on, sCapHeight is at byte 88; a table too short to hold it falls
        // back to the ascent.
        if (os2Bytes.u16(0).value_or(0) >= 2)
            out.capHeight = em(os2Bytes.s16(88).value_or(*ascent));
    }
    const DictEntry *stdVW = find(*privateDict, 11, 1);
    // StdVW from the Private DICT, 80 when the font gives none.
    out.stemV = stdVW ? int(stdVW->operands[0]) : 80;
    for (const auto &[code, what] : byCode) {
        // hmtx holds numberOfHMetrics pairs of advance and side bearing, four bytes each, and
        // later glyphs share the last advance: with three metrics, glyph 7 reads entry 2, at byte
        // 8.
        const int gid = std::min(what.second, *metrics - 1);
        const auto advance = hmtxBytes.u16(4 * qsizetype(gid));
        if (!advance)
            return std::nullopt;
        out.widths[size_t(code)] = em(*advance);
        out.characters.append({char(code), what.first});
    }
    // byCode is ordered, so its first and last keys are the lowest and highest codes.
    out.firstCode = byCode.begin()->first;
    out.lastCode = byCode.rbegin()->first;
    // The same characters always give the same name.
    quint32 hash = 2166136261u;
    for (const auto &[code, what] : byCode)
        hash = (hash ^ quint32(code)) * 16777619u;
    // Six letters in base 26, least significant first: a hash of 27 gives "BBAAAA".
    for (int k = 0; k < 6; ++k, hash /= 26)
        out.tag.append(char('A' + hash % 26));
    return out;
}

std::optional<CardFont> installedCardFont(QStringView characters)
{
    // Where Debian's fonts-urw-base35 puts it, and where other systems do.
    for (const QString &place : {QStringLiteral("fonts/opentype/urw-base35/NimbusSans-Regular.otf"),
                                 QStringLiteral("fonts/urw-base35/NimbusSans-Regular.otf")}) {
        // Empty when the relative path is found in none of the data directories.
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, place);
        if (path.isEmpty())
            continue;
        QFile file(path);
        // A font of this kind takes about 80 KB; one far larger is not it. Mapped, not
        // read: only the parts the subset takes are touched.
        if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(4) * 1024 * 1024)
            continue;
        // The view below is valid only while the file stays mapped; the QFile closes it at the end
        // of each pass.
        const uchar *bytes = file.map(0, file.size());
        if (!bytes)
            continue;
        const QByteArrayView openType(reinterpret_cast<const char *>(bytes), file.size());
        // The first file that subsets wins; a file that is found but fails is passed over for the
        // next place.
        if (std::optional<CardFont> font = subsetCardFont(openType, characters))
            return font;
    }
    // No file was found, or none could be subset.
    return std::nullopt;
}

} // namespace quillory
