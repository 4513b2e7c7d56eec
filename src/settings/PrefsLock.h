#pragma once

#include <QLockFile>
#include <QString>

namespace prefModule {

// Held while the preferences file is read, changed and written back, so that the desktop
// program and any number of command lines beside it take turns with the file: no test
// number is handed out twice and none is written back older. Released when it goes.
class PrefsLock final
{
public:
    PrefsLock();

    bool isLocked() const { return m_locked; }
    // Why the lock could not be taken.
    QString error() const;

private:
    QLockFile m_file;
    bool m_locked = false;
};

// The lock's file, beside the preferences file in the test library.
QString prefsLockPath();

} // namespace prefModule
