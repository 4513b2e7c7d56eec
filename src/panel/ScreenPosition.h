// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillory {

// Where a window whose frame's top-left corner was saved at `saved` opens, given the
// available areas of the screens. titleBar: the strip along the top of the frame by
// which the user drags it. The saved place is kept while enough of the title bar to
// drag it lies on one screen; otherwise (a projector or second monitor unplugged since)
// the window goes to the nearest place where its whole title bar is on a screen. With
// no screen known the saved place is kept.
QPoint visiblePosition(QPoint saved, QSize titleBar, const QList<QRect> &screens);

// The available areas of the screens attached now.
QList<QRect> availableScreenAreas();

} // namespace quillory
