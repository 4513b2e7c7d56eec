#include "settings/PrefsLock.h"

#include "library/LibraryFolder.h"

namespace prefModule {

namespace {

// Another copy holds the lock only for the moment of a read and a write; a copy that
// hangs longer than this is taken for dead (see staleLockTime below).
constexpr int kWaitMs = 10000;

} // namespace

QString prefsLockPath()
{
    return quillory::libraryFolder() + QStringLiteral("/preferences.lock");
}

PrefsLock::PrefsLock() : m_file(prefsLockPath())
{
    // A copy that crashed while holding the lock leaves its file behind: Qt takes it
    // over when its process is gone, or once it is older than the stale time.
    m_file.setStaleLockTime(30000);
    m_locked = m_file.tryLock(kWaitMs);
}

QString PrefsLock::error() const
{
    switch (m_file.error()) {
    case QLockFile::NoError:
        return QString();
    case QLockFile::LockFailedError:
        return QStringLiteral("another copy of Quillory keeps the preferences locked");
    case QLockFile::PermissionError:
        return QStringLiteral("the test library folder cannot be written");
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("the preferences could not be locked");
}

} // namespace prefModule
