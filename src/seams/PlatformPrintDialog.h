// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/PrintDialog.h"

namespace quillory {

// The platform's print dialog, taken from the platform's parts when a job first asks for
// it; where they cannot be had, the teacher is told why and nothing is printed.
class PlatformPrintDialog final : public PrintDialog
{
public:
    PlatformPrintDialog();
    ~PlatformPrintDialog() override;

    std::unique_ptr<PrintSurface> open() override;
    void print(const std::function<void(PrintSurface &)> &drawJob) override;
    void setJobTitle(const QString &title) override;

private:
    PrintDialog *dialog();

    std::unique_ptr<PrintDialog> m_dialog;
    QString m_title;
};

} // namespace quillory
