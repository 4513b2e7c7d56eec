// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/CribPages.h"

#include "printcore/Maker.h"
#include "printing/PrintingTexts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

constexpr int kRowStep = 21;
constexpr int kQuestionX = 80;
constexpr int kAnswerX = 325;
// Where each kind of entry must end: a question a small gap before the answer column,
// an answer at a 20-point margin of the narrower paper (A4 is 595 points wide, Letter
// 612), the title within its wrap width.
constexpr int kQuestionRoom = kAnswerX - 6 - kQuestionX;
constexpr int kAnswerRoom = 595 - 20 - kAnswerX;
constexpr int kTitleRoom = 500;
// Whole points: fonts are laid out at whole pixel sizes, and a page is 72 pixels an inch.
constexpr double kSizeStep = 1;
constexpr double kSmallestSize = 1;

// Draws a text on one line at the current size when it fits its room. A wider one is
// drawn alone at the largest smaller size, in whole points, that fits, on the same
// baseline, and the size goes back to what it was.
void drawFitted(PrintSurface &surface, const QString &text, int x, int y, int wrapWidth,
                double size, int room)
{
    const double width = surface.textWidth(text);
    if (width <= room) {
        surface.drawText(text, x, y, wrapWidth);
        return;
    }
    // Widths grow with the size; start from the proportional guess and step down should
    // rounding have left the text a hair too wide.
    double fitted =
        std::max(kSmallestSize, std::floor(size * room / width / kSizeStep) * kSizeStep);
    surface.setTextSize(fitted);
    while (fitted > kSmallestSize && surface.textWidth(text) > room) {
        fitted -= kSizeStep;
        surface.setTextSize(fitted);
    }
    surface.drawText(text, x, y, wrapWidth);
    surface.setTextSize(size);
}

// The page's title; kind is a title with %1 for the test's name and %2 for its number.
QString title(const QString &kind, const QString &testName, qint32 testNo)
{
    return kind.arg(testName, QString::number(testNo));
}

// The headings, then one line per row; the teacher's page shows each row's answer number,
// the student's a blank to fill in.
void drawRows(PrintSurface &surface, const CribTable &table, int headingY, bool withAnswerNumbers)
{
    //: A printed column heading, over the question numbers: a few characters.
    surface.drawText(PrintingTexts::tr("Q#"), 20, headingY, 100);
    //: A printed column heading, over the answer numbers: a few characters.
    surface.drawText(PrintingTexts::tr("A#"), 40, headingY, 100);
    //: A printed column heading.
    surface.drawText(PrintingTexts::tr("Question"), kQuestionX, headingY, 100);
    //: A printed column heading.
    surface.drawText(PrintingTexts::tr("Answer"), kAnswerX, headingY, 100);
    const int firstRowY = headingY + 20;
    for (int r = 1; r <= int(table.size()); ++r) {
        const CribRow &row = table[r - 1];
        const int y = firstRowY + kRowStep * (r - 1);
        surface.drawText(QString::number(r), 20, y, 100);
        surface.drawText(withAnswerNumbers ? row[1] : QStringLiteral("___"), 40, y, 500);
        drawFitted(surface, row[2], kQuestionX, y, 500, 12, kQuestionRoom);
        drawFitted(surface, row[3], kAnswerX, y, 500, 12, kAnswerRoom);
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
    drawFitted(surface,
               title(PrintingTexts::tr("Teacher Crib for Test Titled: %1, Test Number %2"),
                     testName, testNo),
               20, 30, 500, 16, kTitleRoom);
    surface.setTextSize(12);
    //: A printed heading, over the numbers the teacher calls in order.
    surface.drawText(PrintingTexts::tr("Called Number Order:"), 20, 50, 500);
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
    // Every copy is the same page: a surface that can repeats it instead of drawing it
    // again.
    surface.drawCopies(copies, [&] {
        surface.setTextSize(16);
        drawFitted(surface,
                   title(PrintingTexts::tr("Student Crib for Test Titled: %1, Test Number %2"),
                         testName, testNo),
                   20, 30, 500, 16, kTitleRoom);
        surface.setTextSize(12);
        drawRows(surface, table, 90, false);
        drawMakerLine(surface);
    });
}

} // namespace quillory
