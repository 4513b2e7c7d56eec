// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quillory::pdf {

// A stretch of the document's bytes, [begin, end).
struct Span
{
    uint32_t begin = 0;
    uint32_t end = 0;
    bool empty() const { return begin == end; }
    uint32_t size() const { return end - begin; }
};

// An indirect reference "N 0 R" in an object's text, and the object it names.
struct Ref
{
    uint32_t at = 0;  // where its text starts
    uint32_t len = 0; // how long its text is
    uint32_t target = 0;
};

// What the finisher needs to tell apart.
enum class Kind : uint8_t { Other, Page, Pages, Catalog, Metadata };

// One object of the document as read: where its text lies, with the few entries of a
// top-level dictionary that the finisher reads or rewrites.
struct Object
{
    uint32_t number = 0; // 0: no such object
    Span value;          // the value's text, e.g. "<< ... >>"
    uint32_t firstRef = 0;
    uint32_t refCount = 0; // its references, in order, in Document::refs
    Kind kind = Kind::Other;
    bool isStream = false;
    bool hasDecodeParms = false;
    Span data;              // a stream's raw bytes
    Span lengthEntry;       // "/Length ..." of a stream's dictionary, key and value
    Span lengthValue;       // its value
    Span filterValue;       // "/FlateDecode", "[...]" or nothing
    Span kidsValue;         // "[...]" of a page tree
    Span countValue;        // the number of a page tree
    Span cidToGidValue;     // "/Identity" or a reference, of a descendant font
    Span widthsValue;       // "[...]" of a descendant font's /W
    int64_t toUnicode = -1; // the object a font's /ToUnicode names
    int64_t pages = -1;     // the page tree a catalog names
};

// A PDF as Qt's writer makes it, read in one pass: a classic cross-reference table,
// objects of generation 0, no encryption and no update sections. Objects keep only
// positions in the bytes read, which must outlive the document.
class Document
{
public:
    // Nothing when the file is damaged or holds anything beyond that form.
    static std::optional<Document> parse(QByteArrayView bytes);

    QByteArrayView bytes;
    std::vector<Object> objects; // by number; objects[0] and the free ones are empty
    std::vector<Ref> refs;
    int64_t root = -1;
    int64_t info = -1;

    QByteArrayView text(Span s) const { return bytes.sliced(s.begin, s.size()); }
};

// Whole-buffer deflate and inflate with zlib. Inflating stops (nothing) past `limit`.
QByteArray deflate(QByteArrayView data);

// Deflates what it is given piece by piece, holding only what it has packed: the bytes
// are those deflate() makes of all the pieces in one.
class Deflater final
{
public:
    Deflater();
    ~Deflater();
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    void add(QByteArrayView data);
    // What all the pieces pack into; empty when zlib failed. Nothing is packed after.
    QByteArray finish();

private:
    bool pack(int flush);
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    QByteArray m_packed;
    bool m_failed = false;
};
std::optional<QByteArray> inflate(QByteArrayView data, qsizetype limit);
// zlib's CRC-32 of the bytes.
uint32_t checksum(QByteArrayView data);

} // namespace quillory::pdf
