#include "shell/CommandLine.h"
#include "shell/DesktopStart.h"

// The command line's program: it loads Qt's core and drawing libraries only, so a class
// set prints without the cost of loading the windows. Without arguments the desktop
// program takes this process's place.
int main(int argc, char **argv)
{
    if (argc > 1)
        return quillory::runCommandLine(argc, argv);
    return quillory::startDesktop(argv);
}
