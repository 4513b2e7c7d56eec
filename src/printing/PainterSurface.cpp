// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/PainterSurface.h"

#include "printcore/PaperChoice.h"
#include "printing/SharedShaping.h"
#include "printing/TextBlockPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace quillory {

namespace {
// The pen until a page sets another. Just off 1.0, as a precaution: a pen of exactly 1.0
// has been reported to come out of Qt's PDF writer as filled outlines, far larger and
// slower; 1.01 looks the same.
constexpr Pen kDefaultPen{1.01, LineJoin::Miter, LineCap::Square};

Qt::PenJoinStyle qtJoin(LineJoin join)
{
    switch (join) {
    case LineJoin::Round:
        return Qt::RoundJoin;
    case LineJoin::Bevel:
        return Qt::BevelJoin;
    case LineJoin::Miter:
        break;
    }
    return Qt::MiterJoin;
}

Qt::PenCapStyle qtCap(LineCap cap)
{
    switch (cap) {
    case LineCap::Round:
        return Qt::RoundCap;
    case LineCap::Square:
        return Qt::SquareCap;
    case LineCap::Butt:
        break;
    }
    return Qt::FlatCap;
}
} // namespace

PainterSurface::PainterSurface(QPagedPaintDevice *device)
    : m_device(device), m_font(defaultFontFamily()), m_pen(kDefaultPen)
{
    m_font.setPointSizeF(12);
    applyFont();
}

PainterSurface::PainterSurface(std::unique_ptr<QPagedPaintDevice> device)
    : PainterSurface(device.get())
{
    m_owned = std::move(device);
}

PainterSurface::~PainterSurface()
{
    end();
}

void PainterSurface::end()
{
    if (m_ended)
        return;
    m_ended = true;
    bool ok = !m_failed;
    if (m_begun && m_painter.isActive()) {
        flush();
        ok = m_painter.end() && ok;
    }
    if (m_onEnd)
        m_onEnd(m_begun, ok);
}

bool PainterSurface::begin()
{
    if (m_begun)
        return m_painter.isActive();
    if (m_ended)
        return false;
    m_begun = true;
    if (!m_painter.begin(m_device)) {
        m_failed = true;
        return false;
    }
    m_painter.setBrush(Qt::NoBrush);
    applyFit();
    applyFont();
    applyPen();
    return true;
}

void PainterSurface::resetDrawingState()
{
    flush();
    m_font = QFont(defaultFontFamily());
    m_font.setPointSizeF(12);
    applyFont();
    m_colour = Qt::black;
    m_pen = kDefaultPen;
    applyPen();
}

void PainterSurface::applyFit()
{
    const QPageLayout layout = m_device->pageLayout();
    QPageLayout inPoints = layout;
    inPoints.setUnits(QPageLayout::Point);
    const QRectF paper = layout.fullRectPoints();
    const PageFit fit = fitToPaper(paper.size(), paper.marginsRemoved(inPoints.minimumMargins()));
    if (!fit.scaled())
        return;
    m_painter.translate(fit.offset);
    m_painter.scale(fit.scale, fit.scale);
}

