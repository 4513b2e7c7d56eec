#pragma once

#include <cstddef>

namespace quillory {

// The folder of this program's own file, with a trailing slash, written into `folder`
// (at most `size` bytes with the closing zero); false when it cannot be told. Never
// taken from the arguments or the environment, so nothing outside can choose what is
// started or loaded from it. Plain C strings: `quillory` links no C++ library, so that
// starting the windows through it costs next to nothing.
bool ownFolder(char *folder, std::size_t size);

// `folder` followed by `name` in `path` (at most `size` bytes); false when it is too long.
bool joinPath(char *path, std::size_t size, const char *folder, const char *name);

// Replaces this process with the desktop program, passing `argv` on (the window system
// and the running-copy check then see the same name and process). It is looked for where
// it is installed beside this program, then in the same folder (a build tree). Returns
// only when it cannot be started, after saying why on standard error: the exit status.
int startDesktop(char **argv);

} // namespace quillory
