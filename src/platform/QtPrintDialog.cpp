#include "platform/QtPrintDialog.h"

#include "library/TextFiles.h"
#include "printing/PainterSurface.h"
#include "printing/PdfCompactor.h"

#include <QFile>

#include <QPrintDialog>
#include <QPrinter>

namespace quillory {

std::unique_ptr<PrintSurface> QtPrintDialog::open()
{
    // A fresh printer per job: every job starts from the default page setup. The
    // dialog's own "Print to File (PDF)" needs no printer installed.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // Points on the whole page: the pages are laid out from the paper's corner, and an
    // unscaled painter keeps the text of a PDF searchable.
    printer->setFullPage(true);
    printer->setResolution(72);
    const QString pdfFile =
        printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    auto surface = std::make_unique<PainterSurface>(std::move(printer));
    if (!pdfFile.isEmpty()) {
        // A saved PDF gets the same compaction as the command line's, so copies of a
        // crib share their page content there too. Should that fail, Qt's file stays.
        surface->setOnEnd([pdfFile](bool drew, bool ok) {
            if (!drew || !ok)
                return;
            QFile file(pdfFile);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QByteArray pdf = file.readAll();
            file.close();
            const QByteArray compact = compactPdf(pdf);
            if (compact.size() < pdf.size())
                writeFileAtomically(pdfFile, compact);
        });
    }
    return surface;
}

} // namespace quillory
