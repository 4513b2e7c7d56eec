#include "printing/CribPages.h"

#include "printing/Maker.h"

#include <QStringList>

namespace quillory {

namespace {

constexpr int kRowStep = 21;

QString title(const QString &kind, const QString &testName, qint32 testNo)
{
    return kind + QStringLiteral(" Crib for Test Titled: ") + testName +
           QStringLiteral(", Test Number ") + QString::number(testNo);
}

// The headings, then one line per row; the teacher's page shows each row's answer number,
// the student's a blank to fill in.
void drawRows(PrintSurface &surface, const CribTable &table, int headingY, bool withAnswerNumbers)
{
    surface.drawText(QStringLiteral("Q#"), 20, headingY, 100);
    surface.drawText(QStringLiteral("A#"), 40, headingY, 100);
    surface.drawText(QStringLiteral("Question"), 80, headingY, 100);
    surface.drawText(QStringLiteral("Answer"), 325, headingY, 100);
    const int firstRowY = headingY + 20;
    for (int r = 1; r <= int(table.size()); ++r) {
        const CribRow &row = table[r - 1];
        const int y = firstRowY + kRowStep * (r - 1);
        surface.drawText(QString::number(r), 20, y, 100);
        surface.drawText(withAnswerNumbers ? row[1] : QStringLiteral("___"), 40, y, 500);
        surface.drawText(row[2], 80, y, 500);
        surface.drawText(row[3], 325, y, 500);
    }
}

void drawMakerLine(PrintSurface &surface)
{
    surface.setTextSize(10);
    surface.drawText(makerLine(), 20, 720, 600);
}

} // namespace

void drawTeacherCrib(PrintSurface &surface, const CribTable &table, const QString &testName,
                     qint32 testNo)
{
    surface.setTextSize(16);
    surface.drawText(title(QStringLiteral("Teacher"), testName, testNo), 20, 30, 500);
    surface.setTextSize(12);
    surface.drawText(QStringLiteral("Called Number Order:"), 20, 50, 500);
    QStringList called;
    for (const CribRow &row : table)
        called.append(row[1]);
    surface.drawText(called.join(QStringLiteral(", ")), 20, 70, 800);
    drawRows(surface, table, 100, true);
    drawMakerLine(surface);
}

void drawStudentCrib(PrintSurface &surface, const CribTable &table, const QString &testName,
                     qint32 testNo, qint32 copies)
{
    for (qint32 c = 1; c <= copies; ++c) {
        surface.setTextSize(16);
        surface.drawText(title(QStringLiteral("Student"), testName, testNo), 20, 30, 500);
        surface.setTextSize(12);
        drawRows(surface, table, 90, false);
        drawMakerLine(surface);
        if (c < copies)
            surface.nextPage();
    }
}

} // namespace quillory
