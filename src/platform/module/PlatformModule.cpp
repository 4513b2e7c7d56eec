// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/PlatformParts.h"

// The module's one entry: the windows' program looks it up by this name.
extern "C" __attribute__((visibility("default"))) const quillory::PlatformParts *
quillory_platform_parts()
{
    return &quillory::linkedPlatformParts();
}
