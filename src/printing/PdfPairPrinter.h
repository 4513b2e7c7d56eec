// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/PdfFinisher.h"
#include "printing/PrintDialog.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class QBuffer;
class QPdfWriter;

namespace quillory {

class PainterSurface;

// Two print jobs that become two PDF files drawn as one document: the first job's pages,
// then the second's, on one Qt PDF writer, finished as two files (finishPdfParts). What
// both draw with is laid out and embedded once: each font's subset is built once, for
// both files. The files are written, once both jobs are drawn, straight to where a caller
// wants them (its staged files). Each job is run once, the first before the second.
class PdfPairPrinter final
{
public:
    explicit PdfPairPrinter(const QPageSize &paper);
    ~PdfPairPrinter();
    PdfPairPrinter(const PdfPairPrinter &) = delete;
    PdfPairPrinter &operator=(const PdfPairPrinter &) = delete;

    PrintDialog &first();
    PrintDialog &second();

    // Ends the jobs and reads their pages, for write(). False, with the reason and which
    // of the two (0 or 1) it is about, when a job drew no page or the pages could not be
    // drawn or read.
    bool finish(QString *error, int *which);
    // Writes one job's finished file (0 or 1) through `out`, once finish() has been true;
    // it may be written again. False when it could not be: with the reason when `out`
    // did not fail.
    bool write(int which, const PdfOutput &out, QString *error);
    // Both finished files, in memory: what finish() and write() would write.
    std::optional<std::array<QByteArray, 2>> finishedPdfs(QString *error, int *which);

    class Job;

private:
    friend class Job;
    PainterSurface &surface();

    QPageSize m_paper;
    std::unique_ptr<QBuffer> m_pages; // the writer's output
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<PainterSurface> m_surface; // both jobs' pages
    std::unique_ptr<PdfParts> m_parts;         // what the writer wrote, read
    std::array<std::unique_ptr<Job>, 2> m_jobs;
    QList<PageRepeat> m_repeats;
    QList<FontText> m_glyphTexts;
    int m_pageCount = 0; // pages begun by the jobs so far
    bool m_ended = false;
    bool m_ok = false;
};

} // namespace quillory
