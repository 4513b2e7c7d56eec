// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// A platform module as an older or newer build would hand it out: the same entry, a table
// of another version, with none of its parts.
#include "seams/PlatformParts.h"

extern "C" __attribute__((visibility("default"))) const quillory::PlatformParts *
quillory_platform_parts()
{
    static const quillory::PlatformParts parts = [] {
        quillory::PlatformParts other;
        other.version = quillory::PlatformParts::kVersion + 1;
        return other;
    }();
    return &parts;
}
