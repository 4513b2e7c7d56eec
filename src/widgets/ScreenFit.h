// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quillory {

// The place nearest to `at` where a rectangle of that size lies wholly on the area; its
// top-left part, where it is larger than the area.
QPoint wholeOn(const QRect &area, QPoint at, QSize size);

// The frame the window manager draws around a top-level window, as the platform's
// WindowFrame has it.
QMargins frameMargins(const QWidget &window);

// The available area of the screen a window is on, or will open on.
QRect availableArea(const QWidget &window);

// Moves a top-level window, and makes a window that may be resized smaller where it has
// to be, so that all of it, frame included, is on the available area of its screen.
void keepOnScreen(QWidget &window);

// Keeps the window on its screen each time it is shown, and again while the window
// manager frames and places it.
void keepOnScreenWhenShown(QWidget *window);

} // namespace quillory
