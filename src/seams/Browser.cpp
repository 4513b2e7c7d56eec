// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/Browser.h"

#include "seams/Dialogs.h"

#include <QDesktopServices>

namespace quillory {

bool QtBrowser::open(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}

bool openOrShowAddress(Browser &browser, Dialogs &dialogs, QWidget *parent, const QUrl &address)
{
    if (browser.open(address))
        return true;
    if (address.scheme() == u"mailto")
        dialogs.message(parent, QStringLiteral("No mail program could be started. Write to: ") +
                                    address.path());
    else
        dialogs.message(parent,
                        QStringLiteral("No web browser could be started. The address is: ") +
                            address.toString());
    return false;
}

} // namespace quillory
