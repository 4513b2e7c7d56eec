// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QStringView>

namespace quillory {

// The value of the number that text begins with, as the program reads every number
// from a field or a file: leading blanks are skipped, a sign is allowed, a fractional
// part is cut off, and text that begins with no number gives 0. Values beyond the
// 32-bit range are held at its ends.
qint32 leadingNumber(QStringView text);

} // namespace quillory
