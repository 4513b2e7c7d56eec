// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/PlatformParts.h"

namespace quillory {

// Linked in: the parts are always there.
const PlatformParts *platformParts(QString *error)
{
    Q_UNUSED(error);
    return &linkedPlatformParts();
}

} // namespace quillory
