// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/Pen.h"

#include <QColor>
#include <QString>
#include <functional>

namespace quillory {

class GameCardPdf;
class TextBlockPrinter;

// The pages of one print job. Units are points, the origin is the page's top-left
// corner, y grows downward, and a text's y is the baseline of its first line.
// The job ends, and its pages go out, when the surface is destroyed.
class PrintSurface
{
public:
    virtual ~PrintSurface() = default;

    virtual void setFont(const QString &family) = 0;
    virtual void setTextSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setColour(const QColor &colour) = 0;
    // The pen of the outlines drawn from now on.
    virtual void setPen(const Pen &pen) = 0;
    // wrapWidth 0: one line however long; above 0: wrapped between words, a single
    // word wider than the width drawn whole.
    virtual void drawText(const QString &text, int x, int y, int wrapWidth) = 0;
    // The outline only, top-left corner at (x, y).
    virtual void drawRect(int x, int y, int width, int height) = 0;
    // Ends the current page and starts a blank one.
    virtual void nextPage() = 0;
    // Draws the next block of a text that fits into the block's width and this height,
    // top-left at (x, y), in the current font and colour.
    virtual void printTextBlock(TextBlockPrinter &block, int x, int y, int height) = 0;

    // The width of a one-line text in the current font and size, in points; 0 when this
    // surface cannot tell, and the text is then drawn as it is.
    virtual double textWidth(const QString &text)
    {
        Q_UNUSED(text);
        return 0;
    }

    // A job that ends in a PDF file of its own may take Game Card pages whole, written
    // straight into the file rather than drawn (see GameCardPdf); nullptr: draw them.
    // Only a job that has drawn nothing yet can give one.
    virtual GameCardPdf *gameCardPdf() { return nullptr; }

    // Draws `copies` identical pages, with page breaks between them only. A surface that
    // can repeat a page (a PDF, say) draws it once and repeats it; any other draws it
    // every time, so a printer still receives every copy.
    virtual void drawCopies(int copies, const std::function<void()> &drawPage)
    {
        for (int c = 1; c <= copies; ++c) {
            drawPage();
            if (c < copies)
                nextPage();
        }
    }
};

} // namespace quillory
