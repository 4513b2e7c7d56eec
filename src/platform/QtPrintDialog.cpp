// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "platform/QtPrintDialog.h"

#include "library/TextFiles.h"
#include "printcore/GameCardPdf.h"
#include "printcore/PaperChoice.h"
#include "printing/PainterSurface.h"
#include "printing/PdfFinisher.h"
#include "printing/PdfJobSurface.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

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
    // The pages are drawn whole, one after the other: a range of them is not offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The name and the maker a saved PDF carries, as the command line's do.
    printer->setDocName(m_title);
    printer->setCreator(QStringLiteral("Quillory"));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The pages are designed portrait: a landscape choice would cut off their lower
    // part, so they go on the sheet upright whatever was chosen, and the teacher is told.
    const bool landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
    printer->setPageOrientation(QPageLayout::Portrait);
    const QPageSize paper = printer->pageLayout().pageSize();
    const QString outcome = printOutcome(landscape, paper.name(), paper.size(QPageSize::Point));
    if (!outcome.isEmpty())
        QMessageBox::information(nullptr, QStringLiteral("Quillory"), outcome);
    printer->setPrintRange(QPrinter::AllPages);
    // Points on the whole page: the pages are laid out from the paper's corner, and an
    // unscaled painter keeps the text of a PDF searchable.
    printer->setFullPage(true);
    printer->setResolution(72);
    const QString pdfFile =
        printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    if (pdfFile.isEmpty()) {
        // What goes to the print queue is Qt's own PDF, which no finisher mends.
        auto surface = std::make_unique<PainterSurface>(std::move(printer));
        surface->setSpacesDrawn(false);
        return surface;
    }

    // A saved PDF is the command line's: Game Cards written directly, anything else drawn
    // and then compacted, so copies of a crib share their page content there too.
    const QSizeF points = printer->pageLayout().fullRectPoints().size();
    std::shared_ptr<QPrinter> device(std::move(printer));
    PdfJobSurface::Job job;
    job.width = points.width();
    job.height = points.height();
    job.title = device->docName();
    job.creator = device->creator().isEmpty() ? QStringLiteral("Quillory") : device->creator();
    job.painter = [device, pdfFile]() -> std::unique_ptr<PrintSurface> {
        auto surface = std::make_unique<PainterSurface>(device.get());
        // Should compaction fail, Qt's file stays.
        surface->setOnEnd([pdfFile, drawn = surface.get()](bool drew, bool ok) {
            if (!drew || !ok)
                return;
            const QList<FontText> glyphTexts = drawn->glyphTexts();
            QFile file(pdfFile);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QByteArray pdf = file.readAll();
            file.close();
            const QByteArray compact = finishPdfOrKeep(pdf, glyphTexts);
            if (compact.size() < pdf.size())
                writeFileAtomically(pdfFile, compact);
        });
        return surface;
    };
    job.undrawnEnd = [pdfFile](GameCardPdf *cards) {
        if (!cards)
            return;
        QString error;
        if (!cards->finish(&error) || !writeFileAtomically(pdfFile, cards->takeFile(), &error))
            QMessageBox::warning(nullptr, QStringLiteral("Quillory"),
                                 QCoreApplication::translate(
                                     "Desktop", "The Game Cards could not be saved to %1. %2")
                                     .arg(pdfFile, error));
    };
    return std::make_unique<PdfJobSurface>(std::move(job));
}

} // namespace quillory
