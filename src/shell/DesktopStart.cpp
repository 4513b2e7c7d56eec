#include "shell/DesktopStart.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace quillory {

// This program links no Qt library, so its folder comes from the system itself. Linux
// names a process's own file under /proc; elsewhere the folder cannot be told and the
// caller says so.
bool ownFolder(char *folder, std::size_t size)
{
#if defined(__linux__)
    if (size < 2)
        return false;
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

int startDesktop(char **argv)
{
    char folder[PATH_MAX];
    char installed[PATH_MAX];
    char beside[PATH_MAX];
    if (!ownFolder(folder, sizeof folder) ||
        !joinPath(installed, sizeof installed, folder, QUILLORY_DESKTOP_FROM_BIN) ||
        !joinPath(beside, sizeof beside, folder, "quillory-desktop")) {
        std::fprintf(stderr, "quillory: cannot tell where the program is installed: %s\n",
                     std::strerror(errno));
        return 1;
    }
#if defined(__unix__)
    int error = ENOENT;
    const char *const places[] = {installed, beside};
    for (const char *path : places) {
        execv(path, argv); // returns only when it fails
        if (errno != ENOENT)
            error = errno;
    }
    std::fprintf(stderr, "quillory: cannot start the desktop program %s: %s\n", installed,
                 std::strerror(error));
#else
    // Taking this process's place is a POSIX call; elsewhere the windows' program is
    // started on its own.
    (void)argv;
    std::fprintf(stderr, "quillory: start the desktop program %s itself on this system\n",
                 installed);
#endif
    return 1;
}

} // namespace quillory
