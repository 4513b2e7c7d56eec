// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "settings/PrefsLock.h"

#include "library/LibraryFolder.h"

#include <QCoreApplication>

namespace prefModule {

namespace {

// Another copy holds the lock only for the moment of a read and a write.
constexpr int kWaitMs = 10000;

} // namespace

QString prefsLockPath()
{
    return quillory::libraryFolder() + QStringLiteral("/preferences.lock");
}

PrefsLock::PrefsLock()
    : m_file(prefsLockPath(), QCoreApplication::translate("Settings", "the preferences"))
{
}

bool PrefsLock::lock(QString *error)
{
    return m_file.tryLock(kWaitMs, error);
}

} // namespace prefModule