void PainterSurface::applyFont()
{
    m_metrics.reset();
    m_cache = &m_caches[m_font.key()];
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void PainterSurface::applyPen()
{
    if (!m_painter.isActive())
        return;
    m_painter.setPen(
        QPen(m_colour, m_pen.width, Qt::SolidLine, qtCap(m_pen.cap), qtJoin(m_pen.join)));
}

void PainterSurface::setFont(const QString &family)
{
    m_font.setFamily(family);
    applyFont();
}

void PainterSurface::setTextSize(double points)
{
    if (points > 0)
        m_font.setPointSizeF(points);
    applyFont();
}

void PainterSurface::setBold(bool on)
{
    m_font.setBold(on);
    applyFont();
}

void PainterSurface::setColour(const QColor &colour)
{
    flush();
    m_colour = colour;
    applyPen();
}

void PainterSurface::setPen(const Pen &pen)
{
    if (pen == m_pen)
        return;
    flush(); // boxes waiting go out in the pen they were drawn with
    m_pen = pen;
    applyPen();
}

void PainterSurface::drawText(const QString &text, int x, int y, int wrapWidth)
{
    if (!begin())
        return;
    // Most texts fit on one line, or are a single word that is drawn whole anyway.
    const bool oneLine = wrapWidth <= 0 || !text.contains(u' ') || advance(text) <= wrapWidth;
    if (oneLine) {
        drawLine(text, QPointF(x, y));
        return;
    }
    // Break between words only: a word wider than the width overflows it, whole.
    flush();
    QTextLayout layout(text, m_font, m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    if (layout.lineCount() == 0)
        return;
    // Each line goes on paper as a one-line text would, from the first line's baseline.
    // Right-to-left lines stand flush right under the widest, which starts at x.
    const bool rtl = text.isRightToLeft();
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = qMax(widest, layout.lineAt(i).naturalTextWidth());
    const qreal firstBaseline = layout.lineAt(0).ascent();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        if (part.isEmpty())
            continue;
        const qreal shift = rtl ? widest - line.naturalTextWidth() : 0;
        drawLine(part, QPointF(x + shift, y + line.y() + line.ascent() - firstBaseline));
    }
}

void PainterSurface::drawLine(const QString &text, const QPointF &at)
{
    auto it = m_cache->shaped.constFind(text);
    if (it == m_cache->shaped.constEnd()) {
        if (m_cache->shaped.size() >= 4096)
            m_cache->shaped.clear();
        it = m_cache->shaped.insert(text, shapeForPrint(text, m_font, m_device));
        for (char32_t c : it->missing.toUcs4()) {
            const QString character = QString::fromUcs4(&c, 1);
            if (!m_missing.contains(character))
                m_missing += character;
        }
    }
    if (!m_boxes.isEmpty())
        flush();
    for (qsizetype r = 0; r < it->runs.size(); ++r) {
        const QGlyphRun &run = it->runs[r];
        if (run.rawFont() != m_runFont || run.flags() != m_runFlags) {
            flush();
            m_runFont = run.rawFont();
            m_runFlags = run.flags();
        }
        FaceGlyphs *face = logGlyphs(run, it->glyphTexts.value(r));
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QStringList &texts = it->glyphTexts[r];
        const QString &runText = it->runTexts[r];
        const bool marked = face && m_spacesDrawn && !runText.isEmpty();
        // A run to be read whole (a syllable whose vowel sign is drawn first, a letter
        // with its marks) goes out as a text of its own, for the PDF finisher to find by
        // its glyphs and mark with the text it reads as.
        if (marked)
            flush();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (!m_spacesDrawn && texts.value(i) == u" ")
                continue;
            m_runGlyphs.append(glyphs[i]);
            // The same sums the painter would make from the text's own position.
            m_runPositions.append(at + positions[i]);
        }
        if (marked) {
            QList<quint32> numbers;
            for (quint32 glyph : glyphs)
                numbers.append(face->numbers.value(glyph));
            face->reordered.insert(numbers, runText);
            face->readAs.insert(numbers, it->readTexts.value(r));
            flush();
        }
    }
}

PainterSurface::FaceGlyphs *PainterSurface::logGlyphs(const QGlyphRun &run,
                                                      const QStringList &texts)
{
    const QRawFont font = run.rawFont();
    if (!font.isValid() || font.pixelSize() <= 0)
        return nullptr;
    const QString family = font.familyName();
    const QString style = font.styleName();
    FaceGlyphs *face = nullptr;
    for (FaceGlyphs &f : m_glyphLog) {
        if (f.family == family && f.style == style) {
            face = &f;
            break;
        }
    }
    if (!face) {
        m_glyphLog.append(FaceGlyphs{family, style, {}, {}, {}, {}, {}});
        face = &m_glyphLog.last();
    }
    const QList<quint32> glyphs = run.glyphIndexes();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // The writer numbers the missing glyph 0 in every font, before any other.
        if (glyphs[i] == 0)
            continue;
        if (face->numbers.contains(glyphs[i]))
            continue;
        face->glyphs.append(glyphs[i]);
        face->texts.append(texts.value(i));
        face->numbers.insert(glyphs[i], quint32(face->glyphs.size()));
    }
    return face;
}

