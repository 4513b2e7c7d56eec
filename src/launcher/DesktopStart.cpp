// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "launcher/DesktopStart.h"

#include "launcher/PartPlaces.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace quillory {

namespace {

// Qt's options for every program with windows, as QGuiApplication and QApplication read
// them: those followed by a value (or given it after '='), and those alone.
const char *const kWithValue[] = {"platform",
                                  "platformpluginpath",
                                  "platformtheme",
                                  "plugin",
                                  "qwindowgeometry",
                                  "geometry",
                                  "qwindowicon",
                                  "icon",
                                  "qwindowtitle",
                                  "title",
                                  "session",
                                  "display",
                                  "name",
                                  "style",
                                  "stylesheet",
                                  "qmljsdebugger"};
const char *const kAlone[] = {"reverse", "widgetcount", "nograb", "dograb"};

template <std::size_t N>
bool listed(const char *const (&names)[N], const char *name, std::size_t length)
{
    for (const char *listedName : names) {
        if (std::strlen(listedName) == length && std::strncmp(listedName, name, length) == 0)
            return true;
    }
    return false;
}

} // namespace

bool onlyWindowOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *option = argv[i];
        // Qt takes -option and --option alike.
        if (option[0] != '-')
            return false;
        option += option[1] == '-' ? 2 : 1;
        const char *equals = std::strchr(option, '=');
        const std::size_t length = equals ? std::size_t(equals - option) : std::strlen(option);
        if (length == 0)
            return false;
        if (!equals && listed(kAlone, option, length))
            continue;
        if (!listed(kWithValue, option, length))
            return false;
        if (!equals && ++i >= argc)
            return false;
    }
    return true;
}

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
