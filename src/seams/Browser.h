// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QUrl>

class QWidget;

namespace quillory {

class Dialogs;

// Opens an address in the user's programs: a web page in the browser, a mailto: address
// in the mail program. A seam, so that tests record the address instead.
class Browser
{
public:
    virtual ~Browser() = default;
    // False when no program could be started for it.
    virtual bool open(const QUrl &address) = 0;
};

class QtBrowser final : public Browser
{
public:
    bool open(const QUrl &address) override;
};

// Opens address; when no program can be started for it, says so with the address, so
// that the user can copy it. Returns whether it was opened.
bool openOrShowAddress(Browser &browser, Dialogs &dialogs, QWidget *parent, const QUrl &address);

} // namespace quillory
