#include "shell/QtPrintDialog.h"

namespace quillory {

// Stand-in until the printer surface lands.
std::unique_ptr<PrintSurface> QtPrintDialog::open()
{
    return nullptr;
}

} // namespace quillory
