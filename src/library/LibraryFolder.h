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

} // namespace quillory
