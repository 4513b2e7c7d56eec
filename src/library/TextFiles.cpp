// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/TextFiles.h"

#include "library/LibraryTexts.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillory {

namespace {

constexpr qsizetype kChunk = qsizetype(16) * 1024;

#ifdef Q_OS_UNIX
int syncFile(int fd)
{
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r;
}
DiskCalls g_diskCalls{syncFile, ::close};
#endif

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// A device's reason for its last failure; the system's words when the device has none.
QString reasonOf(const QFileDevice &file, int errorNumber)
{
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    return systemErrorText(errorNumber ? errorNumber : EIO);
}

} // namespace

QString systemErrorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

bool openRegularFile(QFile &file, QString *error)
{
#ifdef Q_OS_UNIX
    // Non-blocking, so that opening a FIFO with no writer returns at once; what it opened
    // is then checked on the handle itself, so nothing can be swapped in between.
    const QByteArray native = QFile::encodeName(file.fileName());
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, systemErrorText(errno));
        return false;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        setError(error, S_ISDIR(info.st_mode) ? systemErrorText(EISDIR)
                                              : LibraryTexts::tr("Not a regular file"));
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, file.errorString());
        return false;
    }
    return true;
#else
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        setError(error, LibraryTexts::tr("Not a regular file"));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    return true;
#endif
}

LineReader::LineReader(const QString &path, qsizetype maxLineBytes, qint64 maxTotalBytes)
    : m_file(path), m_maxLineBytes(maxLineBytes), m_left(maxTotalBytes)
{
}

bool LineReader::open(QString *error)
{
    if (!openRegularFile(m_file, error))
        return false;
    m_eof = false;
    return true;
}

bool LineReader::fill()
{
    if (m_eof)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const qint64 want = m_left < 0 ? kChunk : qMin<qint64>(kChunk, m_left);
    const QByteArray chunk = want > 0 ? m_file.read(want) : QByteArray();
    if (chunk.isEmpty()) {
        m_eof = true;
        return false;
    }
    if (m_left >= 0)
        m_left -= chunk.size();
    m_buffer.append(chunk);
    return true;
}

std::optional<QByteArray> LineReader::nextBytes()
{
    if (m_atStart) {
        m_atStart = false;
        while (m_buffer.size() < 3 && fill()) {
        }
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }
    QByteArray line;
    bool overlong = false;
    m_cutHeldTab = false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill()) {
            // End of file: a last line without a line end still counts.
            if (line.isEmpty() && !overlong)
                return std::nullopt;
            return line;
        }
        const char c = m_buffer.at(m_pos++);
        if (c == '\n')
            return line;
        if (c == '\r') {
            if (m_pos >= m_buffer.size())
                fill();
            if (m_pos < m_buffer.size() && m_buffer.at(m_pos) == '\n')
                ++m_pos;
            return line;
        }
        if (line.size() < m_maxLineBytes) {
            line.append(c);
        } else {
            overlong = true;
            m_cutHeldTab = m_cutHeldTab || c == '\t';
        }
    }
}

std::optional<QString> LineReader::next()
{
    const auto bytes = nextBytes();
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

bool writeAll(QFileDevice &file, const QByteArray &data, QString *error)
{
    qint64 done = 0;
    while (done < data.size()) {
        errno = 0;
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            setError(error, reasonOf(file, errno));
            return false;
        }
        done += n;
    }
    return true;
}

bool syncToDisk(QSaveFile &file, QString *error)
{
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd >= 0) {
        if (g_diskCalls.sync(fd) != 0) {
            const int why = errno;
            file.cancelWriting();
            setError(error, systemErrorText(why));
            return false;
        }
        // The temporary file stays open until it has been renamed, so its close cannot
        // be checked; closing a second handle runs the same final flush.
        const int second = ::dup(fd);
        if (second < 0 || g_diskCalls.close(second) != 0) {
            const int why = errno;
            file.cancelWriting();
            setError(error, systemErrorText(why));
            return false;
        }
    }
#endif
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

bool commitToDisk(QSaveFile &file, QString *error)
{
    if (!syncToDisk(file, error))
        return false;
    if (!file.commit()) {
        setError(error, reasonOf(file, errno));
        return false;
    }
    // The file is in place; a folder that cannot be synced is no reason to undo that.
    syncFolderOf(file.fileName());
    return true;
}

bool saveMayReplace(const QString &path, QString *error)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return true;
    QString kind = LibraryTexts::tr("not a file");
    if (S_ISLNK(info.st_mode))
        kind = LibraryTexts::tr("a link");
    else if (S_ISDIR(info.st_mode))
        kind = LibraryTexts::tr("a folder");
    else if (S_ISFIFO(info.st_mode))
        kind = LibraryTexts::tr("a FIFO");
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        kind = LibraryTexts::tr("a device");
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isFile() && !info.isSymLink())
        return true;
    const QString kind =
        info.isSymLink() ? LibraryTexts::tr("a link") : LibraryTexts::tr("not a file");
#endif
    setError(error,
             LibraryTexts::tr("%1 is %2, not a regular file, and is not replaced").arg(path, kind));
    return false;
}

bool syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    // The rename lives in the folder: until the folder is on the disk, a power cut can
    // bring the old file back.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = g_diskCalls.sync(fd) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(path);
    return true;
#endif
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    // Never written through a link, nor over a device, a FIFO or a folder: the save would
    // land outside the library, or replace what is not ours.
    if (!saveMayReplace(path, error))
        return false;
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered
    // QSaveFile lets commit() succeed after a short flush, leaving a truncated file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, reasonOf(file, errno));
        return false;
    }
    if (!writeAll(file, data, error)) {
        file.cancelWriting();
        return false;
    }
    return commitToDisk(file, error);
}

DiskCalls setDiskCallsForTesting(DiskCalls calls)
{
#ifdef Q_OS_UNIX
    const DiskCalls old = g_diskCalls;
    g_diskCalls = calls;
    return old;
#else
    return calls;
#endif
}

} // namespace quillory
