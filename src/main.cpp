#include "shell/App.h"
#include "shell/CommandLine.h"

int main(int argc, char **argv)
{
    // Any argument selects the headless command line, which needs no display.
    if (argc > 1)
        return quillory::runCommandLine(argc, argv);
    App app(argc, argv);
    return app.run();
}
