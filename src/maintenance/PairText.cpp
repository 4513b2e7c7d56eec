/*
 * Reads an imported text file of question and answer pairs. Lines are read as bytes, with a cap on
 * each line's length and on the number of lines. They are decoded as UTF-8 when every line is
 * valid UTF-8, and as Windows-1252 otherwise. Each line is then split into a pair, and each side
 * is flattened onto one line and cut to its maximum length.
 */
#include "maintenance/PairText.h"

#include "library/TextFiles.h"

#include <QStringDecoder>
#include <array>

namespace quillory {

namespace {

constexpr qsizetype kImportLineBytes = qsizetype{16} * 1024;

bool breaksLine(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
        return true;
    default:
        return c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
    }
}

// Bytes at the end that begin a UTF-8 sequence the cut left unfinished.
qsizetype unfinishedUtf8Tail(const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const auto b = static_cast<unsigned char>(bytes.at(n - back));
        if ((b & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for the lead
        const qsizetype needed = (b & 0xE0) == 0xC0   ? 2
                                 : (b & 0xF0) == 0xE0 ? 3
                                 : (b & 0xF8) == 0xF0 ? 4
                                                      : 1;
        // Example: a cut line ending E2 82 sees 82 as a continuation, then E2 needing 3 bytes with
        // only 2 present, so 2 bytes are dropped; a last byte below 0x80 needs 1 and drops none.
        return needed > back ? back : 0;
    }
    return 0;
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

// Each breaking character becomes one space, so the length is unchanged.
QString flattenPairText(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (breaksLine(c))
            c = u' ';
    }
    return out;
}

QString cutText(const QString &text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    QString out = text.left(n);
    // Cutting may split a surrogate pair; dropping the orphaned high half keeps whole characters,
    // so the result can be n - 1 long.
    if (!out.isEmpty() && out.back().isHighSurrogate())
        out.chop(1);
    return out;
}

QString importTestName(const QString &fileName)
{
    // Drops the last four characters, or the whole name if it is shorter, so "Birds.txt" gives
    // "Birds" before the cut.
    return cutText(fileName.chopped(qMin<qsizetype>(4, fileName.size())), kMaxTestName);
}

QString fromWindows1252(const QByteArray &bytes)
{
    static constexpr std::array<char16_t, 32> k80to9F = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        // Bytes 0x80 to 0x9F go through the table; every other byte becomes the code point of the
        // same value.
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(k80to9F[b - 0x80]) : QChar(b);
    }
    return out;
}

QStringList decodeImportLines(const QList<QByteArray> &lines, const QList<bool> &cutLines)
{
    QList<QByteArray> trimmed = lines;
    // One invalid line sends the whole file to Windows-1252, so all lines share one decoding.
    bool utf8 = true;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (i < cutLines.size() && cutLines.at(i))
            trimmed[i].chop(unfinishedUtf8Tail(trimmed.at(i)));
        utf8 = utf8 && isValidUtf8(trimmed.at(i));
    }
    QStringList out;
    for (qsizetype i = 0; i < trimmed.size(); ++i)
        out.append(utf8 ? QString::fromUtf8(trimmed.at(i)) : fromWindows1252(lines.at(i)));
    return out;
}

std::optional<QAPairs> readImportFile(const QString &path)
{
    LineReader reader(path, kImportLineBytes);
    // An unopened file gives nullopt, which callers can tell apart from a file with no pairs.
    if (!reader.isOpen())
        return std::nullopt;
    QList<QByteArray> lines;
    QList<bool> cut;
    while (lines.size() < kMaxImportLines) {
        const auto line = reader.nextBytes();
        // Reading stops when the reader gives no line or an empty one.
        if (!line || line->isEmpty())
            break;
        lines.append(*line);
        // A line that fills the reader's byte limit is taken as cut short.
        cut.append(line->size() >= kImportLineBytes);
    }
    QAPairs pairs;
    for (const QString &line : decodeImportLines(lines, cut)) {
        const QAPair pair = splitPair(line);
        pairs.append({cutText(flattenPairText(pair.question), kMaxPairText),
                      cutText(flattenPairText(pair.answer), kMaxPairText)});
    }
    return pairs;
}

} // namespace quillory
