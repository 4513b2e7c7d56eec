// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "widgets/ScreenFit.h"

#include "seams/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace quillory {

namespace {

// Event filter parented to the window it watches, so it is destroyed with that window. On every
// Show event it fits the window to its screen, then fits it again three more times while the
// window manager settles the frame.
class ScreenKeeper final : public QObject
{
public:
    explicit ScreenKeeper(QWidget *window) : QObject(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show events of widgets matter here. Every other event passes through untouched.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        keepOnScreen(*window);
        // The window manager frames the window a moment after it shows. The window is the
        // timers' context: they do not outlive it.
        for (const int ms : {50, 250, 1000})
            QTimer::singleShot(ms, window, [window] {
                if (window->isVisible() && !window->isFullScreen() && !window->isMaximized())
                    keepOnScreen(*window);
            });
        // Returns false so the window still handles its own Show event.
        return false;
    }
};

} // namespace

QPoint wholeOn(const QRect &area, QPoint at, QSize size)
{
    // The max keeps the upper bound of the clamp from falling below its lower bound. Example: an
    // area at left 0, 1920 wide, and a size 2000 wide give right = max(0, -80) = 0, so x becomes 0
    // and the left part stays on the screen.
    const int right = std::max(area.left(), area.left() + area.width() - size.width());
    const int bottom = std::max(area.top(), area.top() + area.height() - size.height());
    return {std::clamp(at.x(), area.left(), right), std::clamp(at.y(), area.top(), bottom)};
}

QMargins frameMargins(const QWidget &window)
{
    return QtWindowFrame::instance().margins(window);
}

QRect availableArea(const QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void keepOnScreen(QWidget &window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty() || window.isFullScreen() || window.isMaximized())
        return;
    const QMargins frame = frameMargins(window);
    // The room for the client area is the available area less the frame. For example, 1920x1040
    // less margins of 4, 30, 4 and 4 leaves 1912x1006.
    const QSize room = area.size().shrunkBy(frame);
    // A fixed-size window (minimum equal to maximum) is only moved, never resized.
    if (window.minimumSize() != window.maximumSize()) {
        // boundedTo shrinks the window to the room, then expandedTo restores the minimum. A
        // minimum larger than the room therefore wins, and such a window may still reach past the
        // area.
        const QSize fitted = window.size().boundedTo(room).expandedTo(window.minimumSize());
        if (fitted != window.size())
            window.resize(fitted);
    }
    const QPoint corner = QtWindowFrame::instance().corner(window);
    // The corner belongs to the frame, so the size is grown by the frame too. This way the whole
    // framed rectangle is placed on the area.
    const QPoint place = wholeOn(area, corner, window.size().grownBy(frame));
    // The window moves only when clamping changed the place.
    if (place != corner)
        window.move(place);
}

void keepOnScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new ScreenKeeper(window));
}

} // namespace quillory
