// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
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

std::optional<FileBackup> backUpFile(const QString &path, QString *error)
{
    FileBackup backup(path);
    if (!QFileInfo::exists(path))
        return backup;
    QFile source(path);
    auto copy = std::make_unique<QTemporaryFile>(QFileInfo(path).absolutePath() +
                                                 QStringLiteral("/.backup-XXXXXX"));
    if (!openRegularFile(source, error))
        return std::nullopt;
    if (!copy->open() || !copyData(source, *copy) || !copy->flush() ||
        copy->size() != source.size()) {
        if (error)
            *error = copy->errorString();
        return std::nullopt;
    }
    backup.m_copy = std::move(copy);
    return backup;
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
