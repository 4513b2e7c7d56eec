// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

namespace quillory {

// Runs the headless command line (printing to PDF, --help, --version) and returns the
// process's exit status. The commands are a table (commands() in Commands.cpp); those that
// draw with Qt run in the drawing module (DrawingModule.h).
int runCommandLine(int argc, char **argv);

} // namespace quillory
