// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/drawing/ProgressPrintDialog.h"

#include "cli/CliTexts.h"
#include "printing/PrintSurface.h"

namespace quillory {

namespace {

// Passes every call on and counts the pages begun.
class CountingSurface final : public PrintSurface
{
public:
    CountingSurface(PrintSurface &inner, std::function<void(int)> onPage)
        : m_inner(&inner), m_onPage(std::move(onPage))
    {
    }
    CountingSurface(std::unique_ptr<PrintSurface> inner, std::function<void(int)> onPage)
        : m_owned(std::move(inner)), m_inner(m_owned.get()), m_onPage(std::move(onPage))
    {
    }

    void setFont(const QString &family) override { m_inner->setFont(family); }
    void setTextSize(double points) override { m_inner->setTextSize(points); }
    void setBold(bool on) override { m_inner->setBold(on); }
    void setColour(const QColor &colour) override { m_inner->setColour(colour); }
    void setPen(const Pen &pen) override { m_inner->setPen(pen); }
    void drawText(const QString &text, int x, int y, int wrapWidth) override
    {
        m_inner->drawText(text, x, y, wrapWidth);
    }
    void drawRect(int x, int y, int width, int height) override
    {
        m_inner->drawRect(x, y, width, height);
    }
    void nextPage() override
    {
        m_inner->nextPage();
        m_onPage(++m_page);
    }
    void printTextBlock(TextBlockPrinter &block, int x, int y, int height) override
    {
        m_inner->printTextBlock(block, x, y, height);
    }
    double textWidth(const QString &text) override { return m_inner->textWidth(text); }
    // Cards written whole go too fast to need a count.
    GameCardPdf *gameCardPdf() override { return m_inner->gameCardPdf(); }
    void drawCopies(int copies, const std::function<void()> &drawPage) override
    {
        // The inner surface may repeat the page rather than draw it again; the pages it
        // begins on the way still count.
        m_inner->drawCopies(copies, drawPage);
        if (copies > 0) {
            m_page += copies - 1;
            m_onPage(m_page);
        }
    }

private:
    std::unique_ptr<PrintSurface> m_owned;
    PrintSurface *m_inner;
    std::function<void(int)> m_onPage;
    int m_page = 1;
};

} // namespace

std::unique_ptr<PrintSurface> ProgressPrintDialog::open()
{
    std::unique_ptr<PrintSurface> inner = m_inner.open();
    if (!inner)
        return nullptr;
    return std::make_unique<CountingSurface>(std::move(inner),
                                             [this](int page) { showPage(page); });
}

void ProgressPrintDialog::print(const std::function<void(PrintSurface &)> &drawJob)
{
    // The inner dialog runs the job, and may run it twice.
    m_inner.print([&](PrintSurface &inner) {
        CountingSurface counting(inner, [this](int page) { showPage(page); });
        drawJob(counting);
    });
}

void ProgressPrintDialog::showPage(int page)
{
    //: Progress on the terminal: what is drawn (Game Cards), the page, and of how many.
    m_progress.show(CliTexts::tr("%1: page %2 of %3").arg(m_what).arg(page).arg(m_pages));
}

} // namespace quillory
