#include "shell/DesktopStart.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(__unix__)
#include <climits>
#include <unistd.h>
#endif

namespace quillory {

// This program links no Qt library, so its folder comes from the system itself. Linux
// names a process's own file under /proc; elsewhere the folder cannot be told and the
// caller says so.
std::string ownFolder()
{
#if defined(__linux__)
    std::string path(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || size_t(n) >= path.size())
        return {};
    path.resize(size_t(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
#else
    errno = ENOSYS;
    return {};
#endif
}

int startDesktop(char **argv)
{
    const std::string folder = ownFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "quillory: cannot tell where the program is installed: %s\n",
                     std::strerror(errno));
        return 1;
    }
    const std::array<std::string, 2> places{folder + QUILLORY_DESKTOP_FROM_BIN,
                                            folder + "quillory-desktop"};
#if defined(__unix__)
    int error = ENOENT;
    for (const std::string &path : places) {
        execv(path.c_str(), argv); // returns only when it fails
        if (errno != ENOENT)
            error = errno;
    }
    std::fprintf(stderr, "quillory: cannot start the desktop program %s: %s\n", places[0].c_str(),
                 std::strerror(error));
#else
    // Taking this process's place is a POSIX call; elsewhere the windows' program is
    // started on its own.
    (void)argv;
    std::fprintf(stderr, "quillory: start the desktop program %s itself on this system\n",
                 places[0].c_str());
#endif
    return 1;
}

} // namespace quillory
