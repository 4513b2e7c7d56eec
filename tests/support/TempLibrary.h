// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points the preferences folder at a fresh temporary folder for the life of the object,
// so a test never reads or writes the real home folder.
class TempLibrary
{
public:
    TempLibrary();
    ~TempLibrary();

    QString prefsRoot() const { return m_dir.path(); }
    QString folder() const; // the test library inside it
    QString path(const QString &fileName) const { return folder() + u'/' + fileName; }

    // Creates the library folder; writes the index when given.
    void make(const QByteArray &index = QByteArray()) const;
    void write(const QString &fileName, const QByteArray &bytes) const;
    QByteArray read(const QString &fileName) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldXdg;
};

// Everything in a folder, name by name with its bytes, to compare before and after.
QByteArray snapshotFolder(const QString &folder);
