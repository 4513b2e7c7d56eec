// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "launcher/CommandLineStart.h"
#include "launcher/DesktopStart.h"

// The command line's program. It links no Qt library: without arguments (or with Qt's
// standard options for windows alone) the desktop program takes this process's place at
// once; with others, the command line is loaded as a module, which brings Qt Core alone
// (the commands that draw load Qt's drawing library through a module of their own).
int main(int argc, char **argv)
{
    if (argc > 1 && !quillory::onlyWindowOptions(argc, argv))
        return quillory::runCommandLineModule(argc, argv);
    return quillory::startDesktop(argv);
}
