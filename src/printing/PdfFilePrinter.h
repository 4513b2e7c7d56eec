// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/PaperChoice.h"
#include "printing/PdfFinisher.h"
#include "printing/PrintDialog.h"

#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QBuffer;
class QPdfWriter;
class QSaveFile;

namespace quillory {

// The page size of a paper, as Qt's PDF writer takes it.
QPageSize pageSizeOf(const Paper &paper);

// A print dialog that asks nothing: each job goes to one PDF file, in points on the
// full page. The pages are kept in memory; commit() writes them, finished, to a
// temporary file beside the target and only then puts that in its place, so a failed
// or empty job never leaves a partial file. Game Cards are written directly
// (GameCardPdf); anything else is drawn with Qt's PDF writer.
class PdfFilePrinter final : public PrintDialog
{
public:
    explicit PdfFilePrinter(const QString &path, const QString &title = QString());
    ~PdfFilePrinter() override;

    // A new job (an uncommitted earlier one is dropped); nullptr when the file cannot be
    // made, as if the user had cancelled. The surface draws on this dialog's writer, so
    // it must be gone before the dialog is, and before the next open().
    std::unique_ptr<PrintSurface> open() override;
    // Draws the job and finishes its file. Should the finisher not read what Qt wrote,
    // and the job have repeated a page for its copies, the job is drawn again with every
    // copy drawn, and the file is Qt's own: the job prints all the same.
    void print(const std::function<void(PrintSurface &)> &drawJob) override;
    void setJobTitle(const QString &title) override { m_title = title; }

    // Writes the finished job to its temporary file beside the path and makes sure it is
    // on the disk, without putting it in place: a full disk shows here. False, with the
    // reason, when no job was printed, no page was drawn or a write failed.
    bool stage(QString *error = nullptr);
    // Puts the finished job at the path (staging it first if need be). False, with the
    // reason, on failure; the path is then left as it was.
    bool commit(QString *error = nullptr);
    // Why commit() would fail now; empty when the job is ready to be put in place.
    QString problem() const;

    // From the next job on, the finished file is only held for finishedPdf(), for a
    // caller that puts it in place with others; nothing is written at the path.
    void holdInMemory() { m_inMemory = true; }
    // The finished file of the job; nothing, with the reason, when there is none.
    std::optional<QByteArray> finishedPdf(QString *error = nullptr);

    // The paper of the jobs opened from now on; by default the system's (PAPERSIZE, the
    // paper file, the locale's country). Paper smaller than the pages' design takes them
    // scaled down to fit (see fitToPaper).
    void setPaper(const Paper &paper);
    void setPaper(QPageSize::PageSizeId paper) { m_paper = QPageSize(paper); }
    // Called once before a job first draws with Qt (cards written directly do not): the
    // command line starts Qt's drawing side only then.
    void setBeforeDrawing(std::function<void()> before) { m_beforeDrawing = std::move(before); }

    // What finishes a job's file: finishPdf unless a test puts another in its place.
    using Finisher =
        std::function<std::optional<QByteArray>(const QByteArray &, const QList<PageRepeat> &)>;
    void setFinisher(Finisher finisher) { m_finisher = std::move(finisher); }
    // Whether the finisher refused the last job, which then went out as Qt wrote it.
    bool finisherRefused() const { return m_refused; }

private:
    void drop();
    bool finish();
    std::unique_ptr<PrintSurface> startDrawing(const QPageSize &paper);

    QString m_path;
    QString m_title;
    std::unique_ptr<QSaveFile> m_file;
    bool m_toStandardOutput = false;  // the path "-": the finished file goes to stdout
    bool m_inMemory = false;          // the finished file is held for finishedPdf()
    bool m_opened = false;            // a job was opened on standard output or in memory
    std::unique_ptr<QBuffer> m_pages; // the writer's output, finished on commit
    std::unique_ptr<QPdfWriter> m_writer;
    QString m_error;
    std::optional<QPageSize> m_paper;
    QList<PageRepeat> m_repeats;
    Finisher m_finisher;                // finishPdf with the job's text maps when empty
    std::optional<QByteArray> m_output; // the file as it will be written
    bool m_drawEveryCopy = false;
    bool m_refused = false;
    QList<FontText> m_glyphTexts; // what the job's glyphs stand for, font by font
    std::function<void()> m_beforeDrawing;
    bool m_drew = false;
    bool m_ended = false;
    bool m_ok = false;
    bool m_staged = false;
};

} // namespace quillory
