/*
 * Prints one job into a PDF file at a path through a QSaveFile, so the file appears only on
 * commit. open() starts each job afresh and hands out a PdfJobSurface whose painter callback,
 * startDrawing(), puts a Qt PDF writer on an in-memory buffer, while a job whose Game Card pages
 * come whole ends through undrawnEnd instead. Either end records whether pages were drawn and
 * whether that worked, which problem() turns into a reason. stage() writes the card bytes or the
 * finished buffer into the save file and syncs it, and commit() makes it the file; any failure
 * drops all state.
 */
#include "printing/PdfPrintDialog.h"

#include "library/TextFiles.h"
#include "printing/GameCardPdf.h"
#include "printing/PainterSurface.h"
#include "printing/PdfCompactor.h"
#include "printing/PdfJobSurface.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace quillory {

PdfPrintDialog::PdfPrintDialog(const QString &path, const QString &title)
    : m_path(path), m_title(title)
{
}

PdfPrintDialog::~PdfPrintDialog()
{
    drop();
}

// Returns to the state before open(); cancelWriting() keeps a partly written save file from ever
// replacing the file at the path.
void PdfPrintDialog::drop()
{
    // The writer goes first: it still points at the buffer.
    m_writer.reset();
    m_pages.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
    m_repeats.clear();
    m_cards.clear();
    m_drew = m_ended = m_ok = m_staged = false;
}

std::unique_ptr<PrintSurface> PdfPrintDialog::open()
{
    // Each job starts clean; a failure to open leaves only m_error, which problem() reports while
    // m_file is null.
    drop();
    m_error.clear();
    m_file = std::make_unique<QSaveFile>(m_path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count instead of
    // being committed as a truncated file.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = m_file->errorString();
        m_file.reset();
        return nullptr;
    }
    // The paper a printer here would default to: Letter where it is the custom.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    // A paper set on the dialog wins over the locale's default.
    const QPageSize::PageSizeId paper =
        m_paper.value_or(letter ? QPageSize::Letter : QPageSize::A4);
    const QSizeF points = QPageSize(paper).size(QPageSize::Point);

    PdfJobSurface::Job job;
    job.width = points.width();
    job.height = points.height();
    job.title = m_title;
    job.creator = QStringLiteral("Quillory");
    job.painter = [this, paper] { return startDrawing(paper); };
    // Cards written whole: drawn only when they gave at least one page, and ok when there were
    // none to finish or finish() gave bytes; no cards at all therefore reads as "no page was
    // printed".
    job.undrawnEnd = [this](GameCardPdf *cards) {
        if (cards)
            m_cards = cards->finish();
        m_drew = cards && cards->pageCount() > 0;
        m_ok = !cards || !m_cards.isEmpty();
        m_ended = true;
    };
    return std::make_unique<PdfJobSurface>(std::move(job));
}

std::unique_ptr<PrintSurface> PdfPrintDialog::startDrawing(QPageSize::PageSizeId paper)
{
    // The hook runs before any writer or buffer exists.
    if (m_beforeDrawing)
        m_beforeDrawing();
    m_pages = std::make_unique<QBuffer>();
    m_pages->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_pages.get());
    m_writer->setResolution(72);
    m_writer->setPageLayout(
        QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_writer->setCreator(QStringLiteral("Quillory"));
    if (!m_title.isEmpty())
        m_writer->setTitle(m_title);

    auto surface = std::make_unique<PainterSurface>(m_writer.get());
    surface->setOnEnd([this](bool drew, bool ok) {
        m_drew = drew;
        m_ended = true;
        m_ok = ok;
    });
    // Pages drawn once but owed several copies, which finishPdf() expands in stage().
    surface->setPageRepeater([this](int page, int copies) {
        m_repeats.append(PageRepeat{page, copies});
    });
    return surface;
}

QString PdfPrintDialog::problem() const
{
    if (!m_file)
        return m_error.isEmpty() ? QStringLiteral("nothing was printed") : m_error;
    if (!m_ended)
        return QStringLiteral("the print job has not ended");
    if (!m_drew)
        return QStringLiteral("no page was printed");
    if (!m_ok)
        return QStringLiteral("the pages could not be drawn");
    return QString();
}

bool PdfPrintDialog::stage(QString *error)
{
    if (m_staged)
        return true;
    QString message = problem();
    // Card bytes, when the job made any, are the whole file; Qt's buffer is not used.
    if (message.isEmpty() && !m_cards.isEmpty()) {
        if (writeAll(*m_file, m_cards, &message) && syncToDisk(*m_file, &message)) {
            m_staged = true;
            return true;
        }
    } else if (message.isEmpty()) {
        // The writer is released before its buffer is read.
        m_writer.reset();
        // Should the file not be finished, Qt's own will do, unless it lacks the copies of
        // a repeated page.
        std::optional<QByteArray> finished = finishPdf(m_pages->data(), m_repeats);
        if (!finished && m_repeats.isEmpty())
            finished = m_pages->data();
        if (!finished) {
            message = QStringLiteral("the copies could not be written");
        } else if (writeAll(*m_file, *finished, &message) && syncToDisk(*m_file, &message)) {
            m_staged = true;
            return true;
        }
    }
    // On any failure the staged file is cancelled, so a later stage() reports "nothing was
    // printed".
    if (error)
        *error = message;
    drop();
    return false;
}

bool PdfPrintDialog::commit(QString *error)
{
    if (!stage(error))
        return false;
    if (m_file->commit()) {
        m_file.reset();
        // With m_file gone, a second commit() fails through problem() rather than writing again.
        m_staged = false;
        return true;
    }
    if (error)
        *error = m_file->errorString();
    drop();
    return false;
}

} // namespace quillory
