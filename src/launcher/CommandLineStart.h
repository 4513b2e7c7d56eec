// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

namespace quillory {

// Loads the command line (the module `quillory-cli.so`, where it is installed beside the
// windows' program, or this program's folder in a build tree) and runs it; only then are
// Qt's libraries loaded, so `quillory` without arguments starts the windows without them.
// The module links Qt Core alone and loads the drawing module beside it itself, for the
// commands that draw.
// The exit status; 1, after saying why on standard error, when the module cannot be loaded.
int runCommandLineModule(int argc, char **argv);

} // namespace quillory
