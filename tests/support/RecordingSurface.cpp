// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "RecordingSurface.h"

#include "printing/PainterSurface.h"
#include "printing/TextBlockPrinter.h"
#include "printing/TextWidth.h"

#include <QFont>

namespace quillory {

namespace {
// A page below 0 keeps calls from every page.
QList<RecordedCall> ofKind(const QList<RecordedCall> &calls, RecordedCall::Kind kind, int page)
{
    QList<RecordedCall> out;
    for (const RecordedCall &c : calls) {
        if (c.kind == kind && (page < 0 || c.page == page))
            out.append(c);
    }
    return out;
}
} // namespace

int Recording::pageCount() const
{
    // One page exists before any next-page call, so two NextPage calls mean 3 pages.
    return 1 + int(ofKind(calls, RecordedCall::Kind::NextPage, -1).size());
}

QList<RecordedCall> Recording::texts(int page) const
{
    return ofKind(calls, RecordedCall::Kind::DrawText, page);
}

QList<RecordedCall> Recording::rects(int page) const
{
    return ofKind(calls, RecordedCall::Kind::DrawRect, page);
}

// Each call carries a copy of the drawing state; the setters change that state before recording,
// so their calls show the state after them.
RecordedCall &RecordingSurface::record(RecordedCall::Kind kind)
{
    RecordedCall call;
    call.kind = kind;
    call.page = m_page;
    call.font = m_font;
    call.size = m_size;
    call.bold = m_bold;
    call.colour = m_colour;
    call.pen = m_pen;
    m_rec.calls.append(call);
    // The reference lets callers fill in the fields of their kind; it holds only until the next
    // call is appended.
    return m_rec.calls.last();
}

void RecordingSurface::setFont(const QString &family)
{
    m_font = family;
    record(RecordedCall::Kind::SetFont).text = family;
}

void RecordingSurface::setTextSize(double points)
{
    m_size = points;
    record(RecordedCall::Kind::SetTextSize);
}

void RecordingSurface::setBold(bool on)
{
    m_bold = on;
    record(RecordedCall::Kind::SetBold);
}

void RecordingSurface::setColour(const QColor &colour)
{
    m_colour = colour;
    record(RecordedCall::Kind::SetColour);
}

void RecordingSurface::setPen(const Pen &pen)
{
    m_pen = pen;
    record(RecordedCall::Kind::SetPen);
}

void RecordingSurface::drawText(const QString &text, int x, int y, int wrapWidth)
{
    // The text and position are kept exactly as given, so tests can compare integer positions.
    RecordedCall &c = record(RecordedCall::Kind::DrawText);
    c.text = text;
    c.x = x;
    c.y = y;
    c.width = wrapWidth;
}

void RecordingSurface::drawRect(int x, int y, int width, int height)
{
    RecordedCall &c = record(RecordedCall::Kind::DrawRect);
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
}

void RecordingSurface::printTextBlock(TextBlockPrinter &block, int x, int y, int height)
{
    // Cut the block as a printer would, in the current font.
    QFont font(m_font);
    font.setPointSizeF(m_size);
    font.setBold(m_bold);
    block.setFont(font);
    RecordedCall &c = record(RecordedCall::Kind::TextBlock);
    // take() hands over the lines that fit in height, and those lines are what the call records.
    c.text = block.take(height).text;
    c.x = x;
    c.y = y;
    // The block's own width is recorded, not one passed by the caller.
    c.width = block.width();
    c.height = height;
}

double RecordingSurface::textWidth(const QString &text)
{
    // The painter's default font when none is set.
    QFont font(m_font.isEmpty() ? PainterSurface::defaultFontFamily() : m_font);
    font.setPointSizeF(m_size);
    font.setBold(m_bold);
    return textWidthInPoints(font, text);
}

void RecordingSurface::nextPage()
{
    // Recorded before the page counter moves, so the NextPage call belongs to the page it ends and
    // later calls to the new page.
    record(RecordedCall::Kind::NextPage);
    ++m_page;
}

} // namespace quillory
