// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "WindowTexts.h"

#include "app/App.h"
#include "panel/Window1.h"
#include "playwindow/PlayClaimDialog.h"
#include "seams/Dialogs.h"
#include "updatedocument/UpdateDocument.h"
#include "updatewindow/updateWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace {

// The room a control leaves its text, from the style's measures: a radio button's or a
// check box's indicator and the space after it, a push button's margins; 0 for a control
// without text of its own.
int textWidthRoom(const QWidget *c)
{
    // Each branch takes the style's own measures away from the control's full width. For example,
    // a 120-pixel radio button whose style gives a 13-pixel indicator and 6 pixels of label
    // spacing leaves 101 pixels for its text.
    const QStyle *style = c->style();
    if (qobject_cast<const QRadioButton *>(c))
        return c->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, c) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, c);
    if (qobject_cast<const QCheckBox *>(c))
        return c->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
    if (qobject_cast<const QPushButton *>(c))
        return c->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c);
    // Labels, group boxes and any other control get their contents rectangle, which leaves out
    // margins and frame.
    return c->contentsRect().width();
}

// Returns the text a control shows on one line, or an empty string for a control the check leaves
// alone. clippedTexts skips empty results, so an empty return is how a control is excused.
QString textOf(const QWidget *c)
{
    // The Play window's large texts wrap and fit themselves.
    if (c->inherits("quillory::PlayScaledText"))
        return QString();
    // A word-wrapped label can grow downward instead of being cut off sideways, so it is excused.
    if (const auto *label = qobject_cast<const QLabel *>(c)) {
        if (label->wordWrap())
            return QString();
        // A label turns & into a shortcut mark only when it has a buddy. A label without one shows
        // its ampersands, so its text is measured unchanged.
        return label->buddy() ? shownText(label->text()) : label->text();
    }
    // QAbstractButton covers push buttons, radio buttons, check boxes and tool buttons alike.
    if (const auto *button = qobject_cast<const QAbstractButton *>(c))
        return shownText(button->text());
    if (const auto *group = qobject_cast<const QGroupBox *>(c))
        return shownText(group->title());
    return QString();
}

// Returns the first visible top-level widget with that object name, or nullptr. A hidden window of
// the same name is passed over, so only a window the command has actually shown is found.
QWidget *shownWindowNamed(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// These names name the data rows and must match the branches of WindowOpener::show. For the
// windows the App shows itself, they must also match the windows' object names, since
// shownWindowNamed finds those by name.
QStringList everyWindowName()
{
    return {
        QStringLiteral("Window1"),      QStringLiteral("Maintenance"), QStringLiteral("Help"),
        QStringLiteral("AboutBox"),     QStringLiteral("selfTest"),    QStringLiteral("PlayWindow"),
        QStringLiteral("updateWindow"), QStringLiteral("ClaimDialog"), QStringLiteral("offer")};
}

void addWindowRows()
{
    // Each row is named after its window, so a failing row says which window failed.
    QTest::addColumn<QString>("window");
    for (const QString &name : everyWindowName())
        QTest::newRow(qPrintable(name)) << name;
}

// Only a reference is kept, so the App must outlive the opener.
WindowOpener::WindowOpener(App &app) : m_app(app) {}

WindowOpener::~WindowOpener() = default;

void WindowOpener::start()
{
    // The library is made before startUp so that the App finds it as it starts.
    m_lib.make("Yes,Inventions\n");
    // Any update request the App sends stays pending, so no answer can close or change a window
    // during a test.
    m_server.neverAnswer();
    m_app.startUp();
}

QWidget *WindowOpener::open(const QString &window)
{
    // show may return a window that is not yet on screen. Waiting for it to be exposed gives it
    // its real geometry before it is measured, and a failed wait counts as no window.
    QWidget *shown = show(window);
    return shown && QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
}

QWidget *WindowOpener::show(const QString &window)
{
    // The window made for the previous call is destroyed first, so at most one window made here
    // exists at a time.
    m_kept.reset();
    // The Control Panel already exists once the App has started and is handed back as it is.
    if (window == u"Window1")
        return m_app.controlPanel();
    // These commands show the App's own windows, which are found afterwards by name.
    if (window == u"Maintenance")
        m_app.MaintenanceShowMaintenance();
    else if (window == u"Help")
        m_app.HelpShow();
    else if (window == u"AboutBox")
        m_app.HelpAbout();
    else if (window == u"selfTest")
        m_app.CheckforUpdateCheckNow();
    else if (window == u"PlayWindow")
        m_app.FilePlayGame();
    else if (window == u"updateWindow")
        keep(new updateWindow(m_app.dialogs(), m_app.browser(), m_server.url()));
    else if (window == u"ClaimDialog")
        keep(new quillory::PlayClaimDialog({3, 14}));
    else
        // As the Update window asks it; the explanation is the server's own text.
        keep(quillory::QtDialogs::questionBox(
                 nullptr, QCoreApplication::translate("updateWindow", "New version available!"),
                 quillory::upgradeMessage(QStringLiteral("9.0.0"), true),
                 QStringLiteral("Better cards."),
                 QCoreApplication::translate("updateWindow", "Go to Website"))
                 .release());
    // Windows made here come from m_kept. The others are looked up among the visible top-level
    // windows.
    return m_kept ? m_kept.get() : shownWindowNamed(window);
}

void WindowOpener::close(QWidget *window)
{
    // The Control Panel belongs to the App and serves every row, so it stays open. A kept window
    // is only closed here and stays owned by m_kept until the next show or the opener's end.
    if (window != m_app.controlPanel())
        window->close();
}

void WindowOpener::keep(QWidget *window)
{
    // Taking ownership deletes whatever was kept before.
    m_kept.reset(window);
    window->show();
}

QString shownText(QString text)
{
    // Each & is dropped together with the character it marks: "&File" becomes "File" and "Save &&
    // Quit" becomes "Save & Quit". A lone & at the very end has no following character and stays.
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

QStringList clippedTexts(QWidget *window)
{
    QStringList out;
    // findChildren searches all descendants, not only direct children.
    for (const QWidget *c : window->findChildren<QWidget *>()) {
        const QString text = textOf(c);
        // Controls that are hidden inside the window, or that have been given no size, cannot show
        // a cut text.
        if (text.isEmpty() || !c->isVisibleTo(window) || c->geometry().isEmpty())
            continue;
        // With no flags, each line break starts a new line, so the height counts every line of a
        // multi-line text.
        const QSize needed = c->fontMetrics().size(0, text);
        // Height is judged only for labels. Buttons and group boxes are checked for width alone.
        const bool tooTall =
            qobject_cast<const QLabel *>(c) && needed.height() > c->contentsRect().height();
        // For example, a text needing 130 pixels in that 120-pixel radio button with 101 pixels of
        // room is reported as name "text": 130x16 in 120x20.
        if (needed.width() > textWidthRoom(c) || tooTall)
            out.append(QStringLiteral("%1 \"%2\": %3x%4 in %5x%6")
                           .arg(c->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(c->width())
                           .arg(c->height()));
    }
    // The frame geometry includes the title bar, and the available geometry leaves out panels such
    // as a task bar. Any part outside is reported.
    if (!window->screen()->availableGeometry().contains(window->frameGeometry()))
        out.append(QStringLiteral("the window, %1x%2 at %3,%4, is not on its screen")
                       .arg(window->width())
                       .arg(window->height())
                       .arg(window->x())
                       .arg(window->y()));
    return out;
}
