// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/LeadingNumber.h"

#include <algorithm>
#include <limits>

namespace quillory {

qint32 leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    // The limit is one past the qint32 maximum. "-2147483648" then negates to exactly the minimum,
    // while anything larger clamps. Reading stops at the first non-digit: "12.7" gives 12.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        // Holding value at the limit keeps value * 10 from overflowing, however many digits
        // follow.
        value = std::min(limit, value * 10 + (text[i].unicode() - u'0'));
        ++i;
    }
    if (negative)
        value = -value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

} // namespace quillory
