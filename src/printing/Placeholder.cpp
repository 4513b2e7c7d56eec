// Stand-ins until the real shuffle and pages land: keep the program linkable.
#include "printing/CribShuffle.h"
#include "printing/PrintRoutines.h"

namespace quillory {
CribTable cribShuffle(const QAPairs &pairs)
{
    CribTable table;
    for (int k = 1; k <= pairs.size(); ++k) {
        const QString n = QString::number(k);
        table.append({n, n, pairs[k - 1].question, pairs[k - 1].answer, n});
    }
    return table;
}
} // namespace quillory

namespace Module1 {
void PrintTeacherCrib(quillory::PrintDialog &dialog, const quillory::CribTable &)
{
    dialog.open();
}
void PrintStudentCrib(quillory::PrintDialog &dialog, const quillory::CribTable &)
{
    dialog.open();
}
void PrintGameCards(quillory::PrintDialog &dialog)
{
    dialog.open();
}
} // namespace Module1
