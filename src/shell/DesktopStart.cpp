#include "shell/DesktopStart.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace quillory {

std::string ownFolder()
{
    std::string path(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || size_t(n) >= path.size())
        return {};
    path.resize(size_t(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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
    int error = ENOENT;
    for (const std::string &path : places) {
        execv(path.c_str(), argv); // returns only when it fails
        if (errno != ENOENT)
            error = errno;
    }
    std::fprintf(stderr, "quillory: cannot start the desktop program %s: %s\n", places[0].c_str(),
                 std::strerror(error));
    return 1;
}

} // namespace quillory
