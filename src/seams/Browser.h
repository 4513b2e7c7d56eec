// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QUrl>
#include <functional>

class QWidget;

namespace quillory {

class Dialogs;

// Opens an address in the user's programs: a web page in the browser, a mailto: address
// in the mail program. A seam, so that tests record the address instead.
class Browser
{
public:
    virtual ~Browser() = default;
    // False when no program could be started for it. A program started for it may still
    // fail (the desktop's opener finding no browser): failedLater runs then.
    virtual bool open(const QUrl &address, const std::function<void()> &failedLater) = 0;
};

class QtBrowser final : public Browser
{
public:
    bool open(const QUrl &address, const std::function<void()> &failedLater) override;
};

// Opens address; when no program can be started for it, or the one started fails, says
// so with the address, so that the user can copy it. Returns whether a program was
// started for it.
bool openOrShowAddress(Browser &browser, Dialogs &dialogs, QWidget *parent, const QUrl &address);

} // namespace quillory
