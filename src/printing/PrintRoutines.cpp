// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/PrintRoutines.h"

#include "library/Module1.h"
#include "printcore/Random.h"
#include "printing/CribPages.h"
#include "printing/GameCardPages.h"
#include "printing/PrintingTexts.h"
#include "settings/prefModule.h"

namespace Module1 {

// Each routine draws only once the dialog has handed out a surface: a cancelled dialog
// draws nothing and changes nothing. The job goes out when the surface is destroyed; a
// dialog may ask for it once more (a PDF whose copies must be drawn one by one).

bool PrintTeacherCrib(quillory::PrintDialog &dialog, const quillory::CribTable &SelTest,
                      const std::function<void()> &beforeDrawing)
{
    //: The print job's name in the print queue.
    dialog.setJobTitle(quillory::PrintingTexts::tr("Teacher Crib: %1").arg(CurrentTest));
    bool drawn = false;
    dialog.print([&](quillory::PrintSurface &surface) {
        if (beforeDrawing && !drawn)
            beforeDrawing();
        drawn = true;
        quillory::drawTeacherCrib(surface, SelTest, CurrentTest, prefModule::TestNo);
    });
    return drawn;
}

bool PrintStudentCrib(quillory::PrintDialog &dialog, const quillory::CribTable &SelTest)
{
    //: The print job's name in the print queue.
    dialog.setJobTitle(quillory::PrintingTexts::tr("Student Crib: %1").arg(CurrentTest));
    bool drawn = false;
    dialog.print([&](quillory::PrintSurface &surface) {
        drawn = true;
        quillory::drawStudentCrib(surface, SelTest, CurrentTest, prefModule::TestNo, BatchSize);
    });
    return drawn;
}

void PrintGameCards(quillory::PrintDialog &dialog)
{
    //: The print job's name in the print queue.
    dialog.setJobTitle(quillory::PrintingTexts::tr("Game Cards"));
    dialog.print([&](quillory::PrintSurface &surface) {
        quillory::drawGameCards(surface, BatchSize, quillory::programRng());
    });
}

} // namespace Module1
