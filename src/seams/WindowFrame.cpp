// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/WindowFrame.h"

#include <QApplication>
#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace quillory {

namespace {

// About a title bar and the borders.
constexpr QMargins kUsualFrame(4, 30, 4, 4);

} // namespace

QtWindowFrame &QtWindowFrame::instance()
{
    static QtWindowFrame frame;
    return frame;
}

bool QtWindowFrame::framed(const QWidget &window) const
{
    // Asked of the window itself: the widget's copy of the margins may be stale.
    const QWindow *handle = window.windowHandle();
    return handle && window.isVisible() && !handle->frameMargins().isNull();
}

QPoint QtWindowFrame::corner(const QWidget &window) const
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->framePosition() : window.pos();
}

void QtWindowFrame::moveCorner(QWidget &window, QPoint point)
{
    if (framed(window)) {
        // The margins are known: place the window itself inside them.
        const QMargins m = window.windowHandle()->frameMargins();
        window.setGeometry(QRect(point + QPoint(m.left(), m.top()), window.size()));
    } else {
        // Qt asks the window manager to put the frame there, where it can; the window
        // checks once it is framed.
        window.move(point);
    }
}

QMargins QtWindowFrame::margins(const QWidget &window) const
{
    if (framed(window))
        return window.windowHandle()->frameMargins();
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != &window && framed(*other) && !other->isFullScreen())
            return other->windowHandle()->frameMargins();
    }
    return kUsualFrame;
}

bool QtWindowFrame::knowsPlace() const
{
    return !QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace quillory
