// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/PrintDialog.h"

#include <QString>

class QWidget;

namespace quillory {

// The platform's print dialog; its surface draws on the printer (or the PDF file the
// user picks in the dialog).
class QtPrintDialog final : public PrintDialog
{
public:
    std::unique_ptr<PrintSurface> open() override;
    void setJobTitle(const QString &title) override { m_title = title; }

private:
    QString m_title;
};

} // namespace quillory
