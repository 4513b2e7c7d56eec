// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/DrawingModule.h"

#include "cli/CliLanguage.h"
#include "cli/CliTexts.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

namespace quillory {

int runDrawnCommand(const QString &command, const CommandArguments &args)
{
#if defined(Q_OS_UNIX)
    // Beside this module, wherever the launcher found it: never a place from the
    // arguments or the environment.
    const QString folder = commandLineFolder();
    if (folder.isEmpty())
        return reportFailure(CliTexts::tr("cannot tell where the command line is installed"));
    const QString path = folder + QStringLiteral("/quillory-cli-drawing.so");
    // Bound lazily, as the launcher binds this module.
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        const char *why = dlerror();
        return reportFailure(CliTexts::tr("cannot load the command line's drawing: %1")
                                 .arg(QString::fromLocal8Bit(why ? why : "")));
    }
    const auto entry = reinterpret_cast<DrawnCommandEntry>(dlsym(module, "quillory_drawn_command"));
    if (!entry)
        return reportFailure(CliTexts::tr("%1: no drawing in it").arg(path));
    // The drawing makes an application object of its own, and there can be only one.
    endCommandLineLanguage();
    return entry(command, args); // the module stays loaded until the process ends
#else
    (void)args;
    return reportFailure(CliTexts::tr("%1 cannot be run on this system").arg(command));
#endif
}

} // namespace quillory
