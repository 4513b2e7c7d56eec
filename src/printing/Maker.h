#pragma once

#include "quillory/Addresses.h"

#include <QString>

namespace quillory {

// Who made the program, as the printed pages name it.
inline const QString kMakerShortName = QStringLiteral("Norvik");
inline const QString kMakerWebAddress = kMakerHost; // a build setting

// The line at the foot of every crib and above every game: the short name, two spaces
// and the web address.
inline QString makerLine()
{
    return kMakerShortName + QStringLiteral("  ") + kMakerWebAddress;
}

} // namespace quillory
