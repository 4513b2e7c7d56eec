// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/LockFile.h"

#include <QString>

namespace prefModule {

// Held while the preferences file is read, changed and written back, so that the desktop
// program and any number of command lines beside it take turns with the file: no test
// number is handed out twice and none is written back older. Taken by lock(), released
// when it goes.
class PrefsLock final
{
public:
    PrefsLock();

    // Takes the lock, waiting a while for another copy to let go. On failure error (if
    // given) says why, naming what holds it.
    bool lock(QString *error = nullptr);
    bool isLocked() const { return m_file.isLocked(); }

private:
    quillory::LockFile m_file;
};

// The lock's file, beside the preferences file in the test library.
QString prefsLockPath();

} // namespace prefModule
