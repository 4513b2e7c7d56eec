// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "quillory/Addresses.h"

#include <QString>
#include <utility>

namespace quillory {

// Who made the program, as the printed pages name it.
inline const QString kMakerShortName = QStringLiteral("Norvik");
inline const QString kMakerWebAddress = kMakerHost; // a build setting

namespace detail {
// The web address the pages print: the build's unless a test has set another.
inline QString &makerWebAddress()
{
    static QString address = kMakerWebAddress;
    return address;
}
} // namespace detail

// Prints another web address in the build's place from now on, so that tests can see how
// the pages take one the build might have; returns the address before.
inline QString setMakerWebAddressForTesting(QString address)
{
    return std::exchange(detail::makerWebAddress(), std::move(address));
}

// The line at the foot of every crib and above every game: the short name, two spaces
// and the web address.
inline QString makerLine()
{
    return kMakerShortName + QStringLiteral("  ") + detail::makerWebAddress();
}

} // namespace quillory
