/*
 * Hands an address to the desktop's handler for its scheme.
 */
#include "platform/Browser.h"

#include <QDesktopServices>

namespace quillory {

void QtBrowser::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

} // namespace quillory
