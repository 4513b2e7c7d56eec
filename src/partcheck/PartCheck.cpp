// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "partcheck/PartCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillory {

namespace {

// Closes a descriptor on every way out.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Empty when the file or folder is safe; otherwise what is wrong with it.
const char *unsafe(const struct stat &st)
{
    if (st.st_uid != 0 && st.st_uid != geteuid())
        return "belongs to another user";
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return "can be changed by other users";
    return "";
}

} // namespace

PartCheck checkPart(const char *path, char (&real)[PATH_MAX], char *why, std::size_t whySize)
{
    if (!realpath(path, real)) {
        const int error = errno;
        std::snprintf(why, whySize, "%s: %s", path, std::strerror(error));
        return error == ENOENT || error == ENOTDIR ? PartCheck::Missing : PartCheck::Refused;
    }
    // The folder first, then the file through it: the file checked is the one in the
    // folder checked.
    char folder[PATH_MAX];
    std::memcpy(folder, real, sizeof folder);
    char *slash = std::strrchr(folder, '/');
    const char *name = real + (slash - folder) + 1;
    slash[slash == folder ? 1 : 0] = '\0';

    struct stat st
    {
    };
    Descriptor dir{open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0 || fstat(dir.fd, &st) != 0) {
        std::snprintf(why, whySize, "%s: %s", folder, std::strerror(errno));
        return PartCheck::Refused;
    }
    if (const char *wrong = unsafe(st); *wrong) {
        std::snprintf(why, whySize, "%s: its folder %s %s", real, folder, wrong);
        return PartCheck::Refused;
    }
    Descriptor file{openat(dir.fd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW)};
    if (file.fd < 0 || fstat(file.fd, &st) != 0) {
        const int error = errno;
        std::snprintf(why, whySize, "%s: %s", real, std::strerror(error));
        return error == ENOENT ? PartCheck::Missing : PartCheck::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        std::snprintf(why, whySize, "%s is not a file", real);
        return PartCheck::Refused;
    }
    if (const char *wrong = unsafe(st); *wrong) {
        std::snprintf(why, whySize, "%s %s", real, wrong);
        return PartCheck::Refused;
    }
    return PartCheck::Trusted;
}

} // namespace quillory
