// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/LockFile.h"

#include "library/LibraryTexts.h"
#include "library/TextFiles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <atomic>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillory {

namespace {

std::atomic<int> g_waitCap{-1};

// The wait asked for, shortened to what tests allow.
int cappedWait(int waitMs)
{
    const int cap = g_waitCap.load();
    return cap >= 0 ? qMin(waitMs, cap) : waitMs;
}

// A lock file holds three short lines; what it says is read no further than this.
constexpr qsizetype kMaxLockBytes = 512;
constexpr int kPollMs = 25;

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return LibraryTexts::tr("a folder");
    if (S_ISLNK(mode))
        return LibraryTexts::tr("a link");
    if (S_ISFIFO(mode))
        return LibraryTexts::tr("a FIFO");
    if (S_ISSOCK(mode))
        return LibraryTexts::tr("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return LibraryTexts::tr("a device");
    return LibraryTexts::tr("not a file");
}

// "pid\nname\nhost\n", as Qt's lock files also begin; anything else is a damaged file.
QString describeHolder(int fd)
{
    char buffer[kMaxLockBytes];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    const QList<QByteArray> lines = QByteArray(buffer, n > 0 ? qsizetype(n) : 0).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || pid <= 0)
        return LibraryTexts::tr("a program that keeps the lock file open");
    const QString host = QString::fromUtf8(lines.value(2));
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return LibraryTexts::tr("another copy of Quillory (process %1 on %2)").arg(pid).arg(host);
    return LibraryTexts::tr("another copy of Quillory (process %1)").arg(pid);
}
#endif

} // namespace

int setLockWaitForTesting(int maxWaitMs)
{
    return g_waitCap.exchange(maxWaitMs);
}

LockFile::LockFile(QString path, QString what) : m_path(std::move(path)), m_what(std::move(what)) {}

LockFile::~LockFile()
{
    unlock();
}

bool LockFile::tryLock(int waitMs, QString *error)
{
    if (take(waitMs))
        return true;
    if (error)
        *error = errorText();
    return false;
}

QString LockFile::errorText() const
{
    switch (m_error) {
    case Error::None:
        return QString();
    case Error::Held:
        return LibraryTexts::tr("%1 keeps %2 locked").arg(m_holder, m_what);
    case Error::Damaged:
        return LibraryTexts::tr("%1 cannot be locked: the lock file %2 is damaged (%3)")
            .arg(m_what, m_path, m_reason);
    case Error::Unreadable:
        return LibraryTexts::tr("%1 cannot be locked: the lock file %2 cannot be read (%3)")
            .arg(m_what, m_path, m_reason);
    case Error::Unwritable:
        return LibraryTexts::tr("%1 cannot be locked: the test library folder cannot be written "
                                "(%2)")
            .arg(m_what, m_reason);
    }
    return QString();
}

#ifdef Q_OS_UNIX

bool LockFile::take(int waitMs)
{
    if (isLocked())
        return true;
    waitMs = cappedWait(waitMs);
    const QDeadlineTimer deadline(qMax(0, waitMs));
    m_error = Error::None;
    for (;;) {
        switch (attempt()) {
        case Attempt::Locked:
            return true;
        case Attempt::Failed:
            return false;
        case Attempt::Retry:
            // Something keeps putting back what we remove: give up in bounded time too.
            if (deadline.hasExpired()) {
                m_error = Error::Held;
                m_holder = LibraryTexts::tr("another program");
                return false;
            }
            break;
        case Attempt::Held:
            if (deadline.hasExpired()) {
                m_error = Error::Held;
                return false;
            }
            QThread::msleep(kPollMs);
            break;
        }
    }
}

LockFile::Attempt LockFile::removeDamaged(const QString &kind)
{
    // Nothing of ours is ever anything but a small regular file, so no holder can be
    // behind this: it goes, and a proper lock file takes its place.
    const QByteArray native = QFile::encodeName(m_path);
    struct stat info = {};
    const bool isDir = ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode);
    if ((isDir ? ::rmdir(native.constData()) : ::unlink(native.constData())) == 0 ||
        errno == ENOENT)
        return Attempt::Retry;
    m_error = Error::Damaged;
    m_reason = LibraryTexts::tr("%1 in its place, which cannot be removed: %2")
                   .arg(kind, systemErrorText(errno));
    return Attempt::Failed;
}

LockFile::Attempt LockFile::attempt()
{
    const QByteArray native = QFile::encodeName(m_path);
    struct stat before = {};
    const bool there = ::lstat(native.constData(), &before) == 0;
    if (there && !S_ISREG(before.st_mode))
        return removeDamaged(kindOf(before.st_mode));
    // Never through a link, and never waiting on whatever is opened.
    const int fd =
        ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
            return Attempt::Retry; // swapped since the look: looked at again
        // A lock file that is there but may not be opened is the file's fault, not the
        // folder's.
        m_error =
            there && (errno == EACCES || errno == EPERM) ? Error::Unreadable : Error::Unwritable;
        m_reason = systemErrorText(errno);
        return Attempt::Failed;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Attempt::Retry;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        m_holder = describeHolder(fd);
        ::close(fd);
        if (why == EWOULDBLOCK || why == EINTR)
            return Attempt::Held;
        m_error = Error::Unwritable;
        m_reason = systemErrorText(why);
        return Attempt::Failed;
    }
    // The holder before us may have removed the file as it let go: what we locked must
    // still be what the name stands for.
    struct stat now = {};
    if (::lstat(native.constData(), &now) != 0 || now.st_dev != opened.st_dev ||
        now.st_ino != opened.st_ino) {
        ::close(fd);
        return Attempt::Retry;
    }
    // Whatever a dead holder or damage left in it goes; it says who holds it now.
    const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) +
                            "\nquillory\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), size_t(text.size()), 0) < 0) {
        // Only the words of a later message depend on it.
    }
    m_fd = fd;
    return Attempt::Locked;
}

void LockFile::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so no one can lock the file that is going.
    const QByteArray native = QFile::encodeName(m_path);
    struct stat mine = {};
    struct stat named = {};
    if (::fstat(m_fd, &mine) == 0 && ::lstat(native.constData(), &named) == 0 &&
        mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
        ::unlink(native.constData());
    ::close(m_fd);
    m_fd = -1;
}

#else

// Elsewhere Qt's lock file serves, with its own stale-lock rules.
bool LockFile::take(int waitMs)
{
    if (isLocked())
        return true;
    waitMs = cappedWait(waitMs);
    m_qtLock = std::make_unique<QLockFile>(m_path);
    if (!m_qtLock->tryLock(waitMs)) {
        m_error = m_qtLock->error() == QLockFile::LockFailedError ? Error::Held : Error::Unwritable;
        m_holder = LibraryTexts::tr("another copy of Quillory");
        m_qtLock.reset();
        return false;
    }
    m_fd = 0;
    return true;
}

void LockFile::unlock()
{
    m_qtLock.reset();
    m_fd = -1;
}

#endif

} // namespace quillory
