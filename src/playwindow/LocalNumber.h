// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// localNumber: a number of the Play window in the digits of the user's locale.
#pragma once

#include <QLocale>
#include <QString>

namespace quillory {

// n as the user's locale writes it, without group separators: test and question numbers
// name things, they are not amounts. In English it is QString::number(n).
inline QString localNumber(qint64 n)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(n);
}

} // namespace quillory
