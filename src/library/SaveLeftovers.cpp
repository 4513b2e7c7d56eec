// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/SaveLeftovers.h"

#include "library/LibraryFolder.h"
#include "library/TestFile.h"
#include "library/TestIndex.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace quillory {

namespace {

// Qt's temporary names end in six letters drawn from A-Z and a-z. Plain comparisons: a
// pattern would be compiled at every start of the windows, which run this first.
bool endsInSixLetters(QStringView name)
{
    if (name.size() < 6)
        return false;
    for (const QChar c : name.last(6)) {
        const char16_t u = c.unicode();
        if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')))
            return false;
    }
    return true;
}

// "NAME.XXXXXX" gives NAME; anything else gives nothing.
QStringView savedFileOf(QStringView name)
{
    if (name.size() < 8 || name.at(name.size() - 7) != u'.' || !endsInSixLetters(name))
        return {};
    return name.first(name.size() - 7);
}

// ".backup-XXXXXX"
bool isBackupLeftover(QStringView name)
{
    return name.size() == 14 && name.startsWith(u".backup-") && endsInSixLetters(name);
}

} // namespace

QStringList removeSaveLeftovers(const QString &folder)
{
    const QStringList fixed = libraryOwnFileNames();
    QSet<QString> ownFiles(fixed.cbegin(), fixed.cend());
    if (const auto index = readIndex(folder)) {
        for (const TestIndexEntry &entry : *index) {
            if (isSafeTestName(entry.name))
                ownFiles.insert(testFileName(entry.name));
        }
    }
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    QStringList removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &info : entries) {
        const QString name = info.fileName();
        const QStringView saved = savedFileOf(name);
        const bool leftover =
            (!saved.isEmpty() && ownFiles.contains(saved.toString())) || isBackupLeftover(name);
        if (!leftover || !info.isFile() || info.isSymLink() ||
            info.lastModified().toUTC() > settled)
            continue;
        if (QFile::remove(info.absoluteFilePath()))
            removed.append(name);
    }
    return removed;
}

} // namespace quillory
