// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>

#ifndef Q_OS_UNIX
#include <QLockFile>
#include <memory>
#endif

namespace quillory {

// A lock shared by every copy of the program through a file in the test library. The
// holder keeps an advisory lock on the open file, so the system lets go of it the moment
// the holder's process ends, however it ends: a lock left by a crash or a kill is free
// at once. The file is never followed through a link nor read beyond a few bytes, so a
// FIFO, a device, a link or a huge file in its place cannot hang the program; such a
// damaged lock file is removed and made anew, and is reported in words only when it
// cannot be removed.
class LockFile final
{
public:
    // what names what the lock guards, as a refusal says it: "the preferences".
    explicit LockFile(QString path, QString what = QString());
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Takes the lock, waiting at most waitMs (capped by setLockWaitForTesting) for a
    // holder to let go. On failure error (if given) says why in words, naming the holder
    // ("another copy of Quillory (process 42) keeps the preferences locked") or the lock
    // file when it is to blame.
    bool tryLock(int waitMs, QString *error = nullptr);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    // True when the last tryLock() failed because another process holds the lock, rather
    // than because no lock could be made here at all.
    bool heldByAnother() const { return m_error == Error::Held; }

private:
    enum class Error {
        None,
        Held,       // another process holds it for longer than we waited
        Damaged,    // something that is not a lock file is in its place and cannot go
        Unreadable, // the lock file is there but may not be opened
        Unwritable, // the folder takes no lock file
    };
    enum class Attempt { Locked, Held, Retry, Failed };
    bool take(int waitMs);
    QString errorText() const;
    Attempt attempt();
    Attempt removeDamaged(const QString &kind);

    QString m_path;
    QString m_what;
    int m_fd = -1;
    Error m_error = Error::None;
    QString m_holder;
    QString m_reason;
#ifndef Q_OS_UNIX
    std::unique_ptr<QLockFile> m_qtLock;
#endif
};

// Caps every lock's wait, so that tests of a held lock do not wait the full time.
// Returns the cap in force before; negative for none.
int setLockWaitForTesting(int maxWaitMs);

} // namespace quillory
