// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "seams/Browser.h"

#include <QList>
#include <QUrl>

// Keeps the addresses the program asked to open, and opens nothing; says it could not
// when told to, as on a computer with no browser or mail program, or that the program it
// started failed, as the desktop's opener does when it finds none.
class RecordingBrowser final : public quillory::Browser
{
public:
    bool open(const QUrl &address, const std::function<void()> &failedLater) override
    {
        opened.append(address);
        if (!fails && failsLater && failedLater)
            failedLater();
        return !fails;
    }

    QList<QUrl> opened;
    bool fails = false;
    bool failsLater = false;
};
