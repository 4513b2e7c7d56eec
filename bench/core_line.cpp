// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The least a command that prints a line can cost on Qt Core: a program that links only
// Qt Core, makes a QString of its line and prints it in the locale's encoding, as
// `quillory --version` does. The benchmark holds the commands that draw nothing, and a
// single Game Card, against it.
#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    const QString line =
        QStringLiteral("quillory %1").arg(QString::fromLocal8Bit(argc > 1 ? argv[1] : "1.0.0"));
    std::puts(line.toLocal8Bit().constData());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
