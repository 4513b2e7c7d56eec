#include "library/FileBackup.h"

#include "library/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillory {

namespace {

constexpr qint64 kChunk = qint64{64} * 1024;

// Copies in chunks, so a large file never sits in memory whole.
bool copyData(QIODevice &from, QIODevice &to)
{
    QByteArray chunk;
    while (!(chunk = from.read(kChunk)).isEmpty()) {
        if (to.write(chunk) != chunk.size())
            return false;
    }
    return from.atEnd();
}

} // namespace

FileBackup::FileBackup(const QString &path) : m_path(path)
{
    if (!QFileInfo::exists(path))
        return;
    QFile source(path);
    auto copy = std::make_unique<QTemporaryFile>(QFileInfo(path).absolutePath() +
                                                 QStringLiteral("/.backup-XXXXXX"));
    if (!openRegularFile(source, &m_error)) {
        m_ok = false;
        return;
    }
    if (!copy->open() || !copyData(source, *copy) || !copy->flush() ||
        copy->size() != source.size()) {
        m_ok = false;
        m_error = copy->errorString();
        return;
    }
    m_copy = std::move(copy);
}

bool FileBackup::restore()
{
    if (!m_copy) {
        QFile file(m_path);
        return !file.exists() || file.remove();
    }
    QSaveFile file(m_path);
    // Unbuffered, so that a short write shows at once rather than passing unseen.
    if (!m_copy->seek(0) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !copyData(*m_copy, file)) {
        file.cancelWriting();
        return false;
    }
    return commitToDisk(file);
}

} // namespace quillory