void PainterSurface::flush()
{
    if (!m_boxes.isEmpty()) {
        m_painter.drawRects(m_boxes.constData(), int(m_boxes.size()));
        m_boxes.clear();
    }
    if (!m_runGlyphs.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(m_runFont);
        run.setFlags(m_runFlags);
        run.setGlyphIndexes(m_runGlyphs);
        run.setPositions(m_runPositions);
        m_painter.drawGlyphRun(QPointF(0, 0), run);
        m_runGlyphs.clear();
        m_runPositions.clear();
    }
}

qreal PainterSurface::advance(const QString &text)
{
    if (const auto it = m_cache->advances.constFind(text); it != m_cache->advances.constEnd())
        return *it;
    // Another job of the same run may have measured it.
    SharedShaping::Texts *shared = SharedShaping::textsOf(m_font, m_device);
    const auto known =
        shared ? shared->advances.constFind(text) : QHash<QString, qreal>::const_iterator();
    qreal width = 0;
    if (shared && known != shared->advances.constEnd()) {
        width = *known;
    } else {
        if (!m_metrics)
            m_metrics.emplace(m_font, m_device);
        width = m_metrics->horizontalAdvance(text);
        if (shared)
            shared->advances.insert(text, width);
    }
    if (m_cache->advances.size() < 4096)
        m_cache->advances.insert(text, width);
    return width;
}

double PainterSurface::textWidth(const QString &text)
{
    return advance(text);
}

void PainterSurface::drawCopies(int copies, const std::function<void()> &drawPage)
{
    if (!m_repeat || copies <= 1) {
        PrintSurface::drawCopies(copies, drawPage);
        return;
    }
    drawPage();
    m_repeat(m_page, copies);
}

void PainterSurface::drawRect(int x, int y, int width, int height)
{
    if (!begin())
        return;
    if (!m_runGlyphs.isEmpty())
        flush();
    m_boxes.append(QRectF(x, y, width, height));
}

void PainterSurface::printTextBlock(TextBlockPrinter &block, int x, int y, int height)
{
    if (!begin())
        return;
    flush();
    block.setFont(m_font);
    const TextBlockPrinter::Block b = block.take(height);
    if (b.bottom <= b.top)
        return;
    // Only the block's own lines: clipping the rest away would still leave their text in
    // a PDF, where search and copy would find it.
    QTextDocument &doc = block.document();
    for (QTextBlock tb = doc.begin(); tb.isValid(); tb = tb.next()) {
        const QTextLayout *layout = tb.layout();
        const QPointF origin = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Lines may overlap by a fraction: a line is the block's when it lies wholly
            // inside it.
            const qreal top = origin.y() + line.rect().top();
            if (top >= b.top - 0.01 && top + line.rect().height() <= b.bottom + 0.01) {
                const QList<QGlyphRun> runs = line.glyphRuns();
                for (const QGlyphRun &run : runs)
                    logGlyphs(run, {});
                const QPointF at(x + origin.x(), y - b.top + origin.y());
                if (m_spacesDrawn) {
                    line.draw(&m_painter, at);
                    continue;
                }
                // The words' glyphs alone, as drawLine leaves the spaces out.
                for (QGlyphRun run : runs) {
                    const quint32 space =
                        run.rawFont().glyphIndexesForString(QStringLiteral(" ")).value(0);
                    QList<quint32> glyphs;
                    QList<QPointF> positions;
                    for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
                        if (run.glyphIndexes()[i] != space) {
                            glyphs.append(run.glyphIndexes()[i]);
                            positions.append(run.positions()[i]);
                        }
                    }
                    run.setGlyphIndexes(glyphs);
                    run.setPositions(positions);
                    if (!glyphs.isEmpty())
                        m_painter.drawGlyphRun(at, run);
                }
            }
        }
    }
}

void PainterSurface::nextPage()
{
    if (!begin())
        return;
    flush();
    if (!m_device->newPage())
        m_failed = true;
    ++m_page;
}

} // namespace quillory
