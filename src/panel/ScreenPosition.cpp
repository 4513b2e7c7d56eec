// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "panel/ScreenPosition.h"

#include "widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace quillory {

namespace {

// Farther than any screen: a hand-edited position beyond it is taken as this, which
// keeps the rectangle arithmetic clear of overflow.
constexpr int kFar = 1 << 24;

qint64 squaredDistance(QPoint a, QPoint b)
{
    const qint64 dx = qint64(a.x()) - b.x();
    const qint64 dy = qint64(a.y()) - b.y();
    return dx * dx + dy * dy;
}

} // namespace

QPoint visiblePosition(QPoint saved, QSize frame, const QList<QRect> &screens)
{
    saved = {std::clamp(saved.x(), -kFar, kFar), std::clamp(saved.y(), -kFar, kFar)};
    for (const QRect &screen : screens) {
        if (screen.contains(QRect(saved, frame)))
            return saved;
    }
    QPoint best = saved;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        if (screen.isEmpty())
            continue;
        const QPoint place = wholeOn(screen, saved, frame);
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
