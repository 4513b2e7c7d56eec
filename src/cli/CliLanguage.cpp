// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/CliLanguage.h"

#include "settings/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <memory>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

namespace quillory {

namespace {

// Set only when a catalogue was found, and emptied again by endCommandLineLanguage.
std::unique_ptr<QCoreApplication> g_application;
// The application object keeps a reference to its argument count.
int g_argc = 1;
char g_name[] = "quillory";
// Static storage, because the application object keeps these pointers for as long as it lives.
char *g_argv[] = {g_name, nullptr};

} // namespace

QString commandLineFolder()
{
#if defined(Q_OS_UNIX)
    Dl_info self{};
    // Looking up this function's own address gives the file of the module that holds it; a zero
    // result or a null name leaves the folder empty.
    if (dladdr(reinterpret_cast<void *>(&commandLineFolder), &self) != 0 && self.dli_fname)
        return QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
#endif
    return QString();
}

void startCommandLineLanguage()
{
    // An application object that already exists is kept, and no second one is made.
    if (QCoreApplication::instance())
        return;
    const QString folder = commandLineFolder();
    if (folder.isEmpty())
        return;
    const QStringList folders = translationFolders(folder);
    if (translationLanguage(folders).isEmpty())
        return;
    g_application = std::make_unique<QCoreApplication>(g_argc, g_argv);
    installTranslations(folders);
}

void endCommandLineLanguage()
{
    g_application.reset();
}

} // namespace quillory
