// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Module1's print routines: Print Cribs (Teacher's and Student's) and Print Cards.
#pragma once

#include "printcore/CribTable.h"
#include "printing/PrintDialog.h"

// The print routines; each opens its own job through the dialog and returns silently
// when the user cancels it.
namespace Module1 {

// One Teacher's Crib page of SelTest for CurrentTest and prefModule::TestNo. True when
// the page was drawn, false when the dialog was cancelled.
bool PrintTeacherCrib(quillory::PrintDialog &dialog, const quillory::CribTable &SelTest);
// BatchSize Student's Crib pages of SelTest.
void PrintStudentCrib(quillory::PrintDialog &dialog, const quillory::CribTable &SelTest);
// BatchSize Game Card pages.
void PrintGameCards(quillory::PrintDialog &dialog);

} // namespace Module1
