// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/CribTable.h"
#include "printing/PrintSurface.h"

namespace quillory {

// The Teacher's Crib: one page with the title, the called-number order and every row
// with its answer number. Draws in the surface's default font.
void drawTeacherCrib(PrintSurface &surface, const CribTable &table, const QString &testName,
                     qint32 testNo);

// copies identical Student's Crib pages, a page break between two copies only; nothing
// at all for fewer than one copy.
void drawStudentCrib(PrintSurface &surface, const CribTable &table, const QString &testName,
                     qint32 testNo, qint32 copies);

} // namespace quillory
