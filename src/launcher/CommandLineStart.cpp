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
    if (!findPart(part, QUILLORY_CLI_FROM_BIN, "quillory-cli.so"))
        return 1;
    // The first failure says most: the installed place, or the build tree's when that
    // is all there is.
    char why[PATH_MAX + 64] = "";
    const char *const places[] = {part.installed, part.beside};
    for (const char *path : places) {
        // Bound lazily, as a program's own libraries are: binding every function of Qt's
        // libraries and theirs at once would cost a short command half its work again.
        void *module = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            const char *error = dlerror();
            if (!why[0] && error)
                std::snprintf(why, sizeof why, "%s", error);
            continue;
        }
        using Entry = int (*)(int, char **);
        const auto entry = reinterpret_cast<Entry>(dlsym(module, "quillory_command_line"));
        if (entry)
            return entry(argc, argv); // the module stays loaded until the process ends
        std::snprintf(why, sizeof why, "%s: no command line in it", path);
    }
    std::fprintf(stderr, "quillory: cannot load the command line: %s\n", why);
    return 1;
}

} // namespace quillory
