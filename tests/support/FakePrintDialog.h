// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "CardPdfReader.h"
#include "RecordingSurface.h"
#include "printcore/GameCardPdf.h"
#include "printing/PdfJobSurface.h"
#include "printing/PrintDialog.h"

#include <QList>
#include <memory>

// Hands out recording surfaces, or nothing when told to cancel, and keeps every job.
// With `direct` set, a job is a PDF file's: Game Cards are written directly and read
// back into its recording; anything else is recorded as drawn.
class FakePrintDialog final : public quillory::PrintDialog
{
public:
    std::unique_ptr<quillory::PrintSurface> open() override
    {
        ++opened;
        const bool cancel = cancelAnswers.isEmpty() ? false : cancelAnswers.takeFirst();
        if (cancel)
            return nullptr;
        auto rec = std::make_shared<quillory::Recording>();
        jobs.append(rec);
        if (!direct)
            return std::make_unique<quillory::RecordingSurface>(*rec);
        quillory::PdfJobSurface::Job job;
        job.width = 595;
        job.height = 842;
        job.painter = [rec] { return std::make_unique<quillory::RecordingSurface>(*rec); };
        job.undrawnEnd = [rec](quillory::GameCardPdf *cards) {
            if (cards && cards->finish())
                *rec = cardpdf::toRecording(cardpdf::read(cards->takeFile()));
            rec->ended = true;
        };
        return std::make_unique<quillory::PdfJobSurface>(std::move(job));
    }

    int opened = 0;
    bool direct = false;
    QList<bool> cancelAnswers; // taken one per dialog; true cancels; print when empty
    QList<std::shared_ptr<quillory::Recording>> jobs;
};
