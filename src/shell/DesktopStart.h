#pragma once

#include <string>

namespace quillory {

// The folder of this program's own file, with a trailing slash; empty when it cannot be
// told. Never taken from the arguments or the environment, so nothing outside can choose
// what is started or loaded from it.
std::string ownFolder();

// Replaces this process with the desktop program, passing `argv` on (the window system
// and the running-copy check then see the same name and process). It is looked for where
// it is installed beside this program, then in the same folder (a build tree). Returns
// only when it cannot be started, after saying why on standard error: the exit status.
int startDesktop(char **argv);

} // namespace quillory
