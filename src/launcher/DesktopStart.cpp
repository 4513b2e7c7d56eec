// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "launcher/DesktopStart.h"

#include "launcher/PartPlaces.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace quillory {

int startDesktop(char **argv)
{
    PartPlaces part;
    char path[PATH_MAX];
    if (!findPart(part, QUILLORY_DESKTOP_FROM_BIN, "quillory-desktop") ||
        !choosePart(part, "start", "the desktop program", path))
        return 1;
#if defined(__unix__)
    execv(path, argv); // returns only when it fails
    std::fprintf(stderr, "quillory: cannot start the desktop program %s: %s\n", path,
                 std::strerror(errno));
#else
    // Taking this process's place is a POSIX call; elsewhere the windows' program is
    // started on its own.
    (void)argv;
    std::fprintf(stderr, "quillory: start the desktop program %s itself on this system\n", path);
#endif
    return 1;
}

} // namespace quillory
