#include "shell/CommandLine.h"

#include <cstdio>

namespace quillory {

int runCommandLine(int argc, char **argv)
{
    (void)argc;
    std::fprintf(stderr, "quillory: unknown argument '%s'\n", argv[1]);
    return 2;
}

} // namespace quillory
