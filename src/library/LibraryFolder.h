#pragma once

#include <QString>

namespace quillory {

// The user's per-user settings folder: $XDG_CONFIG_HOME (or ~/.config) on Linux,
// ~/Library/Preferences on macOS, the roaming AppData folder on Windows.
QString preferencesFolder();

// The test library: the folder "Quillory" inside the preferences folder.
QString libraryFolder();

} // namespace quillory
