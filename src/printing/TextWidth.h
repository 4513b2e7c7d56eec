// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace quillory {

// A paint device of 72 dots per inch, one pixel a point, to lay text out on as a page does.
QPaintDevice *pointsDevice();

// The width of a one-line text in points, as a 72-dot-per-inch page lays it out.
qreal textWidthInPoints(const QFont &font, const QString &text);

} // namespace quillory
