// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "cli/PrintProgress.h"
#include "cli/drawing/ProgressPrintDialog.h"
#include "library/FilePair.h"
#include "printing/CribRun.h"
#include "printing/PdfFilePrinter.h"
#include "printing/PdfPairPrinter.h"

#include <QPageSize>

namespace quillory {

// A crib print run's two PDF files, the Teacher's Crib and the Student's Cribs, drawn as
// one document (each font embedded once for both) and put in place as a pair: both or
// neither.
class CribFiles final : public CribJobs
{
public:
    CribFiles(const QString &teacherPath, const QString &studentsPath, const Paper &paper,
              int copies);

    // Settles what a run killed part-way left at these two paths.
    void settleLeftovers() { m_pair.settleLeftovers(); }

    PrintDialog &teacherJob() override { return m_pages.first(); }
    PrintDialog &studentsJob() override { return m_shownStudents; }
    bool sentAsDrawn() const override { return false; }
    // Errors name the file: "path: reason".
    bool stage(QString *error) override;
    bool place(QString *error) override;

private:
    QString m_teacherPath;
    QString m_studentsPath;
    PdfPairPrinter m_pages;
    PrintProgress m_progress;
    ProgressPrintDialog m_shownStudents;
    FilePair m_pair;
};

} // namespace quillory
