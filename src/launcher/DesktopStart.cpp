// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "launcher/DesktopStart.h"

#include "launcher/PartPlaces.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace quillory {

int startDesktop(char **argv)
{
    PartPlaces part;
    if (!findPart(part, QUILLORY_DESKTOP_FROM_BIN, "quillory-desktop"))
        return 1;
#if defined(__unix__)
    int error = ENOENT;
    const char *const places[] = {part.installed, part.beside};
    for (const char *path : places) {
        execv(path, argv); // returns only when it fails
        if (errno != ENOENT)
            error = errno;
    }
    std::fprintf(stderr, "quillory: cannot start the desktop program %s: %s\n", part.installed,
                 std::strerror(error));
#else
    // Taking this process's place is a POSIX call; elsewhere the windows' program is
    // started on its own.
    (void)argv;
    std::fprintf(stderr, "quillory: start the desktop program %s itself on this system\n",
                 part.installed);
#endif
    return 1;
}

} // namespace quillory
