// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Module1's print routines: Print Cribs (Teacher's and Student's) and Print Cards.
#pragma once

#include "printcore/CribTable.h"
#include "printing/PrintDialog.h"

#include <functional>

// The print routines; each opens its own job through the dialog and returns silently
// when the user cancels it.
namespace Module1 {

// One Teacher's Crib page of SelTest for CurrentTest and prefModule::TestNo. True when
// the page was drawn, false when the dialog was cancelled. beforeDrawing (if given) runs
// once the dialog has handed out its surface, before the page is drawn and goes out.
bool PrintTeacherCrib(quillory::PrintDialog &dialog, const quillory::CribTable &SelTest,
                      const std::function<void()> &beforeDrawing = {});
// BatchSize Student's Crib pages of SelTest; true when they were drawn.
bool PrintStudentCrib(quillory::PrintDialog &dialog, const quillory::CribTable &SelTest);
// BatchSize Game Card pages.
void PrintGameCards(quillory::PrintDialog &dialog);

} // namespace Module1
