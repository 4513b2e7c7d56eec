// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/FilePair.h"

#include "library/LibraryTexts.h"
#include "library/TextFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillory {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString randomTag()
{
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(62)]);
    return tag;
}

// What the second file's staged name carries of the first file: enough of a digest that
// a first file of another run never passes for it.
QString digestOf(QCryptographicHash &hash)
{
    return QString::fromLatin1(hash.result().left(8).toHex());
}

// The digest of the regular file at path, or nothing when it is not one or unreadable.
std::optional<QString> digestOfFile(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info = {};
    std::optional<QString> digest;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            if (n == 0) {
                digest = digestOf(hash);
                break;
            }
            hash.addData(QByteArrayView(buffer, n));
        }
    }
    ::close(fd);
    return digest;
}

bool writeAllTo(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Makes a new file at path holding what `contents` puts, flushed to the disk and locked
// by the handle returned, each piece also added to `hash` when one is given; -1 with
// errno set on failure, nothing left behind. errno is 0 when `contents` failed on its
// own, with `reason` saying why. A file that another run's clean-up removed in the
// moment between its making and its locking shows as unlinked: errno is then EAGAIN,
// and the caller picks another name.
int writeLocked(const QString &path, const FilePair::Contents &contents, mode_t mode,
                QString *reason, QCryptographicHash *hash = nullptr)
{
    const QByteArray name = native(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat info = {};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &info) != 0 || info.st_nlink == 0) {
        const int why = info.st_nlink == 0 ? EAGAIN : errno;
        ::close(fd);
        errno = why;
        return -1;
    }
    int putError = 0;
    const FilePair::Put put = [&](QByteArrayView bytes) {
        if (putError != 0)
            return false;
        if (!writeAllTo(fd, bytes)) {
            putError = errno;
            return false;
        }
        if (hash)
            hash->addData(bytes);
        return true;
    };
    const bool made = contents(put, reason);
    if (!made || putError != 0 || ::fsync(fd) != 0) {
        // The disk's error, or the flush's; none when the contents failed on their own.
        const int why = putError != 0 ? putError : (made ? errno : 0);
        ::unlink(name.constData());
        ::close(fd);
        errno = why;
        return -1;
    }
    return fd;
}

// The contents of bytes already made.
FilePair::Contents bytesOf(const QByteArray &bytes)
{
    return [&bytes](const FilePair::Put &put, QString *) { return put(bytes); };
}

// The permissions a new file at path gets: those of the file it replaces, if any.
mode_t modeFor(const QString &path)
{
    struct stat info = {};
    if (::lstat(native(path).constData(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 07777;
    return 0666; // less the user's umask
}

// Keeps the file at path under keep, as a second name of the same file where the file
// system has them, or else as a copy on the disk.
bool keepCopy(const QString &path, const QString &keep)
{
    if (::link(native(path).constData(), native(keep).constData()) == 0)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK &&
        errno != EXDEV)
        return false;
    QFile file(path);
    if (!openRegularFile(file))
        return false;
    // Copied piece by piece: the file may be large.
    const auto copy = [&file](const FilePair::Put &put, QString *) {
        QByteArray piece(65536, Qt::Uninitialized);
        for (;;) {
            const qint64 n = file.read(piece.data(), piece.size());
            if (n == 0)
                return true;
            if (n < 0 || !put(QByteArrayView(piece.constData(), n)))
                return false;
        }
    };
    QString reason;
    const int fd = writeLocked(keep, copy, modeFor(path), &reason);
    if (fd < 0) {
        if (errno == 0)
            errno = EIO; // the old file could not be read
        return false;
    }
    ::close(fd);
    return true;
}

void removeFile(const QString &path)
{
    if (!path.isEmpty())
        ::unlink(native(path).constData());
}

QString withError(const QString &path, int errorNumber)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + systemErrorText(errorNumber);
}

} // namespace

FilePair::FilePair(const QString &firstPath, const QString &secondPath)
    : m_first(QFileInfo(firstPath).absoluteFilePath()),
      m_second(QFileInfo(secondPath).absoluteFilePath()), m_firstName(firstPath),
      m_secondName(secondPath)
{
}

