// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Every window of the program, opened by name, and the texts its controls cannot hold:
// what the tests under a larger font and under the pseudo-translation look at.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class App;
class LocalHttpServer;
class QWidget;

// The program's windows and dialogs, by the names open() takes: the Control Panel,
// Maintenance, Help, About, Self Test, the Play window, the Update window, the claim
// check and the upgrade offer.
QStringList everyWindowName();

// Opens the windows of a started App: its own through its commands, the others made
// here (the Update window against server, which should never answer).
class WindowOpener
{
public:
    WindowOpener(App &app, LocalHttpServer &server);
    ~WindowOpener();

    // The window shown, or nullptr; the one opened before, if made here, is gone.
    QWidget *open(const QString &window);

private:
    void keep(QWidget *window);

    App &m_app;
    LocalHttpServer &m_server;
    std::unique_ptr<QWidget> m_kept;
};

// A control's text as shown: without its shortcut marks.
QString shownText(QString text);

// The controls of window whose text is wider (or, for a label, taller) than they are,
// one line each: name, text, the size it needs and the size it has.
QStringList clippedTexts(QWidget *window);
