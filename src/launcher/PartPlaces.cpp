// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "launcher/PartPlaces.h"

#include "partcheck/PartCheck.h"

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

// True when folder (ending in "/") is named like the install's program folder.
bool installedProgram(const char *folder)
{
    const std::size_t n = std::strlen(folder);
    const std::size_t name = std::strlen(QUILLORY_BIN_NAME);
    return n > name + 1 && folder[n - name - 2] == '/' &&
           std::strncmp(folder + n - name - 1, QUILLORY_BIN_NAME, name) == 0;
}

} // namespace

bool findPart(PartPlaces &places, const char *installed, const char *beside)
{
    char folder[PATH_MAX];
    places.installed[0] = '\0';
    if (ownFolder(folder, sizeof folder) &&
        joinPath(places.beside, sizeof places.beside, folder, beside) &&
        (!installedProgram(folder) ||
         joinPath(places.installed, sizeof places.installed, folder, installed)))
        return true;
    std::fprintf(stderr, "quillory: cannot tell where the program is installed: %s\n",
                 std::strerror(errno));
    return false;
}

bool choosePart(const PartPlaces &places, const char *verb, const char *what,
                char (&real)[PATH_MAX])
{
    // In a build tree the place beside is all there is; once installed, the installed
    // place is the one a teacher should hear of when neither has the part.
    char why[PATH_MAX + 128] = "";
    const char *const paths[] = {places.beside, places.installed};
    for (const char *path : paths) {
        if (!path[0])
            continue;
        switch (checkPart(path, real, why, sizeof why)) {
        case PartCheck::Trusted:
            return true;
        case PartCheck::Missing:
            continue;
        case PartCheck::Refused:
            // Never passed over for the next place: someone is at work here.
            std::fprintf(stderr, "quillory: will not %s %s: %s\n", verb, what, why);
            return false;
        }
    }
    std::fprintf(stderr, "quillory: cannot %s %s: %s\n", verb, what, why);
    return false;
}

} // namespace quillory
