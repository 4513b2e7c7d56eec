// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/PdfFilePrinter.h"

#include "library/TextFiles.h"
#include "printcore/GameCardPdf.h"
#include "printcore/PaperChoice.h"
#include "printing/PainterSurface.h"
#include "printing/PdfFinisher.h"
#include "printing/PdfJobSurface.h"
#include "printing/PrintingTexts.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>
#include <unistd.h>

namespace quillory {

PdfFilePrinter::PdfFilePrinter(const QString &path, const QString &title)
    : m_path(path), m_title(title), m_toStandardOutput(path == QStringLiteral("-"))
{
}

PdfFilePrinter::~PdfFilePrinter()
{
    drop();
}

void PdfFilePrinter::drop()
{
    // The writer goes first: it still points at the buffer.
    m_writer.reset();
    m_pages.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
    m_opened = false;
    m_repeats.clear();
    m_output.reset();
    m_glyphTexts.clear();
    m_drew = m_ended = m_ok = m_staged = m_refused = false;
}

QPageSize pageSizeOf(const Paper &paper)
{
    // A size within a few points of one Qt knows is that size, as Qt's writer would put
    // it: A4 given to the thousandth of a point is Qt's A4.
    return QPageSize(QSizeF(paper.width, paper.height), QPageSize::Point, paperLabel(paper.name),
                     QPageSize::FuzzyMatch);
}

void PdfFilePrinter::setPaper(const Paper &paper)
{
    m_paper = pageSizeOf(paper);
}

std::unique_ptr<PrintSurface> PdfFilePrinter::open()
{
    drop();
    m_error.clear();
    if (m_toStandardOutput || m_inMemory) {
        m_opened = true;
    } else {
        // A link, a device or a FIFO named as the output is not written through or replaced.
        if (!saveMayReplace(m_path, &m_error))
            return nullptr;
        m_file = std::make_unique<QSaveFile>(m_path);
        // Unbuffered, so a short write (a full disk) shows in write()'s count instead of
        // being committed as a truncated file.
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            m_error = m_file->errorString();
            m_file.reset();
            return nullptr;
        }
    }
    // The paper the system's printing tools would take here, unless one was chosen.
    const QPageSize paper = m_paper
                                ? *m_paper
                                : pageSizeOf(choosePaper(systemPaperSettings())
                                                 .value_or(Paper{QStringLiteral("a4"), 595, 842}));
    const QSizeF points = paper.size(QPageSize::Point);

    PdfJobSurface::Job job;
    job.width = points.width();
    job.height = points.height();
    job.title = m_title;
    job.creator = QStringLiteral("Quillory");
    job.painter = [this, paper] { return startDrawing(paper); };
    job.undrawnEnd = [this](GameCardPdf *cards) {
        // Cards written whole need no finishing: they are the file.
        if (cards && cards->pageCount() > 0) {
            m_ok = cards->finish();
            if (m_ok)
                m_output = cards->takeFile();
        }
        m_drew = cards && cards->pageCount() > 0;
        m_ended = true;
    };
    return std::make_unique<PdfJobSurface>(std::move(job));
}

std::unique_ptr<PrintSurface> PdfFilePrinter::startDrawing(const QPageSize &paper)
{
    if (m_beforeDrawing)
        m_beforeDrawing();
    m_pages = std::make_unique<QBuffer>();
    m_pages->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_pages.get());
    m_writer->setResolution(72);
    m_writer->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_writer->setCreator(QStringLiteral("Quillory"));
    if (!m_title.isEmpty())
        m_writer->setTitle(m_title);

    auto surface = std::make_unique<PainterSurface>(m_writer.get());
    surface->setOnEnd([this, drawn = surface.get()](bool drew, bool ok) {
        m_glyphTexts = drawn->glyphTexts();
        m_drew = drew;
        m_ended = true;
        m_ok = ok;
    });
    if (!m_drawEveryCopy) {
        surface->setPageRepeater([this](int page, int copies) {
            m_repeats.append(PageRepeat{page, copies});
        });
    }
    return surface;
}

void PdfFilePrinter::print(const std::function<void(PrintSurface &)> &drawJob)
{
    if (std::unique_ptr<PrintSurface> surface = open())
        drawJob(*surface);
    else
        return;
    if (!problem().isEmpty() || finish())
        return;
    // Only the copies the finisher was to write are missing: draw them all.
    m_drawEveryCopy = true;
    if (std::unique_ptr<PrintSurface> surface = open())
        drawJob(*surface);
    m_drawEveryCopy = false;
    if (problem().isEmpty())
        finish();
}

bool PdfFilePrinter::finish()
{
    if (m_output)
        return true;
    m_writer.reset(); // the file is complete once the surface has ended the job
    m_output = m_finisher ? m_finisher(m_pages->data(), m_repeats)
                          : finishPdf(m_pages->data(), m_repeats, m_glyphTexts);
    m_refused = !m_output;
    // Should the file not be finished, Qt's own will do, unless it lacks the copies of
    // a repeated page.
    if (!m_output && m_repeats.isEmpty())
        m_output = m_pages->data();
    if (m_output)
        m_pages.reset();
    return m_output.has_value();
}

QString PdfFilePrinter::problem() const
{
    if (!m_file && !m_opened)
        return m_error.isEmpty() ? PrintingTexts::tr("nothing was printed") : m_error;
    if (!m_ended)
        return PrintingTexts::tr("the print job has not ended");
    if (!m_drew)
        return PrintingTexts::tr("no page was printed");
    if (!m_ok)
        return PrintingTexts::tr("the pages could not be drawn");
    return QString();
}

std::optional<QByteArray> PdfFilePrinter::finishedPdf(QString *error)
{
    QString message = problem();
    if (message.isEmpty() && finish())
        return m_output;
    if (message.isEmpty()) // a job drawn on open()'s surface alone cannot be drawn again
        message = PrintingTexts::tr("the copies could not be written");
    if (error)
        *error = message;
    return std::nullopt;
}

bool PdfFilePrinter::stage(QString *error)
{
    if (m_staged)
        return true;
    QString message = problem();
    if (message.isEmpty() && m_inMemory) {
        message = PrintingTexts::tr("the job is held for another writer");
    } else if (message.isEmpty()) {
        if (!finish()) {
            // A job drawn on open()'s surface alone cannot be drawn again.
            message = PrintingTexts::tr("the copies could not be written");
        } else if (m_toStandardOutput || // nothing to stage: the bytes go out on commit
                   (writeAll(*m_file, *m_output, &message) && syncToDisk(*m_file, &message))) {
            m_staged = true;
            return true;
        }
    }
    if (error)
        *error = message;
    drop();
    return false;
}

bool PdfFilePrinter::commit(QString *error)
{
    if (!stage(error))
        return false;
    if (m_toStandardOutput) {
        // Straight to the descriptor, past the C library's buffer: a write that fails (a
        // full device, a closed standard output) shows here, not unseen at exit.
        std::fflush(stdout);
        QFile out;
        QString message;
        const bool written = out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                      QFileDevice::DontCloseHandle) &&
                             writeAll(out, *m_output, &message);
        if (!written && error)
            *error = message.isEmpty() ? out.errorString() : message;
        drop();
        return written;
    }
    if (m_file->commit()) {
        syncFolderOf(m_path);
        m_file.reset();
        m_staged = false;
        return true;
    }
    if (error)
        *error = m_file->errorString();
    drop();
    return false;
}

} // namespace quillory
