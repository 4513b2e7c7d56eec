// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

namespace quillory {

// Replaces this process with the desktop program, passing `argv` on (the window system
// and the running-copy check then see the same name and process). It is looked for where
// it is installed beside this program, then in the same folder (a build tree). Returns
// only when it cannot be started, after saying why on standard error: the exit status.
int startDesktop(char **argv);

// True when every argument is one of Qt's standard options for a program's windows
// (-reverse, -style fusion, -platform xcb, -session ID, ...), which the desktop program
// takes as every Qt program does: such a start is a start of the windows.
bool onlyWindowOptions(int argc, char **argv);

} // namespace quillory
