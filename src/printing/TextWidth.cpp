// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/TextWidth.h"

#include <QFontMetricsF>
#include <QImage>

namespace quillory {

QPaintDevice *pointsDevice()
{
    // An image at 72 dots per inch: one pixel is one point, as on our pages.
    static QImage page = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &page;
}

qreal textWidthInPoints(const QFont &font, const QString &text)
{
    return QFontMetricsF(font, pointsDevice()).horizontalAdvance(text);
}

} // namespace quillory
