// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace quillory {

// The window manager's part in placing a top-level window: the frame it draws around the
// window (title bar and borders). The frame's corner is the window's place as the user
// sees it; the frame comes only once the window is shown, and under no window manager
// there is none. A seam, so that tests can stand in for a window manager.
class WindowFrame
{
public:
    virtual ~WindowFrame() = default;
    // True once the window manager has put its frame around the window.
    virtual bool framed(const QWidget &window) const = 0;
    // The frame's top-left corner on the screen; the window's own while it has no frame.
    virtual QPoint corner(const QWidget &window) const = 0;
    // Puts the frame's corner at point.
    virtual void moveCorner(QWidget &window, QPoint point) = 0;
    // The frame's width on each side: the window manager's once it has framed the window;
    // before, that of another framed window of the program, or about what window
    // managers draw.
    virtual QMargins margins(const QWidget &window) const = 0;
    // False where the window system never tells a program where its windows are (as
    // Wayland does not): the corner read is then no place on the screen.
    virtual bool knowsPlace() const { return true; }
};

class QtWindowFrame final : public WindowFrame
{
public:
    // The one the windows use unless told otherwise.
    static QtWindowFrame &instance();

    bool framed(const QWidget &window) const override;
    QPoint corner(const QWidget &window) const override;
    void moveCorner(QWidget &window, QPoint point) override;
    QMargins margins(const QWidget &window) const override;
    bool knowsPlace() const override;
};

} // namespace quillory
