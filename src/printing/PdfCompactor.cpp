#include "printing/PdfCompactor.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <map>
#include <optional>

namespace quillory {

namespace {

bool isWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    return isWhite(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' ||
           c == '{' || c == '}' || c == '/' || c == '%';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One object: its text up to the end of its top-level value, where every "n 0 R" may be
// renumbered, and the untouched rest (a stream's keyword, data and end).
struct Object
{
    int number = 0;
    QByteArray head;
    QByteArray tail;
    QList<qsizetype> refAt;  // where each reference's number starts in head
    QList<qsizetype> refLen; // the length of that "n 0 R"
    QList<int> refTo;
    bool isPage = false; // pages and the page tree keep their identity
};

// Finds the references of a value, skipping strings; returns where the top-level value
// ends, or nullopt on text it does not understand.
std::optional<qsizetype> scan(const QByteArray &s, Object &obj)
{
    qsizetype i = 0;
    int depth = 0;
    bool started = false;
    const qsizetype n = s.size();
    while (i < n) {
        const char c = s[i];
        if (isWhite(c)) {
            ++i;
            continue;
        }
        if (started && depth == 0)
            return i;
        if (c == '(') {
            int nest = 0;
            for (; i < n; ++i) {
                if (s[i] == '\\') {
                    ++i;
                } else if (s[i] == '(') {
                    ++nest;
                } else if (s[i] == ')' && --nest == 0) {
                    break;
                }
            }
            if (i >= n)
                return std::nullopt;
            ++i;
            started = true;
        } else if (c == '<' && i + 1 < n && s[i + 1] == '<') {
            depth++;
            i += 2;
            started = true;
        } else if (c == '>' && i + 1 < n && s[i + 1] == '>') {
            if (--depth < 0)
                return std::nullopt;
            i += 2;
        } else if (c == '<') {
            const qsizetype end = s.indexOf('>', i);
            if (end < 0)
                return std::nullopt;
            i = end + 1;
            started = true;
        } else if (c == '[') {
            depth++;
            ++i;
            started = true;
        } else if (c == ']') {
            if (--depth < 0)
                return std::nullopt;
            ++i;
        } else if (c == '%') {
            return std::nullopt; // no comments in what we write
        } else if (isDigit(c) && (i == 0 || isDelimiter(s[i - 1]))) {
            // "n 0 R" or a plain number.
            qsizetype j = i;
            while (j < n && isDigit(s[j]))
                ++j;
            if (j + 4 <= n && s[j] == ' ' && s[j + 1] == '0' && s[j + 2] == ' ' &&
                s[j + 3] == 'R' && (j + 4 == n || isDelimiter(s[j + 4]))) {
                obj.refAt.append(i);
                obj.refLen.append(j + 4 - i);
                obj.refTo.append(s.mid(i, j - i).toInt());
                i = j + 4;
            } else {
                i = j;
            }
            started = true;
        } else {
            // A name, a keyword or a number that is no reference: its first character
            // (a name's slash) and everything up to the next delimiter.
            ++i;
            while (i < n && !isDelimiter(s[i]))
                ++i;
            started = true;
        }
    }
    return depth == 0 ? std::optional<qsizetype>(n) : std::nullopt;
}

QByteArray withRefs(const Object &obj, const QHash<int, int> &to)
{
    QByteArray out;
    out.reserve(obj.head.size());
    qsizetype from = 0;
    for (qsizetype k = 0; k < obj.refAt.size(); ++k) {
        out += QByteArrayView(obj.head).sliced(from, obj.refAt[k] - from);
        out += QByteArray::number(to.value(obj.refTo[k], -1)) + " 0 R";
        from = obj.refAt[k] + obj.refLen[k];
    }
    out += QByteArrayView(obj.head).sliced(from);
    return out;
}

bool hasName(const QByteArray &head, QByteArrayView name)
{
    for (qsizetype at = head.indexOf(name); at >= 0; at = head.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        if (end == head.size() || isDelimiter(head[end]))
            return true;
    }
    return false;
}

std::optional<QByteArray> compact(const QByteArray &pdf)
{
    // The classic table: "startxref", its offset, "xref", one section from 0.
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0)
        return std::nullopt;
    const qsizetype xrefAt =
        pdf.mid(sx + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong();
    if (xrefAt <= 0 || xrefAt >= sx || !pdf.mid(xrefAt).startsWith("xref"))
        return std::nullopt;
    const qsizetype trailerAt = pdf.indexOf("trailer", xrefAt);
    if (trailerAt < 0 || trailerAt > sx)
        return std::nullopt;
    const QList<QByteArray> lines = pdf.mid(xrefAt, trailerAt - xrefAt).split('\n');
    const QList<QByteArray> section = lines.value(1).trimmed().split(' ');
    if (section.size() != 2 || section[0] != "0")
        return std::nullopt;
    const int size = section[1].toInt();
    if (size < 2 || lines.size() < size + 2)
        return std::nullopt;

    std::map<qsizetype, int> byOffset; // every object's start, to find where each ends
    for (int k = 1; k < size; ++k) {
        const QByteArray entry = lines[k + 2].trimmed();
        if (!entry.endsWith(" n"))
            return std::nullopt; // a free entry: not what we write
        byOffset[entry.left(10).toLongLong()] = k;
    }
    const qsizetype firstObject = byOffset.begin()->first;

    QList<Object> objects;
    for (auto it = byOffset.begin(); it != byOffset.end(); ++it) {
        const qsizetype end = std::next(it) == byOffset.end() ? xrefAt : std::next(it)->first;
        const QByteArray region = pdf.mid(it->first, end - it->first);
        const QByteArray header = QByteArray::number(it->second) + " 0 obj";
        const qsizetype close = region.lastIndexOf("endobj");
        if (!region.startsWith(header) || close < 0)
            return std::nullopt;
        Object obj;
        obj.number = it->second;
        const QByteArray body = region.mid(header.size(), close - header.size());
        const std::optional<qsizetype> valueEnd = scan(body, obj);
        if (!valueEnd)
            return std::nullopt;
        obj.head = body.left(*valueEnd);
        obj.tail = body.mid(*valueEnd);
        if (!obj.tail.trimmed().isEmpty() && !obj.tail.trimmed().startsWith("stream"))
            return std::nullopt;
        obj.isPage = hasName(obj.head, "/Page") || hasName(obj.head, "/Pages") ||
                     hasName(obj.head, "/Catalog");
        objects.append(obj);
    }

    // Merge equal objects until nothing changes: equal lengths first, then the streams
    // that name them, then what names those.
    QHash<int, int> canon;
    for (const Object &o : objects)
        canon[o.number] = o.number;
    for (bool changed = true; changed;) {
        changed = false;
        QHash<QByteArray, int> seen;
        for (const Object &o : objects) {
            if (canon[o.number] != o.number || o.isPage)
                continue;
            const QByteArray key = withRefs(o, canon) + o.tail;
            const auto found = seen.constFind(key);
            if (found == seen.constEnd()) {
                seen.insert(key, o.number);
                continue;
            }
            for (auto it = canon.begin(); it != canon.end(); ++it)
                if (it.value() == o.number)
                    it.value() = *found;
            changed = true;
        }
    }

    // Renumber the objects kept, in their old order, and write them out.
    QHash<int, int> renumber;
    QList<int> kept;
    for (int k = 1; k < size; ++k) {
        if (canon.value(k) == k)
            kept.append(k);
    }
    for (qsizetype k = 0; k < kept.size(); ++k)
        renumber[kept[k]] = int(k + 1);
    QHash<int, int> to;
    for (auto it = canon.cbegin(); it != canon.cend(); ++it)
        to[it.key()] = renumber.value(it.value(), -1);
    QHash<int, const Object *> byNumber;
    for (const Object &o : objects)
        byNumber[o.number] = &o;

    QByteArray out = pdf.left(firstObject);
    QList<qsizetype> offsets;
    for (int number : kept) {
        const Object &o = *byNumber.value(number);
        for (int ref : o.refTo)
            if (!to.contains(ref))
                return std::nullopt; // a reference to nothing: leave the file alone
        offsets.append(out.size());
        out +=
            QByteArray::number(renumber[number]) + " 0 obj" + withRefs(o, to) + o.tail + "endobj\n";
    }
    const qsizetype newXref = out.size();
    out += "xref\n0 " + QByteArray::number(kept.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";

    Object trailer;
    const QByteArray trailerText = pdf.mid(trailerAt + 7, sx - trailerAt - 7);
    if (!scan(trailerText, trailer))
        return std::nullopt;
    for (int ref : trailer.refTo)
        if (!to.contains(ref))
            return std::nullopt;
    trailer.head = trailerText;
    QByteArray newTrailer = withRefs(trailer, to);
    const qsizetype sizeAt = newTrailer.indexOf("/Size ");
    if (sizeAt < 0)
        return std::nullopt;
    qsizetype numEnd = sizeAt + 6;
    while (numEnd < newTrailer.size() && isDigit(newTrailer[numEnd]))
        ++numEnd;
    newTrailer.replace(sizeAt + 6, numEnd - sizeAt - 6, QByteArray::number(kept.size() + 1));
    out += "trailer" + newTrailer + "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
    return out;
}

} // namespace

QByteArray compactPdf(const QByteArray &pdf)
{
    return compact(pdf).value_or(pdf);
}

} // namespace quillory
