// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/LibraryFolder.h"

#include <QDir>

namespace quillory {

QString preferencesFolder()
{
#if defined(Q_OS_MACOS)
    return QDir::homePath() + QStringLiteral("/Library/Preferences");
#elif defined(Q_OS_WIN)
    const QString roaming = qEnvironmentVariable("APPDATA");
    return roaming.isEmpty() ? QDir::homePath() + QStringLiteral("/AppData/Roaming")
                             : QDir::fromNativeSeparators(roaming);
#else
    QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative path; so do we.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
#endif
}

QString libraryFolder()
{
    return preferencesFolder() + QStringLiteral("/Quillory");
}

} // namespace quillory
