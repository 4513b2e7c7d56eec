// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/HelpPages.h"

#include "printing/PrintSurface.h"
#include "printing/PrintingTexts.h"
#include "printing/TextBlockPrinter.h"

#include <QTextDocument>

namespace quillory {

using namespace helppages;

namespace {

void bodyFont(PrintSurface &surface)
{
    surface.setFont(QStringLiteral("Courier"));
    surface.setBold(true);
}

// Both texts stand at kFooterY, the full page height of 720 points, below the block's reach of 36
// + 672 = 708; a wrap width of 0 keeps each on one line. The font is left Arial regular until
// bodyFont restores Courier bold.
void finishPage(PrintSurface &surface, int n, const QString &footer)
{
    surface.setFont(QStringLiteral("Arial"));
    surface.setBold(false);
    //: The printed guide's page number, in its footer.
    surface.drawText(PrintingTexts::tr("page %1").arg(n), kPageNumberX, kFooterY, 0);
    surface.drawText(footer, kFooterX, kFooterY, 0);
}

} // namespace

QString helpFooter(const QDateTime &when, const QLocale &locale)
{
    return locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(when.date(), QLocale::ShortFormat);
}

void drawHelpPages(PrintSurface &surface, const QTextDocument &text, const QString &footer)
{
    surface.setFont(QStringLiteral("Courier"));
    surface.setTextSize(10);
    surface.setColour(Qt::black);
    surface.setBold(true);

    TextBlockPrinter block(text, kBlockWidth);
    int n = 1;
    while (block.hasTextLeft()) {
        surface.printTextBlock(block, kMargin, kMargin, kBlockHeight);
        // A page is closed and another begun only while text is left, so no blank page ends the
        // job; an empty text skips the loop and gets a lone page 1.
        if (block.hasTextLeft()) {
            finishPage(surface, n, footer);
            bodyFont(surface);
            surface.nextPage();
            ++n;
        }
    }
    finishPage(surface, n, footer);
}

} // namespace quillory
