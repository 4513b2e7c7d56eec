/*
 * Runs the desktop program as the Qt application object. run() calls startUp(), which registers
 * the menu commands by name, runs the open step and shows the Control Panel, and then
 * runEventLoop(). The Maintenance, Help, About and Self Test windows are built on first request by
 * showWindow(), which keeps each in a QPointer slot so that a later request brings the same window
 * forward. The dialog and print seams are owned here, and every window that borrows them is
 * deleted before they are.
 */
#include "shell/App.h"

#include "library/Module1.h"
#include "maintenance/Maintenance.h"
#include "panel/Window1.h"
#include "printing/PrintDialog.h"
#include "settings/prefModule.h"
#include "platform/Dialogs.h"
#include "platform/MenuBars.h"
#include "platform/QtPrintDialog.h"
#include "widgets/Placement.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

// Stands in for a window still to be built: right class name, title and size.
QWidget *placeholderWindow(const QString &className, const QString &title, QSize size,
                           bool menuBar2 = false)
{
    // The window has no parent, so the caller owns it; showWindow() sets it to delete itself on
    // close.
    auto *window = new QMainWindow();
    window->setObjectName(className);
    window->setWindowTitle(title);
    window->setMenuBar(menuBar2 ? quillory::makeMenuBar2(window) : quillory::makeMenuBar1(window));
    quillory::placeClient(window, nullptr, size);
    return window;
}

} // namespace

App::App(int &argc, char **argv)
    : App(argc, argv, std::make_unique<quillory::QtDialogs>(),
          std::make_unique<quillory::QtPrintDialog>())
{
}

// Window1 and Maintenance take references to these two seams, which is why the destructor deletes
// windows first.
App::App(int &argc, char **argv, std::unique_ptr<quillory::Dialogs> dialogs,
         std::unique_ptr<quillory::PrintDialog> printDialog)
    : QApplication(argc, argv), m_dialogs(std::move(dialogs)), m_printDialog(std::move(printDialog))
{
    setApplicationName(QStringLiteral("Quillory"));
    setApplicationDisplayName(QStringLiteral("Quillory"));
    setApplicationVersion(QStringLiteral("%1.%2.%3")
                              .arg(QUILLORY_VERSION_MAJOR)
                              .arg(QUILLORY_VERSION_MINOR)
                              .arg(QUILLORY_VERSION_REVISION));
    // The Control Panel's close step decides when the program ends.
    setQuitOnLastWindowClosed(false);
}

// Member unique_ptrs are destroyed only after this body has run, so the windows that hold
// references to the seams are gone before them.
App::~App()
{
    // Windows go before the seams they use, and before the application object.
    for (QPointer<QWidget> *slot : {&m_maintenance, &m_help, &m_about, &m_selfTest})
        delete slot->data();
    delete m_window1.data();
    m_menuBar1.reset();
}

void App::openStep()
{
    Module1::CheckFolder();
    prefModule::loadPrefs();
}

void App::startUp()
{
    // The commands are named before any menu bar or window exists.
    attachCommands();
#ifdef Q_OS_MACOS
    // One menu bar for the whole program, shown when no window has its own.
    m_menuBar1.reset(quillory::makeMenuBar1(nullptr));
#endif
    openStep();
    // The window keeps references to the seams, which the App owns and outlives it.
    auto *window = new Window1(*m_dialogs, *m_printDialog);
    window->setMenuBar(quillory::makeMenuBar1(window));
    // m_window1 is a QPointer: it turns null once the Control Panel is deleted, which the checks
    // in createMaintenance() and FileQuit() rely on.
    m_window1 = window;
    window->show();
}

int App::run()
{
    startUp();
    return runEventLoop();
}

int App::runEventLoop()
{
    // With quitting on the last closed window turned off, exec() returns only when something calls
    // exit or quit.
    const int status = exec();
    // The program is ending: every other window runs its own close step.
    for (QPointer<QWidget> *slot : {&m_maintenance, &m_help, &m_about, &m_selfTest}) {
        if (*slot)
            (*slot)->close();
    }
    return status;
}

Window1 *App::controlPanel() const
{
    return m_window1;
}

void App::attachCommands()
{
    quillory::MenuActions &menus = quillory::MenuActions::instance();
    menus.attach(QStringLiteral("FilePrintHelp"), [this] { FilePrintHelp(); });
    menus.attach(QStringLiteral("MaintenanceShowMaintenance"),
                 [this] { MaintenanceShowMaintenance(); });
    menus.attach(QStringLiteral("CheckforUpdateCheckNow"), [this] { CheckforUpdateCheckNow(); });
    menus.attach(QStringLiteral("HelpShow"), [this] { HelpShow(); });
    menus.attach(QStringLiteral("HelpAbout"), [this] { HelpAbout(); });
    menus.attach(QStringLiteral("FileQuit"), [this] { FileQuit(); });
}

// Builds the window only when the slot is empty; with WA_DeleteOnClose a closed window is deleted
// and the QPointer resets, so the next call builds a fresh one.
QWidget *App::showWindow(QPointer<QWidget> &slot, const std::function<QWidget *()> &create)
{
    if (!slot) {
        QWidget *window = create();
        window->setAttribute(Qt::WA_DeleteOnClose);
        slot = window;
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void App::FilePrintHelp()
{
    // Printing the help comes with the Help window.
}

QWidget *App::createMaintenance()
{
    // The callback hands the tests Maintenance gives it to the Control Panel.
    auto *window = new Maintenance(*m_dialogs, [this](const quillory::TestIndex &tests) {
        // Once the Control Panel has closed there is no list left to refill.
        if (m_window1)
            m_window1->takeTests(tests);
    });
    window->setMenuBar(quillory::makeMenuBar1(window));
    return window;
}

void App::MaintenanceShowMaintenance()
{
    showWindow(m_maintenance, [this] { return createMaintenance(); });
}

void App::CheckforUpdateCheckNow()
{
    showWindow(m_selfTest, [] {
        return placeholderWindow(QStringLiteral("selfTest"), QStringLiteral("Self Test"),
                                 {212, 102});
    });
}

void App::HelpShow()
{
    showWindow(m_help, [] {
        return placeholderWindow(QStringLiteral("Help"), QStringLiteral("Quillory Help"),
                                 {350, 348}, true);
    });
}

void App::HelpAbout()
{
    showWindow(m_about, [] {
        return placeholderWindow(QStringLiteral("AboutBox"), QStringLiteral("About..."),
                                 {259, 258});
    });
}

void App::FileQuit()
{
    // A visible Control Panel ends the program through its own close step; without one, exit(0)
    // stops the event loop directly.
    if (m_window1 && m_window1->isVisible())
        m_window1->close();
    else
        exit(0);
}
