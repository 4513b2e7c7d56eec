// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>

namespace quillory {

// The preferences file's name in the library folder, a carriage return included.
inline const QString kPrefsFileName = QStringLiteral("quillory.txt\r");

// The user's per-user settings folder: $XDG_CONFIG_HOME (or ~/.config) on Linux,
// ~/Library/Preferences on macOS, the roaming AppData folder on Windows.
QString preferencesFolder();

// The test library: the folder "Quillory" inside the preferences folder.
QString libraryFolder();

// Makes sure path is a folder of the library's own that the program may write into: a
// real folder, made (for the user alone) when it is missing. A link (even to a folder), a
// file or anything else by that name is refused and left as it is, so that nothing is
// ever written, replaced or removed through it; error (if given) then names it.
bool ownLibraryFolder(const QString &path, QString *error = nullptr);

} // namespace quillory
