// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/LockFile.h"

#include <QString>

namespace quillory {

// Held while the test index is read, changed and written back, so that the Maintenance
// window and any number of command lines take turns: every change is made to the index as
// the one before left it, and none is lost. Taken by lock(), released when it goes.
class LibraryLock final
{
public:
    LibraryLock();

    // Takes the lock, waiting a while for another copy to let go. On failure error (if
    // given) says why, naming what holds it.
    bool lock(QString *error = nullptr);
    bool isLocked() const { return m_file.isLocked(); }

private:
    LockFile m_file;
};

// The lock's file, beside the index in the test library.
QString libraryLockPath();

} // namespace quillory
