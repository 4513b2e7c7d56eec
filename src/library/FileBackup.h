// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>
#include <optional>
#include <utility>

namespace quillory {

// Keeps a copy of a file before a change that may fail half-way, so that the file can be
// put back as it was: its old bytes, or no file at all when there was none. Only
// backUpFile() makes one, so a backup that could not be taken cannot be restored.
class FileBackup final
{
public:
    // Puts the file back as it was. False when that failed.
    bool restore();

private:
    explicit FileBackup(QString path) : m_path(std::move(path)) {}
    friend std::optional<FileBackup> backUpFile(const QString &path, QString *error);

    QString m_path;
    std::unique_ptr<QTemporaryFile> m_copy; // empty when there was no file
};

// A copy of the file at path as it is now, kept beside it. Nothing when the file exists
// but no copy of it could be made; error (if given) then says why.
std::optional<FileBackup> backUpFile(const QString &path, QString *error = nullptr);

} // namespace quillory
