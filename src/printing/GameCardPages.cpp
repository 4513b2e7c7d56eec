// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/GameCardPages.h"

#include "printcore/Game.h"
#include "printcore/GameCardLayout.h"
#include "printcore/GameCardPdf.h"
#include "printcore/Maker.h"

namespace quillory {

using namespace cardlayout;

void drawGameCard(PrintSurface &surface, Rng &rng)
{
    surface.setPen(kBoxPen);
    for (const GamePlace &g : kGames) {
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r) {
                const Point box = boxAt(g, c, r);
                surface.drawRect(box.x, box.y, kBoxSize, kBoxSize);
            }
        }
    }

    surface.setFont(QString::fromUtf16(kFont));
    surface.setTextSize(kLetterSize);
    for (int c = 0; c < 5; ++c) {
        const QString letter = QChar(kLetters[c]);
        for (const GamePlace &g : kGames) {
            const Point at = letterAt(g, c);
            surface.drawText(letter, at.x, at.y, kLetterWrap);
        }
    }

    surface.setTextSize(kMakerSize);
    const QStringList maker = makerLines(makerLine());
    for (const GamePlace &g : kGames) {
        for (qsizetype i = 0; i < maker.size(); ++i) {
            const Point at = makerAt(g, int(i));
            // Broken already: the surface must not break a line again.
            surface.drawText(maker[i], at.x, at.y, 0);
        }
    }

    NumberList list;
    surface.setTextSize(kNumberSize);
    for (const GamePlace &g : kGames) {
        const Game game = makeGame(list, rng);
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r) {
                const int n = game[c][r];
                const Point at = numberAt(g, c, r, n);
                surface.drawText(QString::number(n), at.x, at.y, kNumberWrap);
            }
        }
    }
}

void drawGameCards(PrintSurface &surface, qint32 count, Rng &rng)
{
    if (count < 1)
        return;
    // A job that ends in a PDF of its own takes the cards whole; the games are made in the
    // same order either way, so one generator gives the same cards on both.
    if (GameCardPdf *pdf = surface.gameCardPdf()) {
        writeGameCards(*pdf, count, rng);
        return;
    }
    for (qint32 i = 1; i <= count; ++i) {
        drawGameCard(surface, rng);
        if (i < count)
            surface.nextPage();
    }
}

} // namespace quillory
