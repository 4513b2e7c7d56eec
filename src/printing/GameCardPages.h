// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/Random.h"
#include "printing/PrintSurface.h"

namespace quillory {

// One Game Card page: four games with their boxes, letters, maker lines and numbers.
void drawGameCard(PrintSurface &surface, Rng &rng);

// count cards, one per page, a page break between two cards only; nothing at all for
// fewer than one card.
void drawGameCards(PrintSurface &surface, qint32 count, Rng &rng);

} // namespace quillory
