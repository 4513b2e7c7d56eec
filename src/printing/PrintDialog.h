#pragma once

#include "printing/PrintSurface.h"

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
};

} // namespace quillory
