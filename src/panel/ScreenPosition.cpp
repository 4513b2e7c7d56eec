// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "panel/ScreenPosition.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace quillory {

namespace {

// Enough of the title bar to take hold of it with the mouse.
constexpr int kGripWidth = 48;
// Farther than any screen: a hand-edited position beyond it is taken as this, which
// keeps the rectangle arithmetic clear of overflow.
constexpr int kFar = 1 << 24;

qint64 squaredDistance(QPoint a, QPoint b)
{
    const qint64 dx = qint64(a.x()) - b.x();
    const qint64 dy = qint64(a.y()) - b.y();
    return dx * dx + dy * dy;
}

// The place nearest to `saved` where the whole bar lies on the screen (its left part,
// should the bar be wider than the screen).
QPoint nearestOn(const QRect &screen, QPoint saved, QSize bar)
{
    const int right = std::max(screen.left(), screen.left() + screen.width() - bar.width());
    const int bottom = std::max(screen.top(), screen.top() + screen.height() - bar.height());
    return {std::clamp(saved.x(), screen.left(), right),
            std::clamp(saved.y(), screen.top(), bottom)};
}

} // namespace

QPoint visiblePosition(QPoint saved, QSize titleBar, const QList<QRect> &screens)
{
    saved = {std::clamp(saved.x(), -kFar, kFar), std::clamp(saved.y(), -kFar, kFar)};
    const QRect bar(saved, titleBar);
    const int grip = std::min(kGripWidth, titleBar.width());
    for (const QRect &screen : screens) {
        const QRect shown = bar & screen;
        if (shown.height() == titleBar.height() && shown.width() >= grip)
            return saved;
    }
    QPoint best = saved;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        if (screen.isEmpty())
            continue;
        const QPoint place = nearestOn(screen, saved, titleBar);
        const qint64 distance = squaredDistance(place, saved);
        if (distance < bestDistance) {
            best = place;
            bestDistance = distance;
        }
    }
    return best;
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> out;
    for (const QScreen *screen : QGuiApplication::screens())
        out.append(screen->availableGeometry());
    return out;
}

} // namespace quillory