FilePair::~FilePair()
{
    if (!m_abandoned)
        dropStaged();
    releaseLocks();
}

void FilePair::dropStaged()
{
    removeFile(m_firstStaged);
    removeFile(m_secondStaged);
    removeFile(m_oldFirst);
    m_firstStaged.clear();
    m_secondStaged.clear();
    m_oldFirst.clear();
}

void FilePair::releaseLocks()
{
    for (int *fd : {&m_firstLock, &m_secondLock}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

QStringList FilePair::settleLeftovers() const
{
    struct Group
    {
        QString firstNew, firstOld, secondNew, digest;
    };
    const QFileInfo first(m_first);
    const QFileInfo second(m_second);
    const QString tag = QStringLiteral("\\.([A-Za-z0-9]{6})");
    const QRegularExpression firstName(QStringLiteral("^\\.") +
                                       QRegularExpression::escape(first.fileName()) + tag +
                                       QStringLiteral("\\.(new|old)$"));
    const QRegularExpression secondName(QStringLiteral("^\\.") +
                                        QRegularExpression::escape(second.fileName()) + tag +
                                        QStringLiteral("\\.([0-9a-f]{16})\\.new$"));
    QHash<QString, Group> groups;
    const auto scan = [&](const QFileInfo &target, const QRegularExpression &pattern,
                          bool isFirst) {
        const QDir dir = target.absoluteDir();
        const QStringList names =
            dir.entryList({QStringLiteral(".") + target.fileName() + QStringLiteral(".*")},
                          QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            const auto m = pattern.match(name);
            if (!m.hasMatch() || m.captured(1) == m_tag)
                continue;
            Group &group = groups[m.captured(1)];
            if (!isFirst) {
                group.secondNew = dir.filePath(name);
                group.digest = m.captured(2);
            } else if (m.captured(2) == u"new") {
                group.firstNew = dir.filePath(name);
            } else {
                group.firstOld = dir.filePath(name);
            }
        }
    };
    scan(first, firstName, true);
    scan(second, secondName, false);

    QStringList settled;
    for (const Group &group : std::as_const(groups)) {
        // A run that is still going holds a lock on each of its files.
        QList<int> locks;
        bool going = false;
        for (const QString &path : {group.firstNew, group.firstOld, group.secondNew}) {
            if (path.isEmpty())
                continue;
            const int fd =
                ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
            struct stat info = {};
            if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
                ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                going = true;
                if (fd >= 0)
                    ::close(fd);
                break;
            }
            locks.append(fd);
        }
        if (!going) {
            if (group.firstNew.isEmpty() && !group.secondNew.isEmpty() &&
                digestOfFile(m_first) == group.digest) {
                // The run was killed between its two files: its pair is completed.
                if (!saveMayReplace(m_second) || ::rename(native(group.secondNew).constData(),
                                                          native(m_second).constData()) != 0) {
                    if (!group.firstOld.isEmpty())
                        ::rename(native(group.firstOld).constData(), native(m_first).constData());
                    else
                        removeFile(m_first);
                }
                syncFolderOf(m_second);
                syncFolderOf(m_first);
            }
            for (const QString &path : {group.firstNew, group.firstOld, group.secondNew}) {
                if (!path.isEmpty()) {
                    removeFile(path);
                    settled.append(QFileInfo(path).fileName());
                }
            }
        }
        for (const int fd : std::as_const(locks))
            ::close(fd);
    }
    return settled;
}

bool FilePair::stage(const QByteArray &first, const QByteArray &second, QString *error)
{
    return stage(bytesOf(first), bytesOf(second), error);
}

bool FilePair::stage(const Contents &first, const Contents &second, QString *error)
{
    dropStaged();
    releaseLocks();
    QString refusal;
    for (const QString &path : {m_firstName, m_secondName}) {
        if (!saveMayReplace(path, &refusal)) {
            setError(error, QDir::toNativeSeparators(path) + QStringLiteral(": ") + refusal);
            return false;
        }
    }
    // What a file that could not be written says: the system's reason, or the one its
    // contents gave.
    const auto failed = [&](const QString &path, int why, const QString &reason) {
        setError(error, why != 0 ? withError(path, why)
                                 : QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason);
        return false;
    };
    const QString firstFolder = QFileInfo(m_first).absolutePath();
    const QString secondFolder = QFileInfo(m_second).absolutePath();
    // A new tag should another run's clean-up have taken the fresh file for a leftover.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_tag = randomTag();
        m_firstStaged = firstFolder + QStringLiteral("/.") + QFileInfo(m_first).fileName() + u'.' +
                        m_tag + QStringLiteral(".new");
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QString reason;
        m_firstLock = writeLocked(m_firstStaged, first, modeFor(m_first), &reason, &hash);
        if (m_firstLock < 0) {
            const int why = errno;
            m_firstStaged.clear();
            if (why == EAGAIN || why == EEXIST)
                continue;
            return failed(m_firstName, why, reason);
        }
        if (!reached(Step::FirstStaged))
            return false;
        m_secondStaged = secondFolder + QStringLiteral("/.") + QFileInfo(m_second).fileName() +
                         u'.' + m_tag + u'.' + digestOf(hash) + QStringLiteral(".new");
        m_secondLock = writeLocked(m_secondStaged, second, modeFor(m_second), &reason);
        if (m_secondLock < 0) {
            const int why = errno;
            m_secondStaged.clear();
            dropStaged();
            releaseLocks();
            if (why == EAGAIN || why == EEXIST)
                continue;
            return failed(m_secondName, why, reason);
        }
        if (!syncFolderOf(m_firstStaged) || !syncFolderOf(m_secondStaged)) {
            const int why = errno;
            dropStaged();
            releaseLocks();
            setError(error, withError(m_secondName, why));
            return false;
        }
        return reached(Step::SecondStaged);
    }
    setError(error, withError(m_firstName, EEXIST));
    return false;
}

