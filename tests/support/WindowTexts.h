// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Every window of the program, opened by name, and the texts its controls cannot hold:
// what the tests under a larger font and under the pseudo-translation look at.
#pragma once

#include "LocalHttpServer.h"
#include "TempLibrary.h"

#include <QString>
#include <QStringList>
#include <memory>

class App;
class QWidget;

// The program's windows and dialogs, by the names open() takes: the Control Panel,
// Maintenance, Help, About, Self Test, the Play window, the Update window, the claim
// check and the upgrade offer.
QStringList everyWindowName();
// A test's data: the column "window" and a row for each of them.
void addWindowRows();

// Opens the windows of an App: its own through its commands, the others made here (the
// Update window against a server that never answers, so that it stays at its check).
class WindowOpener
{
public:
    explicit WindowOpener(App &app);
    ~WindowOpener();

    // Starts the App on a library of the default test alone.
    void start();
    // The window shown and exposed, or nullptr; the one opened before, if made here, is
    // gone.
    QWidget *open(const QString &window);
    // Closes what open() showed, unless it is the Control Panel, which stays to the end.
    void close(QWidget *window);

private:
    QWidget *show(const QString &window);
    void keep(QWidget *window);

    App &m_app;
    TempLibrary m_lib;
    LocalHttpServer m_server;
    std::unique_ptr<QWidget> m_kept;
};

// A control's text as shown: without its shortcut marks.
QString shownText(QString text);

// The controls of window whose text is wider (or, for a label, taller) than they are,
// one line each: name, text, the size it needs and the size it has; and the window's
// size and place when it is not wholly on its screen's available area.
QStringList clippedTexts(QWidget *window);
