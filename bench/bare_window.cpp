// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The least a window from this machine's Qt can cost: a bare QApplication showing one
// label. bench/startup.sh holds the Control Panel's start against it.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Quillory"));
    label.show();
    return app.exec();
}