bool FilePair::reached(Step step)
{
    if (!m_afterStep || m_afterStep(step))
        return true;
    m_abandoned = true;
    releaseLocks();
    return false;
}

bool FilePair::place(QString *error)
{
    if (m_abandoned || m_firstStaged.isEmpty() || m_secondStaged.isEmpty()) {
        setError(error, LibraryTexts::tr("%1: the files were not written")
                            .arg(QDir::toNativeSeparators(m_firstName)));
        return false;
    }
    const auto fail = [&](const QString &path, int why) {
        dropStaged();
        releaseLocks();
        setError(error, withError(path, why));
        return false;
    };
    // The old first file is kept until the second is in place, to go back should that fail.
    struct stat info = {};
    const bool hadFirst = ::lstat(native(m_first).constData(), &info) == 0;
    if (hadFirst) {
        m_oldFirst = QFileInfo(m_firstStaged).absolutePath() + QStringLiteral("/.") +
                     QFileInfo(m_first).fileName() + u'.' + m_tag + QStringLiteral(".old");
        if (!keepCopy(m_first, m_oldFirst)) {
            const int why = errno;
            m_oldFirst.clear();
            return fail(m_firstName, why);
        }
    } else if (errno != ENOENT) {
        return fail(m_firstName, errno);
    }
    if (!reached(Step::OldFirstKept))
        return false;
    if (::rename(native(m_firstStaged).constData(), native(m_first).constData()) != 0)
        return fail(m_firstName, errno);
    m_firstStaged.clear();
    syncFolderOf(m_first);
    if (!reached(Step::FirstPlaced))
        return false;
    if (::rename(native(m_secondStaged).constData(), native(m_second).constData()) != 0) {
        const int why = errno;
        // The first file goes back to what it was: the old one, or none.
        // Should even that rename fail, the kept copy stays where it is: it may be the old
        // file's only copy.
        if (!hadFirst)
            removeFile(m_first);
        else
            ::rename(native(m_oldFirst).constData(), native(m_first).constData());
        m_oldFirst.clear();
        syncFolderOf(m_first);
        return fail(m_secondName, why);
    }
    m_secondStaged.clear();
    syncFolderOf(m_second);
    if (!reached(Step::SecondPlaced))
        return false;
    removeFile(m_oldFirst);
    m_oldFirst.clear();
    releaseLocks();
    return true;
}

} // namespace quillory
