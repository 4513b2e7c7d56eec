// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "launcher/CommandLineStart.h"

#include "launcher/PartPlaces.h"

#include <climits>
#include <cstdio>
#include <dlfcn.h>

namespace quillory {

int runCommandLineModule(int argc, char **argv)
{
    PartPlaces part;
    char path[PATH_MAX];
    if (!findPart(part, QUILLORY_CLI_FROM_BIN, "quillory-cli.so") ||
        !choosePart(part, "load", "the command line", path))
        return 1;
    // Bound lazily, as a program's own libraries are: binding every function of Qt's
    // libraries and theirs at once would cost a short command half its work again.
    void *module = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        const char *error = dlerror();
        std::fprintf(stderr, "quillory: cannot load the command line: %s\n", error ? error : path);
        return 1;
    }
    using Entry = int (*)(int, char **);
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "quillory_command_line"));
    if (!entry) {
        std::fprintf(stderr, "quillory: cannot load the command line: %s: no command line in it\n",
                     path);
        return 1;
    }
    return entry(argc, argv); // the module stays loaded until the process ends
}

} // namespace quillory
