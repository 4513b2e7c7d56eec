// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/LibraryFolder.h"

#include "library/LibraryTexts.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QFileInfo>

namespace quillory {

QString preferencesFolder()
{
#if defined(Q_OS_MACOS)
    return QDir::homePath() + QStringLiteral("/Library/Preferences");
#elif defined(Q_OS_WIN)
    // An unset or empty APPDATA falls back to AppData/Roaming in the home folder.
    const QString roaming = qEnvironmentVariable("APPDATA");
    return roaming.isEmpty() ? QDir::homePath() + QStringLiteral("/AppData/Roaming")
                             : QDir::fromNativeSeparators(roaming);
#else
    // An unset or relative XDG_CONFIG_HOME falls back to ~/.config.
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

bool ownLibraryFolder(const QString &path, QString *error)
{
    // Fills %1 of the message with the path in native separators, and always gives false.
    const auto refuse = [&](const QString &message) {
        if (error)
            *error = message.arg(QDir::toNativeSeparators(path));
        return false;
    };
    // Made where it is missing; should the making fail, what is there now is looked at.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        QDir().mkdir(path,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // This is read after any attempt to make the folder, so it shows what is there now.
    const QFileInfo info(path);
    // The link test comes first because exists() and isDir() follow links: a link to a folder
    // would otherwise pass as the folder.
    if (info.isSymLink())
        return refuse(LibraryTexts::tr("%1 is a link to another place, not a folder of the test "
                                       "library; nothing is written through it"));
    // Reached when making the folder failed and nothing stands at the path.
    if (!info.exists())
        return refuse(LibraryTexts::tr("%1 could not be made"));
    if (!info.isDir())
        return refuse(LibraryTexts::tr("%1 is not a folder"));
    return true;
}

} // namespace quillory
