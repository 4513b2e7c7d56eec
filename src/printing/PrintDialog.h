// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/PrintSurface.h"

#include <QString>
#include <functional>
#include <memory>

namespace quillory {

// The print dialog, as a seam: the program's opens the platform's dialog, tests hand
// out recording or PDF surfaces.
class PrintDialog
{
public:
    virtual ~PrintDialog() = default;
    // A surface for a new job, or nullptr when the user cancels.
    virtual std::unique_ptr<PrintSurface> open() = 0;

    // Runs one job: drawJob draws it on a surface of this dialog, and nothing happens
    // when the user cancels. A dialog may run drawJob again, should its first way of
    // writing the job fail.
    virtual void print(const std::function<void(PrintSurface &)> &drawJob)
    {
        if (const std::unique_ptr<PrintSurface> surface = open())
            drawJob(*surface);
    }
    // What the next job is called: a saved PDF's title, a printer queue's job name.
    virtual void setJobTitle(const QString &title) { Q_UNUSED(title); }
};

} // namespace quillory
