// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/PlayScaledText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace quillory {

namespace {

constexpr int kSmallestPixels = 8;
// The one size the fitting measures at, whatever the size it settles on: the sizes it
// tries are scaled from it, so that no font is made for a size that is not drawn.
constexpr int kMeasurePixels = 100;
// Up to this size Qt keeps the glyphs drawn; larger ones it fills as outlines each time.
constexpr int kCachedGlyphPixels = 64;
// The texts whose sizes are kept: the questions and answers of a few games.
constexpr qsizetype kKeptSizes = 256;

QHash<QString, int> &fittedSizes()
{
    static QHash<QString, int> sizes;
    return sizes;
}

QTextOption wrapping(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out in lines of the given width; returns the height it takes.
qreal layOut(QTextLayout &layout, qreal width)
{
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

PlayScaledText::PlayScaledText(int referenceChars, QWidget *parent)
    : QLabel(parent), m_referenceChars(referenceChars)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PlayScaledText::sizeHint() const
{
    return {200, 40};
}

QSize PlayScaledText::minimumSizeHint() const
{
    return {40, 16};
}

QFont PlayScaledText::fittedFont() const
{
    const QRect area = contentsRect();
    if (m_fittedFor == area.size() && m_fittedText == text() && m_fittedBase == font())
        return m_fitted;
    // The sizes found are kept for the texts shown, by size and font: going back to a
    // question, or opening the window again on the same game, fits nothing again.
    const QString key = QStringLiteral("%1x%2 %3 %4 %5\n")
                            .arg(area.width())
                            .arg(area.height())
                            .arg(m_referenceChars)
                            .arg(int(alignment()))
                            .arg(font().key()) +
                        text();
    QHash<QString, int> &sizes = fittedSizes();
    if (const auto found = sizes.constFind(key); found != sizes.cend()) {
        QFont font = this->font();
        font.setPixelSize(*found);
        return remember(font);
    }
    // Measured at one size: the size at which the reference line fills the width, and the
    // largest up to that at which the wrapped text fits the height, with the area scaled
    // instead of the font.
    QFont measured = this->font();
    measured.setPixelSize(kMeasurePixels);
    const int measuredAt = kMeasurePixels;
    const qreal perPixel = QFontMetricsF(measured).averageCharWidth() / measuredAt;
    const int widest =
        qMax(kSmallestPixels, int(area.width() / (qMax(1, m_referenceChars) * perPixel)));
    // One layout at the measuring size, shaped once and broken into lines at each width
    // tried.
    QTextLayout measuring(text(), measured);
    measuring.setTextOption(wrapping(alignment()));
    const auto fitsAt = [&](QTextLayout &layout, int pixels, int layoutPixels) {
        const qreal scale = qreal(layoutPixels) / pixels;
        return layOut(layout, area.width() * scale) <= area.height() * scale;
    };
    int low = kSmallestPixels, high = qMin(widest, qMax(kSmallestPixels, area.height()));
    while (!text().isEmpty() && low < high) {
        const int mid = (low + high + 1) / 2;
        if (fitsAt(measuring, mid, measuredAt))
            low = mid;
        else
            high = mid - 1;
    }
    if (text().isEmpty())
        low = high;
    // Hinting rounds the real size's widths a little apart from the scaled ones: checked
    // at the size found, a step smaller where it overflows.
    QFont font = measured;
    font.setPixelSize(low);
    while (!text().isEmpty() && low > kSmallestPixels) {
        QTextLayout real(text(), font);
        real.setTextOption(wrapping(alignment()));
        if (fitsAt(real, low, low))
            break;
        --low;
        font.setPixelSize(low);
    }
    if (sizes.size() >= kKeptSizes)
        sizes.clear();
    sizes.insert(key, low);
    return remember(font);
}

QFont PlayScaledText::remember(const QFont &fitted) const
{
    m_fitted = fitted;
    m_fittedFor = contentsRect().size();
    m_fittedText = text();
    m_fittedBase = font();
    return fitted;
}

void PlayScaledText::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::LayoutDirectionChange)
        m_drawn = QPixmap();
}

void PlayScaledText::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    const QRect area = contentsRect();
    const QFont font = fittedFont();
    const qreal ratio = devicePixelRatioF();
    const auto layOutAt = [&](QTextLayout &layout) {
        QTextOption option = wrapping(alignment());
        option.setTextDirection(layoutDirection());
        layout.setTextOption(option);
        const qreal height = layOut(layout, area.width());
        if (alignment() & Qt::AlignVCenter)
            return qMax<qreal>(0, (area.height() - height) / 2);
        if (alignment() & Qt::AlignBottom)
            return qMax<qreal>(0, area.height() - height);
        return qreal(0);
    };
    QPainter painter(this);
    if (font.pixelSize() * ratio <= kCachedGlyphPixels) {
        // Glyphs Qt keeps: drawn straight away, as a label draws.
        QTextLayout layout(text(), font);
        const qreal top = layOutAt(layout);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF(area.left(), area.top() + top));
        return;
    }
    // Outlines: filled once for each text and size, then copied.
    const qint64 key = qint64(std::lround(ratio * 100)) << 32 | alignment();
    if (m_drawn.isNull() || m_drawnText != text() || m_drawnFor != area.size() ||
        m_drawnKey != key) {
        QTextLayout layout(text(), font);
        const qreal top = layOutAt(layout);
        m_drawn = QPixmap((QSizeF(area.size()) * ratio).toSize());
        m_drawn.setDevicePixelRatio(ratio);
        m_drawn.fill(palette().color(backgroundRole()));
        QPainter onto(&m_drawn);
        onto.setPen(palette().color(foregroundRole()));
        layout.draw(&onto, QPointF(0, top));
        m_drawnText = text();
        m_drawnFor = area.size();
        m_drawnKey = key;
    }
    painter.drawPixmap(area.topLeft(), m_drawn);
}

} // namespace quillory
