// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

namespace quillory {

// Runs the headless command line (printing to PDF, --help, --version) and returns the
// process's exit status.
int runCommandLine(int argc, char **argv);

} // namespace quillory
