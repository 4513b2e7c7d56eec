// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// CliLanguage: the command line in the user's language.
#pragma once

#include <QString>

namespace quillory {

// The folder of the module this code runs in: the command line's, and the drawing
// module's beside it. Empty when the system cannot tell.
QString commandLineFolder();

// Texts are translated through the application object. Where the user's language has a
// catalogue this makes one for the command line, with the catalogues installed on it;
// otherwise the command line runs without one, in English, as it always has.
void startCommandLineLanguage();
// Ends that application object: the commands that draw make their own, for Qt's drawing,
// and install the catalogues on it.
void endCommandLineLanguage();

} // namespace quillory
