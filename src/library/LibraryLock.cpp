#include "library/LibraryLock.h"

#include "library/LibraryFolder.h"

namespace quillory {

namespace {

// Another copy holds the lock only while it writes a test file and the index.
constexpr int kWaitMs = 10000;

} // namespace

QString libraryLockPath()
{
    return libraryFolder() + QStringLiteral("/testindex.lock");
}

LibraryLock::LibraryLock() : m_file(libraryLockPath())
{
    m_file.tryLock(kWaitMs);
}

QString LibraryLock::error() const
{
    return m_file.errorString(QStringLiteral("the test library"));
}

} // namespace quillory
