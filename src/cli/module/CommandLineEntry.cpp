// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/Commands.h"

// What `quillory` calls once it has loaded this module (see CommandLineStart.h).
extern "C" __attribute__((visibility("default"))) int quillory_command_line(int argc, char **argv)
{
    return quillory::runCommandLine(argc, argv);
}
