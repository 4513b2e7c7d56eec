// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/MenuBars.h"

#include "widgets/PlainPaste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QIconEngine>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QTextEdit>

namespace quillory {

namespace {

// Items whose command the application (or the front window) supplies.
const QStringList kCommandItems = {QStringLiteral("FilePrintHelp"),
                                   QStringLiteral("FilePlayGame"),
                                   QStringLiteral("MaintenanceShowMaintenance"),
                                   QStringLiteral("MaintenanceExportTest"),
                                   QStringLiteral("CheckforUpdateCheckNow"),
                                   QStringLiteral("HelpShow"),
                                   QStringLiteral("HelpAbout"),
                                   QStringLiteral("FileQuit")};

const QStringList kEditItems = {QStringLiteral("EditUndo"),  QStringLiteral("EditCut"),
                                QStringLiteral("EditCopy"),  QStringLiteral("EditPaste"),
                                QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};

void deleteSelection(QLineEdit *e)
{
    e->del();
}

template <typename Edit> void deleteSelection(Edit *e)
{
    e->textCursor().removeSelectedText();
}

// The standard editing commands; a read-only control can only be copied and selected.
template <typename Edit> void editText(Edit *e, const QString &item)
{
    const bool writable = !e->isReadOnly();
    if (item == u"EditUndo" && writable)
        e->undo();
    else if (item == u"EditCut" && writable)
        e->cut();
    else if (item == u"EditCopy")
        e->copy();
    else if (item == u"EditPaste" && writable &&
             bringsText(QGuiApplication::clipboard()->mimeData()))
        e->paste();
    else if (item == u"EditClear" && writable)
        deleteSelection(e);
    else if (item == u"EditSelectAll")
        e->selectAll();
}

template <typename Menu> void addSeparator(Menu *menu, const QString &name)
{
    QAction *s = menu->addSeparator();
    s->setObjectName(name);
}

QMenu *addMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

// Both bars open with File, and its first item is Print Help.
QMenu *addFileMenu(QMenuBar *bar)
{
    QMenu *file = addMenu(bar, QStringLiteral("FileMenu"),
                          QCoreApplication::translate("quillory::MenuActions", "&File"));
    file->addAction(MenuActions::instance().action(QStringLiteral("FilePrintHelp")));
    return file;
}

void addEditMenu(QMenuBar *bar, const QString &separator1, const QString &separator2)
{
    MenuActions &a = MenuActions::instance();
    QMenu *edit = addMenu(bar, QStringLiteral("EditMenu"),
                          QCoreApplication::translate("quillory::MenuActions", "&Edit"));
    edit->addAction(a.action(QStringLiteral("EditUndo")));
    addSeparator(edit, separator1);
    edit->addAction(a.action(QStringLiteral("EditCut")));
    edit->addAction(a.action(QStringLiteral("EditCopy")));
    edit->addAction(a.action(QStringLiteral("EditPaste")));
    edit->addAction(a.action(QStringLiteral("EditClear")));
    addSeparator(edit, separator2);
    edit->addAction(a.action(QStringLiteral("EditSelectAll")));
}

// Puts the menus after the bar's separator on a second row when the window is too narrow
// for all the titles, rather than behind an overflow button where nobody sees them (the
// Control Panel is 270 points wide). In a wide window they sit at the right end.
class MenuRowsStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DrawMenuBarSeparator)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// An icon of the style's, read on its first use.
class StyleIconOnUse final : public QIconEngine
{
public:
    StyleIconOnUse(QStyle *style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QIconEngine *clone() const override { return new StyleIconOnUse(m_style, m_which); }

private:
    const QIcon &icon()
    {
        if (!m_read && m_style) {
            m_icon = m_style->standardIcon(m_which);
            m_read = true;
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_read = false;
};

class OverflowIconOnUseStyle final : public QProxyStyle
{
public:
    // Over a style of the given name: the one the program would have used, whatever chose
    // it (the desktop, -style, QT_STYLE_OVERRIDE).
    explicit OverflowIconOnUseStyle(const QString &base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new StyleIconOnUse(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

class WrappingMenuBar final : public QMenuBar
{
public:
    explicit WrappingMenuBar(QWidget *parent) : QMenuBar(parent)
    {
        auto *style = new MenuRowsStyle;
        style->setParent(this);
        setStyle(style);
    }

    bool hasHeightForWidth() const override { return true; }
    // Two rows when the titles do not fit on one.
    int heightForWidth(int width) const override
    {
        const int row = QMenuBar::heightForWidth(width);
        return QMenuBar::sizeHint().width() > width ? 2 * row : row;
    }
};

} // namespace

void deferMenuBarOverflowIcon()
{
    QApplication::setStyle(new OverflowIconOnUseStyle(QApplication::style()->name()));
}

MenuActions &MenuActions::instance()
{
    // A child of the application object, so it lives exactly as long as the program.
    static QPointer<MenuActions> actions;
    if (!actions) {
        actions = new MenuActions();
        actions->setParent(QCoreApplication::instance());
    }
    return *actions;
}

MenuActions::MenuActions()
{
    setObjectName(QStringLiteral("MenuActions"));
    make(QStringLiteral("FilePrintHelp"), tr("Print Help"), Qt::Key_P);
    make(QStringLiteral("FilePlayGame"), tr("Play Game..."), Qt::Key_G);
    make(QStringLiteral("FileQuit"), tr("&Quit"), Qt::Key_Q)->setMenuRole(QAction::QuitRole);
    make(QStringLiteral("EditUndo"), tr("&Undo"), Qt::Key_Z);
    make(QStringLiteral("EditCut"), tr("Cu&t"), Qt::Key_X);
    make(QStringLiteral("EditCopy"), tr("&Copy"), Qt::Key_C);
    make(QStringLiteral("EditPaste"), tr("&Paste"), Qt::Key_V);
    make(QStringLiteral("EditClear"), tr("&Delete"));
    make(QStringLiteral("EditSelectAll"), tr("Select &All"), Qt::Key_A);
    make(QStringLiteral("MaintenanceShowMaintenance"), tr("Show Maintenance"));
    make(QStringLiteral("MaintenanceExportTest"), tr("Export Test..."), Qt::Key_E);
    // Where there is an application menu, Check Now belongs in it.
    make(QStringLiteral("CheckforUpdateCheckNow"), tr("Check Now"))
        ->setMenuRole(QAction::ApplicationSpecificRole);
    // F1 as well: it is where people look for help.
    make(QStringLiteral("HelpShow"), tr("Show Help"))->setShortcuts(QKeySequence::HelpContents);
    make(QStringLiteral("HelpAbout"), tr("About..."))->setMenuRole(QAction::AboutRole);

    for (const QString &name : kCommandItems)
        connect(m_actions.value(name), &QAction::triggered, this, [this, name] { dispatch(name); });
    for (const QString &name : kEditItems)
        connect(m_actions.value(name), &QAction::triggered, this, [this, name] { edit(name); });
}

QAction *MenuActions::make(const QString &name, const QString &caption, int shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    action->setMenuRole(QAction::NoRole);
    if (shortcut)
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(shortcut)));
    m_actions.insert(name, action);
    return action;
}

QAction *MenuActions::action(const QString &itemName) const
{
    return m_actions.value(itemName);
}

QStringList MenuActions::itemNames() const
{
    return m_actions.keys();
}

void MenuActions::attach(const QString &itemName, const std::function<void()> &command)
{
    m_commands.insert(itemName, command);
}

void MenuActions::dispatch(const QString &itemName)
{
    if (auto *own = dynamic_cast<WindowCommands *>(QApplication::activeWindow())) {
        if (own->menuCommand(itemName))
            return;
    }
    const auto command = m_commands.value(itemName);
    if (command)
        command();
}

void MenuActions::edit(const QString &itemName)
{
    // The standard editing commands act on the text control that has the focus, if any.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        editText(line, itemName);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        editText(text, itemName);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        editText(plain, itemName);
}

QMenuBar *makeMenuBar1(QWidget *parent)
{
    MenuActions &a = MenuActions::instance();
    auto *bar = new WrappingMenuBar(parent);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    QMenu *file = addFileMenu(bar);
    file->addAction(a.action(QStringLiteral("FilePlayGame")));
#ifndef Q_OS_MACOS
    // The nearest equivalent of the application menu's Quit, which macOS supplies.
    file->addAction(a.action(QStringLiteral("FileQuit")));
#endif
    addEditMenu(bar, QStringLiteral("UntitledMenu1"), QStringLiteral("UntitledMenu0"));
    addMenu(bar, QStringLiteral("MaintenanceMenu"),
            //: A menu title: the test editor's menu.
            QCoreApplication::translate("quillory::MenuActions", "Maintenance"))
        ->addAction(a.action(QStringLiteral("MaintenanceShowMaintenance")));
    // Where the titles wrap onto the second row.
    addSeparator(bar, QStringLiteral("MenuBar1Rows"));
    addMenu(bar, QStringLiteral("CheckforUpdateMenu"),
            QCoreApplication::translate("quillory::MenuActions", "Check for Update"))
        ->addAction(a.action(QStringLiteral("CheckforUpdateCheckNow")));
    QMenu *help = addMenu(bar, QStringLiteral("HelpMenu"),
                          //: A menu title; keep the space at its end.
                          QCoreApplication::translate("quillory::MenuActions", "Help "));
    help->addAction(a.action(QStringLiteral("HelpShow")));
    help->addAction(a.action(QStringLiteral("HelpAbout")));
    return bar;
}

QMenuBar *makeMaintenanceMenuBar(QWidget *parent)
{
    QMenuBar *bar = makeMenuBar1(parent);
    bar->findChild<QMenu *>(QStringLiteral("MaintenanceMenu"))
        ->addAction(MenuActions::instance().action(QStringLiteral("MaintenanceExportTest")));
    return bar;
}

QMenuBar *makeMenuBar2(QWidget *parent)
{
    MenuActions &a = MenuActions::instance();
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("MenuBar2"));
    addFileMenu(bar)->addAction(a.action(QStringLiteral("FileQuit")));
    addEditMenu(bar, QStringLiteral("EditSeparator1"), QStringLiteral("EditSeparator2"));
    return bar;
}

} // namespace quillory
