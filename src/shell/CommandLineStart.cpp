/*
 * Loads the command line as a shared module found from this program's own folder, first at its
 * installed place and then beside the program, and hands argc and argv to its
 * quillory_command_line entry, returning its exit status. The first loading error is kept for the
 * final message; a module without that entry replaces it with its path.
 */
#include "shell/CommandLineStart.h"

#include "shell/DesktopStart.h"

#include <array>
#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace quillory {

int runCommandLineModule(int argc, char **argv)
{
    const std::string folder = ownFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "quillory: cannot tell where the program is installed\n");
        return 1;
    }
    const std::array<std::string, 2> places{folder + QUILLORY_CLI_FROM_BIN,
                                            folder + "quillory-cli.so"};
    std::string why;
    for (const std::string &path : places) {
        // RTLD_NOW resolves every symbol at once, so a module with missing symbols fails here.
        void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char *error = dlerror();
            if (why.empty() && error)
                why = error;
            continue;
        }
        using Entry = int (*)(int, char **);
        const auto entry = reinterpret_cast<Entry>(dlsym(module, "quillory_command_line"));
        if (entry)
            return entry(argc, argv); // the module stays loaded until the process ends
        why = path + ": no command line in it";
    }
    std::fprintf(stderr, "quillory: cannot load the command line: %s\n", why.c_str());
    return 1;
}

} // namespace quillory
