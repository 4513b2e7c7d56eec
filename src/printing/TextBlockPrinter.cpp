// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/TextBlockPrinter.h"

#include "printing/TextShaping.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace quillory {

namespace {
// The points of the document layout follow from this dots-per-meter value, so every surface
// measures the text at the same 72 dots per inch.
constexpr int kDotsPerMeterAt72Dpi = 2835; // 72 / 0.0254
} // namespace

TextBlockPrinter::TextBlockPrinter(const QTextDocument &text, int width)
    : m_doc(text.clone()), m_device(1, 1, QImage::Format_RGB32), m_width(width)
{
    m_doc->setParent(nullptr);
    m_device.setDotsPerMeterX(kDotsPerMeterAt72Dpi);
    m_device.setDotsPerMeterY(kDotsPerMeterAt72Dpi);
    // The layout measures against the 72-dpi image, so line tops and bottoms come out in points,
    // not in the resolution of any screen or printer.
    m_doc->documentLayout()->setPaintDevice(&m_device);
    // With no margin, the first line's top is 0 and the whole width holds text.
    m_doc->setDocumentMargin(0);
    m_doc->setTextWidth(width);
}

TextBlockPrinter::~TextBlockPrinter() = default;

void TextBlockPrinter::setFont(const QFont &font)
{
    // Nothing changes if the text is already laid out in this font.
    if (m_laidOut && m_doc->defaultFont() == font)
        return;
    // Carry on after the lines already printed, found again by their place in the text.
    const bool done = m_laidOut && m_next >= m_lines.size();
    const int resumeAt = m_laidOut && !done ? m_lines[m_next].start : 0;
    m_doc->setDefaultFont(font);
    // Letters with marks the font lacks go in a font that has both (see markFonts).
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange &range : markFonts(block.text(), font)) {
            QTextCursor cursor(m_doc.get());
            cursor.setPosition(block.position() + range.start);
            cursor.setPosition(block.position() + range.start + range.length,
                               QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(range.format);
        }
    }
    // The new font and the marks' fonts change the line breaks, so the lines are measured again.
    layOut();
    m_next = 0;
    if (done) {
        m_next = m_lines.size();
        return;
    }
    // Lines that end at or before resumeAt are skipped. A line that straddles it stops the loop
    // and is printed again. For example, an unprinted line that started at 40 now falls into a
    // line spanning 35..70, so printing resumes at 35.
    while (m_next < m_lines.size() && m_lines[m_next].start < resumeAt &&
           m_lines[m_next].end <= resumeAt)
        ++m_next;
}

void TextBlockPrinter::layOut()
{
    m_laidOut = true;
    m_lines.clear();
    // An empty text gets no lines, so hasTextLeft is false and take returns an empty Block.
    if (m_doc->isEmpty())
        return;
    QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
        // A line's rect is relative to its block, so the block's top turns it into a place in the
        // document.
        const QRectF box = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const QRectF r = line.rect();
            m_lines.append({box.top() + r.top(), box.top() + r.bottom(),
                            block.position() + line.textStart(),
                            block.position() + line.textStart() + line.textLength()});
        }
    }
}

bool TextBlockPrinter::hasTextLeft() const
{
    // Before any layout, the answer comes from the document without laying it out.
    if (!m_laidOut)
        return !m_doc->isEmpty();
    return m_next < m_lines.size();
}

TextBlockPrinter::Block TextBlockPrinter::take(int height)
{
    if (!m_laidOut)
        layOut();
    Block block;
    if (m_next >= m_lines.size())
        return block;
    const qsizetype first = m_next;
    block.top = m_lines[first].top;
    qsizetype last = first;
    // Lines are added while the next line's bottom, measured from the first line's top, fits. For
    // example, with a height of 30 and bottoms 12, 24 and 36, two lines are taken.
    while (last + 1 < m_lines.size() && m_lines[last + 1].bottom - block.top <= height)
        ++last;
    block.bottom = m_lines[last].bottom;
    QTextCursor cursor(m_doc.get());
    cursor.setPosition(m_lines[first].start);
    cursor.setPosition(m_lines[last].end, QTextCursor::KeepAnchor);
    block.text = cursor.selection().toPlainText();
    m_next = last + 1;
    return block;
}

} // namespace quillory
