// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a fixture file at path, whole, and returns the path; a file that cannot be
// written ends the test run.
inline QString writeFixture(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}
