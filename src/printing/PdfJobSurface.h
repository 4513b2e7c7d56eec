// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/PrintSurface.h"

#include <QString>
#include <functional>
#include <memory>

namespace quillory {

// The surface of a job whose pages go to a PDF file. Game Cards go into the file directly
// when the job begins with them (GameCardPdf); anything else is drawn on a painter surface
// made at the first call, so a job of cards never starts Qt's drawing. A job is one or
// the other.
class PdfJobSurface final : public PrintSurface
{
public:
    struct Job
    {
        double width = 0; // the paper, in points
        double height = 0;
        QString title;
        QString creator;
        // Makes the surface that draws anything but cards.
        std::function<std::unique_ptr<PrintSurface>()> painter;
        // Told, when a job that drew nothing with the painter ends, of the cards it took
        // (nullptr: it took none either).
        std::function<void(GameCardPdf *cards)> undrawnEnd;
    };

    explicit PdfJobSurface(Job job);
    ~PdfJobSurface() override;

    void setFont(const QString &family) override { painter().setFont(family); }
    void setTextSize(double points) override { painter().setTextSize(points); }
    void setBold(bool on) override { painter().setBold(on); }
    void setColour(const QColor &colour) override { painter().setColour(colour); }
    void setPen(const Pen &pen) override { painter().setPen(pen); }
    void drawText(const QString &text, int x, int y, int wrapWidth) override
    {
        painter().drawText(text, x, y, wrapWidth);
    }
    void drawRect(int x, int y, int width, int height) override
    {
        painter().drawRect(x, y, width, height);
    }
    void nextPage() override { painter().nextPage(); }
    void printTextBlock(TextBlockPrinter &block, int x, int y, int height) override
    {
        painter().printTextBlock(block, x, y, height);
    }
    double textWidth(const QString &text) override { return painter().textWidth(text); }
    void drawCopies(int copies, const std::function<void()> &drawPage) override
    {
        painter().drawCopies(copies, drawPage);
    }
    GameCardPdf *gameCardPdf() override;

private:
    PrintSurface &painter();

    Job m_job;
    std::unique_ptr<PrintSurface> m_painter;
    std::unique_ptr<GameCardPdf> m_cards;
};

} // namespace quillory
