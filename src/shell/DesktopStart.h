#pragma once

#include <climits>

namespace quillory {

// Where a part of Quillory may be: `installed`, its place relative to this program's own
// folder once installed, then `beside`, a file of that name in the same folder (a build
// tree). Both come from this program's own file, never from the arguments or the
// environment, so nothing outside can choose what is started or loaded. Plain C strings:
// `quillory` links no C++ library, so that starting the windows through it costs next to
// nothing.
struct PartPlaces
{
    char installed[PATH_MAX];
    char beside[PATH_MAX];
};
// False, after saying why on standard error, when this program's folder cannot be told.
bool findPart(PartPlaces &places, const char *installed, const char *beside);

// Replaces this process with the desktop program, passing `argv` on (the window system
// and the running-copy check then see the same name and process). It is looked for where
// it is installed beside this program, then in the same folder (a build tree). Returns
// only when it cannot be started, after saying why on standard error: the exit status.
int startDesktop(char **argv);

} // namespace quillory
