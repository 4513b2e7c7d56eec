// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillory {

// Where a window whose frame's top-left corner was saved at `saved` opens, given the
// available areas of the screens. frame: the size of the window with its frame. The
// saved place is kept while all of the window lies on one screen; otherwise (a projector
// or second monitor unplugged since, a larger scale or a smaller screen) the window goes
// to the nearest place where all of it is on a screen, its top-left part where it is
// larger than the screen. With no screen known the saved place is kept.
QPoint visiblePosition(QPoint saved, QSize frame, const QList<QRect> &screens);

// The available areas of the screens attached now.
QList<QRect> availableScreenAreas();

} // namespace quillory
