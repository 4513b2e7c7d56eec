// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "TempLibrary.h"

#include "library/LibraryFolder.h"

#include <QDir>
#include <QFile>

// The previous value is saved before the preferences folder is pointed at the temporary folder.
TempLibrary::TempLibrary() : m_oldXdg(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
}

TempLibrary::~TempLibrary()
{
    // Read-only folders made by a test must not stop the clean-up.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", m_oldXdg);
}

QString TempLibrary::folder() const
{
    // Looked up again on each call rather than stored.
    return quillory::libraryFolder();
}

void TempLibrary::make(const QByteArray &index) const
{
    QDir().mkpath(folder());
    // A null array skips the index; an empty but non-null one writes an empty index file.
    if (!index.isNull())
        write(QStringLiteral("testindex.txt"), index);
}

void TempLibrary::write(const QString &fileName, const QByteArray &bytes) const
{
    QFile f(path(fileName));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempLibrary::read(const QString &fileName) const
{
    QFile f(path(fileName));
    // A missing or unreadable file reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray snapshotFolder(const QString &folder)
{
    QByteArray out;
    const QDir dir(folder);
    // Sorted by name and with hidden files included, so two snapshots of the same contents compare
    // equal; subfolders are left out.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(dir.filePath(name));
        // Each file adds its name, a NUL byte, its bytes and another NUL byte: a file "a" holding
        // "x" gives "a\0x\0"; an unreadable one gives only its name and two NUL bytes.
        out += name.toUtf8() + '\0';
        if (f.open(QIODevice::ReadOnly))
            out += f.readAll();
        out += '\0';
    }
    return out;
}
