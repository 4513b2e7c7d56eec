// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/PdfPairPrinter.h"

#include "printing/PainterSurface.h"
#include "printing/PrintingTexts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace quillory {

// One of the two jobs: its surface passes every call on to the one both draw on, and
// the second job's first page begins when it first draws.
class PdfPairPrinter::Job final : public PrintDialog
{
public:
    Job(PdfPairPrinter &pair, int index) : m_pair(pair), m_index(index) {}

    std::unique_ptr<PrintSurface> open() override;
    void setJobTitle(const QString &title) override { m_title = title; }

    QString m_title;
    int m_firstPage = -1; // where its pages begin, once it has drawn
    bool m_opened = false;

private:
    class Surface;
    PdfPairPrinter &m_pair;
    int m_index;
};

class PdfPairPrinter::Job::Surface final : public PrintSurface
{
public:
    explicit Surface(Job &job) : m_job(job) {}

    void setFont(const QString &family) override { shared().setFont(family); }
    void setTextSize(double points) override { shared().setTextSize(points); }
    void setBold(bool on) override { shared().setBold(on); }
    void setColour(const QColor &colour) override { shared().setColour(colour); }
    void setPen(const Pen &pen) override { shared().setPen(pen); }
    void drawText(const QString &text, int x, int y, int wrapWidth) override
    {
        drawing().drawText(text, x, y, wrapWidth);
    }
    void drawRect(int x, int y, int width, int height) override
    {
        drawing().drawRect(x, y, width, height);
    }
    void nextPage() override
    {
        drawing().nextPage();
        ++m_job.m_pair.m_pageCount;
    }
    void printTextBlock(TextBlockPrinter &block, int x, int y, int height) override
    {
        drawing().printTextBlock(block, x, y, height);
    }
    double textWidth(const QString &text) override { return shared().textWidth(text); }
    void drawCopies(int copies, const std::function<void()> &drawPage) override
    {
        // The shared surface draws the page once and repeats it: one page drawn.
        shared().drawCopies(copies, drawPage);
    }

private:
    PainterSurface &shared() { return m_job.m_pair.surface(); }
    // The surface, on the job's own page: the second job begins a page of its own.
    PainterSurface &drawing()
    {
        PdfPairPrinter &pair = m_job.m_pair;
        if (m_job.m_firstPage < 0) {
            if (pair.m_pageCount > 0)
                pair.surface().nextPage();
            m_job.m_firstPage = pair.m_pageCount;
            ++pair.m_pageCount;
        }
        return pair.surface();
    }

    Job &m_job;
};

std::unique_ptr<PrintSurface> PdfPairPrinter::Job::open()
{
    // Each job once, in turn: the pages of the first must all come before the second's.
    const bool inTurn = m_index == 0 ? !m_pair.m_jobs[1]->m_opened : m_pair.m_jobs[0]->m_opened;
    if (m_opened || !inTurn || m_pair.m_ended)
        return nullptr;
    m_opened = true;
    // Each job starts in the surface's first font, size, colour and pen.
    if (m_pair.m_surface)
        m_pair.m_surface->resetDrawingState();
    return std::make_unique<Surface>(*this);
}

PdfPairPrinter::PdfPairPrinter(const QPageSize &paper) : m_paper(paper)
{
    m_jobs[0] = std::make_unique<Job>(*this, 0);
    m_jobs[1] = std::make_unique<Job>(*this, 1);
}

PdfPairPrinter::~PdfPairPrinter()
{
    // The surface ends the job on the writer, which writes into the buffer the pages are
    // read in.
    m_parts.reset();
    m_surface.reset();
    m_writer.reset();
    m_pages.reset();
}

PrintDialog &PdfPairPrinter::first()
{
    return *m_jobs[0];
}

PrintDialog &PdfPairPrinter::second()
{
    return *m_jobs[1];
}

PainterSurface &PdfPairPrinter::surface()
{
    if (m_surface)
        return *m_surface;
    m_pages = std::make_unique<QBuffer>();
    m_pages->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_pages.get());
    m_writer->setResolution(72);
    m_writer->setPageLayout(QPageLayout(m_paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_writer->setCreator(QStringLiteral("Quillory"));
    m_surface = std::make_unique<PainterSurface>(m_writer.get());
    m_surface->setOnEnd([this, drawn = m_surface.get()](bool, bool ok) {
        m_glyphTexts = drawn->glyphTexts();
        m_ok = ok;
    });
    m_surface->setPageRepeater([this](int page, int copies) {
        m_repeats.append(PageRepeat{page, copies});
    });
    return *m_surface;
}

bool PdfPairPrinter::finish(QString *error, int *which)
{
    const auto fail = [&](int job, const QString &reason) {
        *which = job;
        *error = reason;
        return false;
    };
    for (int job = 0; job < 2; ++job) {
        if (!m_jobs[job]->m_opened)
            return fail(job, PrintingTexts::tr("nothing was printed"));
        if (m_jobs[job]->m_firstPage < 0)
            return fail(job, PrintingTexts::tr("no page was printed"));
    }
    if (!m_ended) {
        m_ended = true;
        m_surface->end();
        m_writer.reset(); // the file is complete once the surface has ended the job
    }
    if (!m_ok)
        return fail(0, PrintingTexts::tr("the pages could not be drawn"));
    // What Qt's writer wrote holds each page drawn once, whatever its copies: it stays
    // small, and is read where it is.
    if (!m_parts)
        m_parts = PdfParts::read(
            m_pages->data(),
            {PdfPart{0, m_jobs[0]->m_title}, PdfPart{m_jobs[1]->m_firstPage, m_jobs[1]->m_title}},
            m_repeats, m_glyphTexts);
    if (!m_parts || m_parts->size() != 2)
        return fail(0, PrintingTexts::tr("the pages could not be written as two files"));
    return true;
}

bool PdfPairPrinter::write(int which, const PdfOutput &out, QString *error)
{
    const PdfParts::Written written =
        m_parts ? m_parts->write(which, out) : PdfParts::Written::Unfinished;
    if (written == PdfParts::Written::Unfinished)
        *error = PrintingTexts::tr("the pages could not be written as two files");
    return written == PdfParts::Written::Done;
}

std::optional<std::array<QByteArray, 2>> PdfPairPrinter::finishedPdfs(QString *error, int *which)
{
    if (!finish(error, which))
        return std::nullopt;
    std::array<QByteArray, 2> files;
    for (int job = 0; job < 2; ++job) {
        const auto append = [&file = files[size_t(job)]](QByteArrayView bytes) {
            file.append(bytes);
            return true;
        };
        if (!write(job, append, error)) {
            *which = job;
            return std::nullopt;
        }
    }
    return files;
}

} // namespace quillory
