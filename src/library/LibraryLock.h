#pragma once

#include "library/LockFile.h"

#include <QString>

namespace quillory {

// Held while the test index is read, changed and written back, so that the Maintenance
// window and any number of command lines take turns: every change is made to the index as
// the one before left it, and none is lost. Released when it goes.
class LibraryLock final
{
public:
    LibraryLock();

    bool isLocked() const { return m_file.isLocked(); }
    // Why the lock could not be taken, naming what holds it.
    QString error() const;

private:
    LockFile m_file;
};

// The lock's file, beside the index in the test library.
QString libraryLockPath();

} // namespace quillory
