// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/TestIndex.h"

#include "library/LibraryTexts.h"
#include "library/PairText.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QFileInfo>

namespace quillory {

namespace {
// A name is at most 15 characters; a line far longer is damage, cut here.
constexpr qsizetype kMaxIndexLineBytes = 1024;
} // namespace

// Splits at the first comma only: "1,Spelling" gives flag "1" and name "Spelling", "1,a,b" gives
// name "a,b", and a line with no comma becomes the flag with an empty name.
TestIndexEntry parseIndexLine(const QString &line)
{
    const qsizetype comma = line.indexOf(u',');
    if (comma < 0)
        return {line, QString()};
    return {line.left(comma), line.mid(comma + 1)};
}

TestIndex parseIndex(const QStringList &lines)
{
    TestIndex entries;
    for (const QString &line : lines) {
        // The first empty line ends the index; any lines after it are dropped.
        if (line.isEmpty())
            break;
        entries.append(parseIndexLine(line));
    }
    return entries;
}

QByteArray formatIndex(const TestIndex &entries)
{
    QByteArray out;
    for (const TestIndexEntry &e : entries)
        out += e.flag.toUtf8() + ',' + e.name.toUtf8() + '\n';
    return out;
}

QString indexPath(const QString &folder)
{
    return folder + u'/' + kIndexFileName;
}

std::optional<TestIndex> readIndex(const QString &folder, bool *cut, QString *error)
{
    if (cut)
        *cut = false;
    const QString path = indexPath(folder);
    // Budget is (10000 + 1) × (1024 + 2) = 10,261,026 bytes: room for one entry past the cap, each
    // at the longest line plus a two-byte CRLF, so the extra line that sets cut can still be read.
    LineReader reader(path, kMaxIndexLineBytes, (kMaxIndexEntries + 1) * (kMaxIndexLineBytes + 2));
    QString reason;
    if (!reader.open(&reason)) {
        if (error) {
            const QFileInfo info(path);
            *error = !info.exists() && !info.isSymLink()
                         ? LibraryTexts::shown(kNoIndexMessage)
                         : LibraryTexts::tr("The test index %1 cannot be read: %2.")
                               .arg(QDir::toNativeSeparators(path), reason);
        }
        return std::nullopt;
    }
    TestIndex entries;
    while (entries.size() < kMaxIndexEntries) {
        const auto line = reader.nextBytes();
        // As in parseIndex, an empty line ends the entries.
        if (!line || line->isEmpty())
            break;
        entries.append(parseIndexLine(
            decodeImportLines({*line}, {line->size() >= kMaxIndexLineBytes}).constFirst()));
    }
    // Only at the cap is one more line read; a non-empty one shows that entries were left out.
    if (cut && entries.size() == kMaxIndexEntries) {
        const auto more = reader.nextBytes();
        *cut = more && !more->isEmpty();
    }
    // Spending the byte budget means the file may go on, so the index counts as cut even under the
    // cap.
    if (cut && reader.budgetSpent())
        *cut = true;
    return entries;
}

bool looksDamaged(const TestIndex &index)
{
    for (const TestIndexEntry &entry : index) {
        for (const QString *text : {&entry.flag, &entry.name}) {
            for (const QChar c : *text) {
                // Tab is the only control character allowed; any other, in a flag or a name, marks
                // the index as damaged.
                if (c.category() == QChar::Other_Control && c != u'\t')
                    return true;
            }
        }
    }
    return false;
}

QString damagedIndexMessage(const QString &folder)
{
    return LibraryTexts::tr("The test index %1 is damaged: it holds characters that no "
                            "test name has.")
        .arg(QDir::toNativeSeparators(indexPath(folder)));
}

bool writeIndex(const QString &folder, const TestIndex &entries, QString *error)
{
    // Without this check a missing folder would reach writeFileAtomically; instead it is reported
    // as a missing index.
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = LibraryTexts::shown(kNoIndexMessage);
        return false;
    }
    return writeFileAtomically(indexPath(folder), formatIndex(entries), error);
}

} // namespace quillory
