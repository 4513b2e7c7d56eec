// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/PdfFinisher.h"
#include "printing/PrintSurface.h"
#include "printing/TextShaping.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QPagedPaintDevice;

namespace quillory {

// Draws a print job with a QPainter on a printer or a PDF writer, one unit being one
// point from the page's top-left corner. The device must be set to 72 dots per inch and
// to the full page (no margins) before the surface is made: a painter scaled down from a
// printer's own resolution writes PDF text that readers cannot search.
//
// The painter begins at the first drawing call, so a job that draws nothing leaves
// nothing behind: no blank page, no file. On paper smaller than the pages' design every
// page is drawn scaled down to the paper's printable area (fitToPaper).
class PainterSurface final : public PrintSurface
{
public:
    explicit PainterSurface(QPagedPaintDevice *device);
    // The surface keeps the device (a QPrinter, say) for the life of the job.
    explicit PainterSurface(std::unique_ptr<QPagedPaintDevice> device);
    ~PainterSurface() override;

    // Called once when the job ends, with false when the device could not be painted on.
    void setOnEnd(std::function<void(bool drew, bool ok)> onEnd) { m_onEnd = std::move(onEnd); }
    // Lets identical copies be drawn once: told the page (from 0) and how many pages it
    // stands for. Without it every copy is drawn, as a printer needs.
    void setPageRepeater(std::function<void(int page, int copies)> repeat)
    {
        m_repeat = std::move(repeat);
    }
    // Leaves the spaces between words out of the page, for a PDF that is not finished
    // (one handed to a print queue): Qt's writer maps the space glyph back to a tab, while
    // every reader puts a space where a word's gap is.
    void setSpacesDrawn(bool drawn) { m_spacesDrawn = drawn; }

    void setFont(const QString &family) override;
    void setTextSize(double points) override;
    void setBold(bool on) override;
    void setColour(const QColor &colour) override;
    void setPen(const Pen &pen) override;
    void drawText(const QString &text, int x, int y, int wrapWidth) override;
    void drawRect(int x, int y, int width, int height) override;
    void nextPage() override;
    void printTextBlock(TextBlockPrinter &block, int x, int y, int height) override;
    double textWidth(const QString &text) override;
    void drawCopies(int copies, const std::function<void()> &drawPage) override;

    // Ends the job now; later calls draw nothing.
    void end();
    // Back to the font, size, colour and pen a new surface draws in, for the pages of
    // another job drawn on the same device.
    void resetDrawingState();

    // The surface's font when no other is set.
    static QString defaultFontFamily() { return QStringLiteral("Helvetica"); }

    // The glyphs of one font face, in the order the job first drew them, and the
    // characters each stands for (empty where the surface cannot tell): what a PDF's
    // text mapping of that face should say.
    struct FaceGlyphs
    {
        QString family;
        QString style;
        QList<quint32> glyphs;
        QStringList texts;
        QHash<quint32, quint32> numbers; // each glyph's place in `glyphs`, from 1
        // Rows of glyphs drawn on their own because they are drawn in another order than
        // their text's, by those numbers, and the text each row reads as.
        QHash<QList<quint32>, QString> reordered;
        // What each glyph of such a row reads as on its own, in the order drawn.
        QHash<QList<quint32>, QStringList> readAs;
    };
    const QList<FaceGlyphs> &glyphLog() const { return m_glyphLog; }
    // The texts of the log alone, face by face: what the PDF finisher takes.
    QList<FontText> glyphTexts() const
    {
        QList<FontText> texts;
        for (const FaceGlyphs &face : m_glyphLog)
            texts.append(FontText{face.texts, face.reordered, face.readAs});
        return texts;
    }
    // The characters drawn texts had that came out blank, each once.
    QString missingCharacters() const { return m_missing; }

private:
    bool begin();
    void applyFit();
    void applyFont();
    void applyPen();
    qreal advance(const QString &text);
    FaceGlyphs *logGlyphs(const QGlyphRun &run, const QStringList &texts);
    void drawLine(const QString &text, const QPointF &at);
    void flush();

    std::unique_ptr<QPagedPaintDevice> m_owned;
    QPagedPaintDevice *m_device;
    QPainter m_painter;
    QFont m_font;
    QColor m_colour = Qt::black;
    Pen m_pen;
    std::optional<QFontMetricsF> m_metrics;
    // What a font has measured and shaped, by text: a job of cards draws a few dozen
    // strings thousands of times, and copies repeat their texts.
    struct FontCache
    {
        QHash<QString, qreal> advances;
        // Glyphs placed from the text's baseline at its left end.
        QHash<QString, PrintedLine> shaped;
    };
    std::map<QString, FontCache> m_caches; // by font key; the map keeps each one in place
    FontCache *m_cache = nullptr;          // the current font's
    // Drawing waiting to go out in one call: boxes in a row, or glyphs in a row in one
    // font. A page of cards is then a few strokes and text runs instead of hundreds,
    // each glyph at the same place and the page's order kept.
    QList<QRectF> m_boxes;
    QRawFont m_runFont;
    QGlyphRun::GlyphRunFlags m_runFlags;
    QList<quint32> m_runGlyphs;
    QList<QPointF> m_runPositions;
    QList<FaceGlyphs> m_glyphLog;
    QString m_missing;
    std::function<void(bool, bool)> m_onEnd;
    std::function<void(int, int)> m_repeat;
    int m_page = 0;
    bool m_spacesDrawn = true;
    bool m_begun = false;
    bool m_failed = false;
    bool m_ended = false;
};

} // namespace quillory
