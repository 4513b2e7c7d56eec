// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/PlatformPrintDialog.h"

#include "seams/PlatformParts.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quillory {

PlatformPrintDialog::PlatformPrintDialog() = default;
PlatformPrintDialog::~PlatformPrintDialog() = default;

// Creates the platform dialog on the first call that needs it. If the parts cannot be loaded, it
// shows a warning with the reason and returns nullptr. m_dialog then stays empty, so each later
// call tries again and warns again.
PrintDialog *PlatformPrintDialog::dialog()
{
    if (!m_dialog) {
        QString error;
        const PlatformParts *parts = platformParts(&error);
        if (!parts) {
            QMessageBox::warning(nullptr, QStringLiteral("Quillory"),
                                 QCoreApplication::translate(
                                     "Desktop", "The print dialog cannot open: Quillory could "
                                                "not load its printing part. %1")
                                     .arg(error));
            return nullptr;
        }
        m_dialog = parts->printDialog();
        // A title set before the platform dialog existed is held only in m_title, so it is passed
        // on here.
        m_dialog->setJobTitle(m_title);
    }
    return m_dialog.get();
}

std::unique_ptr<PrintSurface> PlatformPrintDialog::open()
{
    PrintDialog *platform = dialog();
    // With no platform dialog, the caller gets no surface and nothing is printed.
    return platform ? platform->open() : nullptr;
}

void PlatformPrintDialog::print(const std::function<void(PrintSurface &)> &drawJob)
{
    if (PrintDialog *platform = dialog())
        platform->print(drawJob);
}

void PlatformPrintDialog::setJobTitle(const QString &title)
{
    // Kept even while there is no platform dialog, so that dialog() can apply it once one is made.
    m_title = title;
    if (m_dialog)
        m_dialog->setJobTitle(title);
}

} // namespace quillory
