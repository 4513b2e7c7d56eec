// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "launcher/PartPlaces.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace quillory {

namespace {

// This program links no Qt library, so its folder comes from the system itself. Linux
// names a process's own file under /proc; elsewhere the folder cannot be told.
bool ownFolder(char *folder, std::size_t size)
{
#if defined(__linux__)
    const ssize_t n = readlink("/proc/self/exe", folder, size - 1);
    if (n <= 0 || std::size_t(n) >= size - 1) {
        if (n > 0)
            errno = ENAMETOOLONG;
        return false;
    }
    folder[n] = '\0';
    char *slash = std::strrchr(folder, '/');
    if (!slash)
        return false;
    slash[1] = '\0';
    return true;
#else
    (void)folder;
    (void)size;
    errno = ENOSYS;
    return false;
#endif
}

bool joinPath(char *path, std::size_t size, const char *folder, const char *name)
{
    const int n = std::snprintf(path, size, "%s%s", folder, name);
    if (n < 0 || std::size_t(n) >= size) {
        errno = ENAMETOOLONG;
        return false;
    }
    return true;
}

} // namespace

bool findPart(PartPlaces &places, const char *installed, const char *beside)
{
    char folder[PATH_MAX];
    if (ownFolder(folder, sizeof folder) &&
        joinPath(places.installed, sizeof places.installed, folder, installed) &&
        joinPath(places.beside, sizeof places.beside, folder, beside))
        return true;
    std::fprintf(stderr, "quillory: cannot tell where the program is installed: %s\n",
                 std::strerror(errno));
    return false;
}

} // namespace quillory
