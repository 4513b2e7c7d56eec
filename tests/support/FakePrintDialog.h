#pragma once

#include "printing/PrintDialog.h"
#include "printing/RecordingSurface.h"

#include <QList>
#include <memory>

// Hands out recording surfaces, or nothing when told to cancel, and keeps every job.
class FakePrintDialog final : public quillory::PrintDialog
{
public:
    std::unique_ptr<quillory::PrintSurface> open() override
    {
        ++opened;
        const bool cancel = cancelAnswers.isEmpty() ? false : cancelAnswers.takeFirst();
        if (cancel)
            return nullptr;
        jobs.append(std::make_shared<quillory::Recording>());
        return std::make_unique<quillory::RecordingSurface>(*jobs.last());
    }

    int opened = 0;
    QList<bool> cancelAnswers; // taken one per dialog; true cancels; print when empty
    QList<std::shared_ptr<quillory::Recording>> jobs;
};
