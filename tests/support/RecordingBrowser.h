// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "seams/Browser.h"

#include <QList>
#include <QUrl>

// Keeps the addresses the program asked to open, and opens nothing; says it could not
// when told to, as on a computer with no browser or mail program.
class RecordingBrowser final : public quillory::Browser
{
public:
    bool open(const QUrl &address) override
    {
        opened.append(address);
        return !fails;
    }

    QList<QUrl> opened;
    bool fails = false;
};
