// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/PrintProgress.h"

#include "printing/PrintSurface.h"

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quillory {

namespace {

constexpr qint64 kQuietMs = 1000;  // a job this short shows nothing
constexpr qint64 kRefreshMs = 100; // at most ten updates a second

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

namespace {

// Progress is shown on a terminal only; where that cannot be told, never.
bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(fileno(stderr)) != 0;
#else
    return false;
#endif
}

} // namespace

PrintProgress::PrintProgress() : m_terminal(stderrIsTerminal())
{
    m_clock.start();
}

PrintProgress::~PrintProgress()
{
    done();
}

void PrintProgress::show(const QString &text)
{
    if (!m_terminal)
        return;
    const qint64 now = m_clock.elapsed();
    if (now < kQuietMs || (m_lastShown >= 0 && now - m_lastShown < kRefreshMs))
        return;
    m_lastShown = now;
    const QByteArray line = (QStringLiteral("quillory: ") + text).toLocal8Bit();
    // Blanks over what a longer line before left.
    std::fprintf(stderr, "\r%s%*s", line.constData(), std::max(0, m_width - int(line.size())), "");
    std::fflush(stderr);
    m_width = int(line.size());
}

void PrintProgress::done()
{
    if (m_width == 0)
        return;
    std::fprintf(stderr, "\r%*s\r", m_width, "");
    std::fflush(stderr);
    m_width = 0;
}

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
    m_progress.show(QStringLiteral("%1: page %2 of %3").arg(m_what).arg(page).arg(m_pages));
}

} // namespace quillory
