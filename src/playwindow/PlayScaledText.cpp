// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/PlayScaledText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace quillory {

namespace {

constexpr int kSmallestPixels = 8;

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
    QFont font = this->font();
    // The size at which the reference line fills the width, measured once at 100 pixels.
    font.setPixelSize(100);
    const qreal perPixel = QFontMetricsF(font).averageCharWidth() / 100.0;
    const int widest =
        qMax(kSmallestPixels, int(area.width() / (qMax(1, m_referenceChars) * perPixel)));
    // The largest size up to that at which the wrapped text fits the height.
    int low = kSmallestPixels, high = qMin(widest, qMax(kSmallestPixels, area.height()));
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        font.setPixelSize(mid);
        QTextLayout layout(text(), font);
        layout.setTextOption(wrapping(alignment()));
        if (layOut(layout, area.width()) <= area.height())
            low = mid;
        else
            high = mid - 1;
    }
    font.setPixelSize(low);
    m_fitted = font;
    m_fittedFor = area.size();
    m_fittedText = text();
    m_fittedBase = this->font();
    return font;
}

void PlayScaledText::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    QTextLayout layout(text(), fittedFont());
    layout.setTextOption(wrapping(alignment()));
    const qreal height = layOut(layout, area.width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    layout.draw(&painter, QPointF(area.left(), qMax<qreal>(area.top(), top)));
}

} // namespace quillory
