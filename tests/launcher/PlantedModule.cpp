// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Someone else's module, with the command line's entry: it says so when it runs.
#include <cstdio>

extern "C" __attribute__((visibility("default"))) int quillory_command_line(int, char **)
{
    std::puts("planted");
    return 42;
}
