// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// MenuBar1 and MenuBar2: the menu bars of the windows and of the Help window.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenuBar;
class QWidget;

namespace quillory {

// A window with commands of its own for some menu items. When an item is chosen, the
// front window's own command runs first; the application's only when it has none.
class WindowCommands
{
public:
    virtual ~WindowCommands() = default;
    // True when the window handled the item.
    virtual bool menuCommand(const QString &itemName) = 0;
};

// The menu items' actions, built once for the whole program and shared by every menu
// bar, so that a shortcut is one shortcut whichever window is in front.
class MenuActions final : public QObject
{
    Q_OBJECT
public:
    // The program's one set, built on first use.
    static MenuActions &instance();

    // The action of an item (objectName = item name), or nullptr.
    QAction *action(const QString &itemName) const;
    QStringList itemNames() const;

    // The application's command for an item.
    void attach(const QString &itemName, const std::function<void()> &command);
    // Runs the front window's own command for the item, else the application's.
    void dispatch(const QString &itemName);

private:
    MenuActions();
    QAction *make(const QString &name, const QString &caption, int shortcut = 0);
    void edit(const QString &itemName);

    QHash<QString, QAction *> m_actions;
    QHash<QString, std::function<void()>> m_commands;
};

// The application's menu bar, for a window that shows it (set it with
// QMainWindow::setMenuBar so the client area keeps its size).
QMenuBar *makeMenuBar1(QWidget *parent);
// The Maintenance window's MenuBar1: its Maintenance menu holds Export Test... as well,
// which the window carries out (WindowCommands).
QMenuBar *makeMaintenanceMenuBar(QWidget *parent);
// The Help window's menu bar: File (Print Help, Quit) and Edit.
QMenuBar *makeMenuBar2(QWidget *parent);

// Gives the application a style whose overflow icon for menu bars is read only when one
// is drawn. Every menu bar makes that icon at once, and reading it is a good part of a
// menu bar's cost; ours wrap to a second row instead, so it is seldom if ever drawn.
// Called once, before the first window.
void deferMenuBarOverflowIcon();

} // namespace quillory
