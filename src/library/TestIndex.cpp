#include "library/TestIndex.h"

#include "library/TextFiles.h"

#include <QDir>
#include <QFileInfo>

namespace quillory {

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

std::optional<TestIndex> readIndex(const QString &folder)
{
    LineReader reader(indexPath(folder));
    if (!reader.isOpen())
        return std::nullopt;
    TestIndex entries;
    while (const auto line = reader.next()) {
        if (line->isEmpty())
            break;
        entries.append(parseIndexLine(*line));
    }
    return entries;
}

bool writeIndex(const QString &folder, const TestIndex &entries, QString *error)
{
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = kNoIndexMessage;
        return false;
    }
    return writeFileAtomically(indexPath(folder), formatIndex(entries), error);
}

} // namespace quillory
