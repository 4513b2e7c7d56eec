#include "shell/DesktopStart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace quillory {

namespace {

// The folder of this program's own file, as Qt finds it: never taken from the
// arguments or the environment, so nothing outside can choose what is started.
QString ownFolder(char **argv)
{
    int argc = 1;
    const QCoreApplication app(argc, argv);
    return QCoreApplication::applicationDirPath();
}

} // namespace

int startDesktop(char **argv)
{
    const QString folder = ownFolder(argv);
    if (folder.isEmpty()) {
        std::fputs("quillory: cannot tell where the program is installed\n", stderr);
        return 1;
    }
    const QByteArray installed =
        QFile::encodeName(QDir(folder).filePath(QStringLiteral(QUILLORY_DESKTOP_FROM_BIN)));
    const QByteArray beside =
        QFile::encodeName(QDir(folder).filePath(QStringLiteral("quillory-desktop")));
#ifdef Q_OS_UNIX
    int error = ENOENT;
    for (const QByteArray &path : {installed, beside}) {
        execv(path.constData(), argv); // returns only when it fails
        if (errno != ENOENT)
            error = errno;
    }
    std::fprintf(stderr, "quillory: cannot start the desktop program %s: %s\n",
                 installed.constData(), std::strerror(error));
#else
    // Taking this process's place is a POSIX call; elsewhere the windows' program is
    // started on its own.
    Q_UNUSED(beside);
    std::fprintf(stderr, "quillory: start the desktop program %s itself on this system\n",
                 installed.constData());
#endif
    return 1;
}

} // namespace quillory
