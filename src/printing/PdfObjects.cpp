// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/PdfObjects.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <zlib.h>

namespace quillory::pdf {

namespace {

// PDF whitespace: space, line feed, carriage return, tab, form feed and NUL; any of these ends a
// token.
bool isWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// The characters that end a name, number or keyword token even with no whitespace before them.
bool isDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

// Names, numbers and keywords run over regular characters until a white or delimiter character.
bool isRegular(char c)
{
    return !isWhite(c) && !isDelimiter(c);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Deeper nesting than any page of ours has is not read.
constexpr int kMaxDepth = 64;

// Reads the document in one pass: the cross-reference table, the trailer, then each
// object where the table says it starts.
class Parser
{
public:
    // The length fits 32 bits because Document::parse turns away larger input first; the parser
    // keeps only a pointer into the bytes and writes what it finds into `doc`.
    Parser(QByteArrayView bytes, Document &doc)
        : m_s(bytes.data()), m_n(uint32_t(bytes.size())), m_doc(doc)
    {
    }

    // Stream ends are found in a second pass, after every object is read, because a /Length may
    // name an object that comes later in the file.
    bool run()
    {
        std::vector<uint32_t> offsets;
        uint32_t p = 0;
        if (!startXref(p) || !xrefTable(p, offsets) || !trailer(p))
            return false;
        // Objects are indexed by number; slot 0 and free entries keep number 0, which targetsExist
        // treats as missing.
        m_doc.objects.resize(offsets.size());
        // Objects with few references each: about one per 40 bytes of our files.
        m_doc.refs.reserve(m_n / 40);
        // Number 0 heads the free list and is never an object.
        for (uint32_t number = 1; number < offsets.size(); ++number) {
            if (offsets[number] != 0 && !object(number, offsets[number]))
                return false;
        }
        for (Object &obj : m_doc.objects) {
            if (obj.isStream && !streamData(obj))
                return false;
        }
        return targetsExist();
    }

private:
    void skipWhite(uint32_t &p) const
    {
        while (p < m_n && isWhite(m_s[p]))
            ++p;
    }

    // An unsigned integer of at most ten digits that fits 32 bits.
    bool digits(uint32_t &p, uint32_t &value) const
    {
        const uint32_t from = p;
        uint64_t v = 0;
        // The ten-digit cap keeps v below 10^10, so it cannot overflow 64 bits; a longer run stops
        // at the tenth digit and then fails the check below, because a digit still follows.
        while (p < m_n && isDigit(m_s[p]) && p - from < 10)
            v = v * 10 + uint64_t(m_s[p++] - '0');
        value = uint32_t(v);
        // Fails on no digits, or on a ten-digit value such as 4294967296 that is over the 32-bit
        // maximum.
        return p > from && (p == m_n || !isDigit(m_s[p])) &&
               v <= std::numeric_limits<uint32_t>::max();
    }

    // `word` stands at p as a token of its own.
    bool keyword(uint32_t p, const char *word) const
    {
        const size_t len = std::strlen(word);
        // The match must be a whole token: "obj" does not match "object", but "endobj" followed by
        // "<" does.
        if (m_n - p < len || std::memcmp(m_s + p, word, len) != 0)
            return false;
        return p + len == m_n || !isRegular(m_s[p + len]);
    }

    bool is(Span s, const char *word) const
    {
        const size_t len = std::strlen(word);
        return s.size() == len && std::memcmp(m_s + s.begin, word, len) == 0;
    }

    bool startXref(uint32_t &p) const
    {
        // A file needs the version header and at least 16 bytes.
        if (m_n < 16 || std::memcmp(m_s, "%PDF-1.", 7) != 0)
            return false;
        // Only the last KiB is searched, and lastIndexOf takes the final startxref in it.
        const QByteArrayView tail(m_s + (m_n > 1024 ? m_n - 1024 : 0), m_n > 1024 ? 1024 : m_n);
        const qsizetype at = tail.lastIndexOf(QByteArrayView("startxref"));
        if (at < 0)
            return false;
        // 9 is the length of "startxref".
        p = uint32_t(tail.data() - m_s + at) + 9;
        skipWhite(p);
        uint32_t offset = 0;
        if (!digits(p, offset) || offset >= m_n)
            return false;
        p = offset;
        return keyword(p, "xref"); // a cross-reference stream is not read
    }

    bool xrefTable(uint32_t &p, std::vector<uint32_t> &offsets) const
    {
        // Skips "xref", which startXref has already matched.
        p += 4;
        for (;;) {
            skipWhite(p);
            if (keyword(p, "trailer")) {
                p += 7;
                // At least one subsection must have covered a number above 0.
                return offsets.size() > 1;
            }
            uint32_t first = 0;
            uint32_t count = 0;
            // A subsection header is "first count" with exactly one space between them.
            if (!digits(p, first) || p >= m_n || m_s[p] != ' ')
                return false;
            ++p;
            // Each entry takes 20 bytes: a count past the end of the file is damage.
            if (!digits(p, count) || count > m_n / 20 || first > m_n / 20)
                return false;
            if (offsets.size() < first + count)
                offsets.resize(first + count, 0);
            for (uint32_t i = 0; i < count; ++i) {
                skipWhite(p);
                uint32_t offset = 0;
                uint32_t generation = 0;
                // An entry reads "offset generation type" with single spaces; the check on p + 1
                // makes sure the type byte and the one after it exist.
                if (!digits(p, offset) || p >= m_n || m_s[p++] != ' ' || !digits(p, generation) ||
                    p + 1 >= m_n || m_s[p++] != ' ')
                    return false;
                const char type = m_s[p++];
                if (type == 'f')
                    continue;
                const uint32_t number = first + i;
                // Only generation 0 and offsets inside the file are taken, and each number may be
                // given once across all subsections.
                if (type != 'n' || generation != 0 || number == 0 || offset >= m_n ||
                    offsets[number] != 0)
                    return false;
                offsets[number] = offset;
            }
        }
    }

    bool trailer(uint32_t &p)
    {
        skipWhite(p);
        Object dict;
        // While set, entry notes /Root and /Info instead of object keys. The dictionary read here
        // is thrown away, but references in it stay in m_doc.refs and are checked by targetsExist.
        m_inTrailer = true;
        const uint32_t from = p;
        // value accepts any kind of value, so the first byte confirms it was a dictionary.
        const bool ok = value(p, dict, 0) && m_s[from] == '<';
        m_inTrailer = false;
        return ok && m_doc.root > 0;
    }

    bool object(uint32_t number, uint32_t p)
    {
        uint32_t n = 0;
        uint32_t generation = 0;
        // The header must be "N 0 obj" and name the same number the table gave for this offset.
        if (!digits(p, n) || n != number || p >= m_n || !isWhite(m_s[p]))
            return false;
        skipWhite(p);
        if (!digits(p, generation) || generation != 0 || p >= m_n || !isWhite(m_s[p]))
            return false;
        skipWhite(p);
        if (!keyword(p, "obj"))
            return false;
        p += 3;
        skipWhite(p);
        Object &obj = m_doc.objects[number];
        obj.number = number;
        // Objects are read one after another, so each object's references form one contiguous run
        // in m_doc.refs, starting at firstRef.
        obj.firstRef = uint32_t(m_doc.refs.size());
        obj.value.begin = p;
        if (!value(p, obj, 0))
            return false;
        obj.value.end = p;
        obj.refCount = uint32_t(m_doc.refs.size()) - obj.firstRef;
        skipWhite(p);
        if (keyword(p, "endobj"))
            return true;
        // Only a dictionary with a /Length may be followed by a stream.
        if (!keyword(p, "stream") || obj.lengthValue.empty() || m_s[obj.value.begin] != '<')
            return false;
        p += 6;
        // After "stream" only CRLF or LF is allowed; a lone CR fails.
        if (p + 1 < m_n && m_s[p] == '\r' && m_s[p + 1] == '\n')
            p += 2;
        else if (p < m_n && m_s[p] == '\n')
            ++p;
        else
            return false;
        obj.isStream = true;
        // The data starts empty here; streamData sets its end once every object has been read.
        obj.data = {p, p};
        return true;
    }

    // Ends a stream's data where its /Length says, which may be an object of its own.
    bool streamData(Object &obj) const
    {
        Span length = obj.lengthValue;
        for (uint32_t r = obj.firstRef; r < obj.firstRef + obj.refCount; ++r) {
            const Ref &ref = m_doc.refs[r];
            // A reference inside the /Length entry means the length lives in another object: with
            // "/Length 12 0 R" and object 12 holding 345, the data is 345 bytes.
            if (ref.at >= obj.lengthEntry.begin && ref.at < obj.lengthEntry.end) {
                // The target must be inside the table; a slot that was never filled has an empty
                // value span, so digits then fails.
                if (ref.target >= m_doc.objects.size() || m_doc.objects[ref.target].isStream)
                    return false;
                length = m_doc.objects[ref.target].value;
            }
        }
        uint32_t p = length.begin;
        uint32_t size = 0;
        // The length must be the whole value, nothing but digits, and may not run past the end of
        // the file.
        if (!digits(p, size) || p != length.end || size > m_n - obj.data.begin)
            return false;
        obj.data.end = obj.data.begin + size;
        p = obj.data.end;
        // The end-of-line before endstream is optional: CRLF, LF or CR.
        if (p + 1 < m_n && m_s[p] == '\r' && m_s[p + 1] == '\n')
            p += 2;
        else if (p < m_n && (m_s[p] == '\n' || m_s[p] == '\r'))
            ++p;
        if (!keyword(p, "endstream"))
            return false;
        p += 9;
        skipWhite(p);
        return keyword(p, "endobj");
    }

    bool targetsExist() const
    {
        // A target exists when its number is in range and object() filled its slot.
        const auto exists = [&](int64_t n) {
            return n > 0 && uint64_t(n) < m_doc.objects.size() &&
                   m_doc.objects[size_t(n)].number != 0;
        };
        for (const Ref &ref : m_doc.refs) {
            if (!exists(ref.target))
                return false;
        }
        // A negative info passes, and that includes an /Info that is not a single reference.
        return exists(m_doc.root) && (m_doc.info < 0 || exists(m_doc.info));
    }

    // One value, its references added to `obj`; at depth 0 the entries of a dictionary
    // that matter are noted.
    bool value(uint32_t &p, Object &obj, int depth)
    {
        // The depth limit bounds the recursion of nested arrays and dictionaries.
        if (p >= m_n || depth > kMaxDepth)
            return false;
        const char c = m_s[p];
        if (c == '<' && p + 1 < m_n && m_s[p + 1] == '<')
            return dictionary(p, obj, depth);
        if (c == '<')
            return hexString(p);
        if (c == '(')
            return string(p);
        // An array's references go to the same object, and depth rises so its entries are never
        // noted.
        if (c == '[') {
            ++p;
            for (;;) {
                skipWhite(p);
                if (p >= m_n)
                    return false;
                if (m_s[p] == ']') {
                    ++p;
                    return true;
                }
                if (!value(p, obj, depth + 1))
                    return false;
            }
        }
        // A name always succeeds; a lone "/" is an empty name.
        if (c == '/') {
            name(p);
            return true;
        }
        if (isDigit(c))
            return numberOrRef(p);
        if (c == '+' || c == '-' || c == '.')
            return number(p);
        if (isRegular(c)) {
            const uint32_t from = p;
            while (p < m_n && isRegular(m_s[p]))
                ++p;
            const Span word{from, p};
            // Only these three bare keywords are values; a stray "R" or "obj" fails the read.
            return is(word, "true") || is(word, "false") || is(word, "null");
        }
        return false; // a comment, or a closing delimiter with nothing open
    }

    bool dictionary(uint32_t &p, Object &obj, int depth)
    {
        p += 2;
        for (;;) {
            skipWhite(p);
            // Two bytes are needed to test for ">>".
            if (p + 1 >= m_n)
                return false;
            if (m_s[p] == '>') {
                if (m_s[p + 1] != '>')
                    return false;
                p += 2;
                return true;
            }
            if (m_s[p] != '/')
                return false;
            const uint32_t keyBegin = p;
            name(p);
            const Span key{keyBegin, p};
            skipWhite(p);
            const uint32_t valueBegin = p;
            const size_t refsBefore = m_doc.refs.size();
            if (!value(p, obj, depth + 1))
                return false;
            // Only the object's own dictionary, at depth 0, has its entries noted; nested
            // dictionaries are only scanned for references.
            if (depth == 0 && !entry(obj, key, {valueBegin, p}, refsBefore))
                return false;
        }
    }

    // Notes a top-level entry; false for what the finisher must not touch.
    bool entry(Object &obj, Span key, Span val, size_t refsBefore)
    {
        // The object a value names when it is one reference and nothing else.
        const auto named = [&]() -> int64_t {
            // The value must have added exactly one reference, and it must cover the whole value:
            // "/Pages 3 0 R" gives 3, but "[3 0 R]" gives -1, because the reference starts after
            // "[".
            if (m_doc.refs.size() != refsBefore + 1)
                return -1;
            const Ref &ref = m_doc.refs.back();
            return ref.at == val.begin && ref.at + ref.len == val.end ? int64_t(ref.target) : -1;
        };
        if (m_inTrailer) {
            if (is(key, "/Root"))
                m_doc.root = named();
            else if (is(key, "/Info"))
                m_doc.info = named();
            else if (is(key, "/Encrypt") || is(key, "/Prev") || is(key, "/XRefStm"))
                return false;
            return true;
        }
        // Other /Type values leave the kind as it was.
        if (is(key, "/Type")) {
            if (is(val, "/Page"))
                obj.kind = Kind::Page;
            else if (is(val, "/Pages"))
                obj.kind = Kind::Pages;
            else if (is(val, "/Catalog"))
                obj.kind = Kind::Catalog;
            else if (is(val, "/Metadata"))
                obj.kind = Kind::Metadata;
        } else if (is(key, "/Length")) {
            // The entry span covers both key and value, so streamData can find a reference inside
            // it.
            obj.lengthEntry = {key.begin, val.end};
            obj.lengthValue = val;
        } else if (is(key, "/Filter")) {
            obj.filterValue = val;
        } else if (is(key, "/DecodeParms")) {
            obj.hasDecodeParms = true;
        } else if (is(key, "/Kids")) {
            obj.kidsValue = val;
        } else if (is(key, "/Count")) {
            obj.countValue = val;
        } else if (is(key, "/CIDToGIDMap")) {
            obj.cidToGidValue = val;
        } else if (is(key, "/W")) {
            obj.widthsValue = val;
        } else if (is(key, "/ToUnicode")) {
            obj.toUnicode = named();
        } else if (is(key, "/Pages")) {
            obj.pages = named();
        }
        return true;
    }

    // Skips the slash and then the regular characters; "#" escapes are kept raw.
    void name(uint32_t &p) const
    {
        ++p;
        while (p < m_n && isRegular(m_s[p]))
            ++p;
    }

    bool string(uint32_t &p) const
    {
        // Counts unescaped parentheses: "(a(b)c)" goes 1, 2, 1, 0. A backslash skips the next
        // byte, so "\)" never closes the string.
        int open = 1;
        for (++p; p < m_n; ++p) {
            const char c = m_s[p];
            if (c == '\\') {
                ++p;
            } else if (c == '(') {
                ++open;
            } else if (c == ')' && --open == 0) {
                ++p;
                return true;
            }
        }
        return false;
    }

    bool hexString(uint32_t &p) const
    {
        for (++p; p < m_n; ++p) {
            if (m_s[p] == '>') {
                ++p;
                return true;
            }
            // Whitespace may appear between hex digits.
            if (!isHexDigit(m_s[p]) && !isWhite(m_s[p]))
                return false;
        }
        return false;
    }

    bool number(uint32_t &p) const
    {
        const uint32_t from = p;
        // Only the characters are checked, so "1.2.3" also reads as a number.
        while (p < m_n && isRegular(m_s[p])) {
            const char c = m_s[p++];
            if (!isDigit(c) && c != '.' && c != '+' && c != '-')
                return false;
        }
        return p > from;
    }

    // "N G R" is a reference; any other number is read as a number.
    bool numberOrRef(uint32_t &p)
    {
        const uint32_t from = p;
        uint32_t target = 0;
        // Fails for digit runs too long for 32 bits, and these are reread as plain numbers.
        if (!digits(p, target)) {
            p = from;
            return number(p);
        }
        // "12.5" stops digits at ".", which is regular, so the whole token is reread as a number.
        if (p < m_n && isRegular(m_s[p])) {
            p = from;
            return number(p);
        }
        uint32_t q = p;
        skipWhite(q);
        // The lookahead runs on q, so when no reference follows, p stays after the first number:
        // in "[1 2 3]", reading "1" leaves p before " 2".
        if (q == p || q >= m_n || !isDigit(m_s[q]))
            return true;
        uint32_t generation = 0;
        if (!digits(q, generation) || q >= m_n || !isWhite(m_s[q]))
            return true;
        skipWhite(q);
        if (!keyword(q, "R"))
            return true;
        // A reference with a nonzero generation fails the whole file, because every object read
        // has generation 0.
        if (generation != 0)
            return false;
        p = q + 1;
        // The reference records its start, its length and its target: "12 0 R" at byte 100 gives
        // {100, 6, 12}.
        m_doc.refs.push_back({from, p - from, target});
        return true;
    }

    const char *m_s;
    uint32_t m_n;
    Document &m_doc;
    bool m_inTrailer = false;
};

} // namespace

std::optional<Document> Document::parse(QByteArrayView bytes)
{
    // Positions are 32-bit, so a size at or above the 32-bit maximum is turned away, and every
    // position and length then fits.
    if (bytes.size() >= qsizetype(std::numeric_limits<uint32_t>::max()))
        return std::nullopt;
    Document doc;
    // The document keeps a view, not a copy, so the bytes must outlive it.
    doc.bytes = bytes;
    if (!Parser(bytes, doc).run())
        return std::nullopt;
    return doc;
}

QByteArray deflate(QByteArrayView data)
{
    QByteArray out;
    // One call into a buffer of compressBound's size; any zlib failure returns an empty array.
    uLongf size = compressBound(uLong(data.size()));
    out.resize(qsizetype(size));
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                  reinterpret_cast<const Bytef *>(data.data()), uLong(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

struct Deflater::Stream
{
    // Value-initialising the stream zeroes zalloc, zfree and opaque, so deflateInit uses zlib's
    // default allocator.
    z_stream z{};
};

Deflater::Deflater() : m_stream(std::make_unique<Stream>())
{
    // A failed init makes add do nothing and finish return an empty array.
    m_failed = deflateInit(&m_stream->z, Z_DEFAULT_COMPRESSION) != Z_OK;
}

Deflater::~Deflater()
{
    deflateEnd(&m_stream->z);
}

// Output piles up in m_packed at total_out, so after each call it holds everything compressed so
// far. With Z_NO_FLUSH the loop stops once the input is used up; with Z_FINISH it stops only at
// the stream's end.
bool Deflater::pack(int flush)
{
    z_stream &z = m_stream->z;
    for (;;) {
        // Keeps at least 4096 bytes free by doubling, from 8192 at the first call, then 16384, and
        // so on.
        if (m_packed.size() - qsizetype(z.total_out) < 4096)
            m_packed.resize(std::max<qsizetype>(8192, m_packed.size() * 2));
        z.next_out = reinterpret_cast<Bytef *>(m_packed.data()) + z.total_out;
        z.avail_out = uInt(m_packed.size() - qsizetype(z.total_out));
        const int status = ::deflate(&z, flush);
        if (status == Z_STREAM_END)
            return true;
        // Z_BUF_ERROR only means no progress was possible, so the loop gives more room and tries
        // again.
        if (status != Z_OK && status != Z_BUF_ERROR)
            return false;
        if (flush == Z_NO_FLUSH && z.avail_in == 0)
            return true;
    }
}

void Deflater::add(QByteArrayView data)
{
    z_stream &z = m_stream->z;
    // zlib takes at most 4 GiB a call.
    while (!m_failed && !data.isEmpty()) {
        // Pieces of 1 GiB fit the 32-bit uInt count that zlib takes.
        const qsizetype n = std::min<qsizetype>(data.size(), qsizetype(1) << 30);
        z.next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(data.data()));
        z.avail_in = uInt(n);
        m_failed = !pack(Z_NO_FLUSH);
        data = data.sliced(n);
    }
}

QByteArray Deflater::finish()
{
    z_stream &z = m_stream->z;
    z.next_in = nullptr;
    z.avail_in = 0;
    QByteArray packed;
    // Z_FINISH with no new input flushes what deflate holds and writes the stream's end.
    if (!m_failed && pack(Z_FINISH)) {
        m_packed.truncate(qsizetype(z.total_out));
        packed = std::move(m_packed);
    }
    // Later calls to add do nothing, and later calls to finish return an empty array, so an empty
    // result always means failure.
    m_failed = true; // it packs once
    return packed;
}

uint32_t checksum(QByteArrayView data)
{
    // CRC-32 starting from 0; crc32_z takes a size_t length, so large inputs go in one call.
    return uint32_t(crc32_z(0, reinterpret_cast<const Bytef *>(data.data()), size_t(data.size())));
}

std::optional<QByteArray> inflate(QByteArrayView data, qsizetype limit)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return std::nullopt;
    QByteArray out;
    // Starts at four times the input, at least 4096 bytes and never more than the limit, then
    // doubles: 1000 bytes in with a 1 MiB limit gives 4000, 8000, 16000, and so on.
    out.resize(std::min(limit, std::max<qsizetype>(4096, data.size() * 4)));
    z.next_in = const_cast<Bytef *>(reinterpret_cast<const Bytef *>(data.data()));
    z.avail_in = uInt(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (qsizetype(z.total_out) == out.size()) {
            // Output that fills the limit before the stream ends leaves the status at Z_OK, so the
            // result is nothing rather than a cut-off copy.
            if (out.size() >= limit)
                break;
            out.resize(std::min(limit, out.size() * 2));
        }
        z.next_out = reinterpret_cast<Bytef *>(out.data()) + z.total_out;
        z.avail_out = uInt(out.size() - qsizetype(z.total_out));
        status = ::inflate(&z, Z_NO_FLUSH);
    }
    const qsizetype size = qsizetype(z.total_out);
    inflateEnd(&z);
    // Corrupt or cut-off input also ends here without Z_STREAM_END, and returns nothing.
    if (status != Z_STREAM_END)
        return std::nullopt;
    out.truncate(size);
    return out;
}

} // namespace quillory::pdf
