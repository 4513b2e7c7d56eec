#include "printing/PrintRoutines.h"

#include "library/Module1.h"
#include "printing/CribPages.h"
#include "printing/GameCardPages.h"
#include "printing/Random.h"
#include "settings/prefModule.h"

namespace Module1 {

// Each routine draws only once the dialog has handed out a surface: a cancelled dialog
// draws nothing and changes nothing. The job goes out when the surface is destroyed.

bool PrintTeacherCrib(quillory::PrintDialog &dialog, const quillory::CribTable &SelTest)
{
    const std::unique_ptr<quillory::PrintSurface> surface = dialog.open();
    if (!surface)
        return false;
    quillory::drawTeacherCrib(*surface, SelTest, CurrentTest, prefModule::TestNo);
    return true;
}

void PrintStudentCrib(quillory::PrintDialog &dialog, const quillory::CribTable &SelTest)
{
    const std::unique_ptr<quillory::PrintSurface> surface = dialog.open();
    if (!surface)
        return;
    quillory::drawStudentCrib(*surface, SelTest, CurrentTest, prefModule::TestNo, BatchSize);
}

void PrintGameCards(quillory::PrintDialog &dialog)
{
    const std::unique_ptr<quillory::PrintSurface> surface = dialog.open();
    if (!surface)
        return;
    quillory::drawGameCards(*surface, BatchSize, quillory::programRng());
}

} // namespace Module1
