#include "shell/App.h"

#include "library/Module1.h"
#include "printing/PrintDialog.h"
#include "settings/prefModule.h"
#include "shell/Dialogs.h"
#include "shell/MainWindow.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillory"));
    setApplicationDisplayName(QStringLiteral("Quillory"));
    setApplicationVersion(QStringLiteral("%1.%2.%3")
                              .arg(QUILLORY_VERSION_MAJOR)
                              .arg(QUILLORY_VERSION_MINOR)
                              .arg(QUILLORY_VERSION_REVISION));
    // The main window's close step decides when the program ends.
    setQuitOnLastWindowClosed(false);
    m_dialogs = std::make_unique<quillory::QtDialogs>();
}

App::~App() = default;

void App::openStep()
{
    Module1::CheckFolder();
    prefModule::loadPrefs();
}

int App::run()
{
    openStep();
    auto *window = new MainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_mainWindow = window;
    window->show();
    return exec();
}
