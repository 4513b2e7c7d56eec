#include "shell/QtPrintDialog.h"

#include "printing/PainterSurface.h"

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
    return std::make_unique<PainterSurface>(std::move(printer));
}

} // namespace quillory
