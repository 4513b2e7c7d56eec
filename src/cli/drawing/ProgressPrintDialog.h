// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "cli/PrintProgress.h"
#include "printing/PrintDialog.h"

#include <QString>

namespace quillory {

// A print dialog that reports each page its surfaces begin, as "what: page N of total".
class ProgressPrintDialog final : public PrintDialog
{
public:
    ProgressPrintDialog(PrintDialog &inner, PrintProgress &progress, const QString &what, int pages)
        : m_inner(inner), m_progress(progress), m_what(what), m_pages(pages)
    {
    }
    std::unique_ptr<PrintSurface> open() override;
    void print(const std::function<void(PrintSurface &)> &drawJob) override;
    void setJobTitle(const QString &title) override { m_inner.setJobTitle(title); }

private:
    void showPage(int page);

    PrintDialog &m_inner;
    PrintProgress &m_progress;
    QString m_what;
    int m_pages;
};

} // namespace quillory
