// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "cli/CommandParser.h"

#include <QString>

namespace quillory {

// The commands that draw with Qt (the cribs, the guide, and Game Cards whose maker line
// the card font cannot show) run in the module quillory-cli-drawing.so, which lies beside
// this one and is loaded only for them: every other command runs on Qt Core alone.
// What the module's entry, quillory_drawn_command, is called with.
using DrawnCommandEntry = int (*)(const QString &command, const CommandArguments &args);

// Runs the command of that name ("print cribs") in the drawing module with the arguments
// parsed here; the exit status, 1 after saying why when the module cannot be loaded.
int runDrawnCommand(const QString &command, const CommandArguments &args);

} // namespace quillory
