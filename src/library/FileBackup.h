#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>

namespace quillory {

// Keeps a copy of a file before a change that may fail half-way, so that the file can be
// put back as it was: its old bytes, or no file at all when there was none.
class FileBackup final
{
public:
    explicit FileBackup(const QString &path);

    // False when the file exists but no copy of it could be made; error says why.
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    // Puts the file back as it was. False when that failed.
    bool restore();

private:
    QString m_path;
    std::unique_ptr<QTemporaryFile> m_copy; // empty when there was no file
    bool m_ok = true;
    QString m_error;
};

} // namespace quillory
