// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/PairText.h"

#include "library/CsvText.h"
#include "library/ImportNotes.h"
#include "library/LibraryTexts.h"
#include "library/TextFiles.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <array>

namespace quillory {

namespace {

constexpr qsizetype kImportLineBytes = qsizetype(16) * 1024;
// The most of a file an import reads: 25 lines of the longest kind, and to spare.
constexpr qint64 kMaxImportBytes = qint64(1024) * 1024;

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
    if (n <= 0)
        return QString();
    // At the last boundary of a whole character as a reader sees it (a grapheme): an emoji,
    // a letter with its combining marks or a flag is kept whole or left out whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(n);
    const qsizetype end = finder.isAtBoundary() ? n : finder.toPreviousBoundary();
    return text.left(qMax<qsizetype>(0, end));
}

QString importTestName(const QString &fileName)
{
    // Whole characters both times: "Quiz 😀.md" loses its emoji with the suffix, not half.
    return cutText(cutText(fileName, fileName.size() - 4), kMaxTestName);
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
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(k80to9F[b - 0x80]) : QChar(b);
    }
    return out;
}

QStringList decodeImportLines(const QList<QByteArray> &lines, const QList<bool> &cutLines)
{
    QList<QByteArray> trimmed = lines;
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

namespace {

// Lines taken from one import: enough for 25 pairs. In a .csv file a quoted field may
// run over several lines, so a pair may take more than one line; a few hundred lines
// are as far as any real test goes.
constexpr qsizetype kMaxImportRawLines = 1000;
// A UTF-16 file is decoded from at most this many bytes: 25 lines at the line limit.
constexpr qint64 kMaxUtf16ImportBytes = qint64(2) * kMaxImportLines * kImportLineBytes;

// Takes the lines that hold the first 25 records, stopping at an empty line between
// records or at the end. In a .csv file a record goes on while a quote is open.
// more (if given) tells whether a record follows the 25th.
template <typename Line, typename Next>
QList<Line> takeRecordLines(Next next, bool csv, bool *more = nullptr)
{
    QList<Line> lines;
    qsizetype records = 0;
    bool quoted = false;
    while (records < kMaxImportLines && lines.size() < kMaxImportRawLines) {
        const std::optional<Line> line = next();
        if (!line || (!quoted && line->isEmpty()))
            break;
        lines.append(*line);
        if (csv && line->count('"') % 2 == 1)
            quoted = !quoted;
        if (!quoted)
            ++records;
    }
    if (more && records == kMaxImportLines) {
        const std::optional<Line> line = next();
        *more = line && !line->isEmpty();
    }
    return lines;
}

// The lines of a UTF-16 text after its byte order mark, each cut to the line limit.
std::optional<QStringList> readUtf16Lines(QFile &file, QStringConverter::Encoding encoding,
                                          bool csv, bool *more)
{
    file.seek(2);
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(file.read(kMaxUtf16ImportBytes));
    if (text.contains(QChar(0)))
        return std::nullopt;
    qsizetype pos = 0;
    auto next = [&]() -> std::optional<QString> {
        if (pos >= text.size())
            return std::nullopt;
        qsizetype end = pos;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        QString line = cutText(text.mid(pos, end - pos), kImportLineBytes / 2);
        pos = end;
        if (pos < text.size() && text.at(pos) == u'\r')
            ++pos;
        if (pos < text.size() && text.at(pos) == u'\n')
            ++pos;
        return line;
    };
    return takeRecordLines<QString>(next, csv, more);
}

} // namespace

std::optional<QAPairs> readImportFile(const QString &path, QString *error, ImportNotes *notes)
{
    bool more = false;
    QFile file(path);
    if (!openRegularFile(file, error))
        return std::nullopt;
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const QByteArray start = file.peek(2);
    QStringList lines;
    if (start == "\xFF\xFE" || start == "\xFE\xFF") {
        const auto decoded = readUtf16Lines(
            file, start == "\xFF\xFE" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, csv,
            &more);
        if (!decoded) {
            if (error)
                *error = LibraryTexts::shown(kNotTextFile);
            return std::nullopt;
        }
        lines = *decoded;
    } else {
        file.close();
        LineReader reader(path, kImportLineBytes, kMaxImportBytes);
        if (!reader.open(error))
            return std::nullopt;
        QList<bool> lostTab;
        const QList<QByteArray> raw = takeRecordLines<QByteArray>(
            [&reader, &lostTab] {
                auto line = reader.nextBytes();
                lostTab.append(reader.cutPartHeldTab());
                return line;
            },
            csv, &more);
        QList<bool> cut;
        for (const QByteArray &line : raw) {
            // Text has no NUL: this is a program, a picture or UTF-16 without its mark.
            if (line.contains('\0')) {
                if (error)
                    *error = LibraryTexts::shown(kNotTextFile);
                return std::nullopt;
            }
            cut.append(line.size() >= kImportLineBytes);
            // Cut before its tab, the line would lose its answer without a word.
            if (!csv && cut.last() && !line.contains('\t') && lostTab.value(cut.size() - 1)) {
                if (error)
                    *error = LibraryTexts::tr("line %1 is longer than %2 bytes, so its answer "
                                              "cannot be read")
                                 .arg(cut.size())
                                 .arg(kImportLineBytes);
                return std::nullopt;
            }
        }
        // The first 25 lines should be done long before this: what goes on is no test.
        if (reader.budgetSpent() && raw.size() < kMaxImportLines) {
            if (error)
                *error = LibraryTexts::tr("its first %1 lines run past %2 MB, far more than a "
                                          "test holds")
                             .arg(kMaxImportLines)
                             .arg(kMaxImportBytes / (qint64(1024) * 1024));
            return std::nullopt;
        }
        lines = decodeImportLines(raw, cut);
    }
    const QStringList records = csv ? csvRecords(lines) : lines;
    const QChar separator = csv ? csvSeparator(records) : QChar(u'\t');
    QAPairs pairs;
    for (const QString &record : records) {
        const QStringList fields = csv ? csvFields(record, separator) : QStringList();
        const QAPair pair = csv ? QAPair{fields.value(0), fields.value(1)} : splitPair(record);
        pairs.append(importedPair(pair.question, pair.answer, notes));
    }
    if (notes)
        notes->pairsLeftOut = more;
    return pairs;
}

} // namespace quillory
