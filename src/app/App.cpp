// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "app/App.h"

#include "printing/TextShaping.h"
#include "settings/Translations.h"

#include "app/AboutBox.h"
#include "app/Help.h"
#include "app/SignalPipe.h"
#include "app/SingleInstance.h"
#include "app/selfTest.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/SaveLeftovers.h"
#include "maintenance/Maintenance.h"
#include "panel/Window1.h"
#include "playwindow/PlayWindow.h"
#include "printing/PrintDialog.h"
#include "quillory/Version.h"
#include "seams/Browser.h"
#include "seams/Dialogs.h"
#include "seams/MenuBars.h"
#include "seams/PlatformPrintDialog.h"
#include "settings/prefModule.h"
#include "updatedocument/UpdateDocument.h"
#include "updatewindow/updateWindow.h"
#include "widgets/ScreenFit.h"

#include <QDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMenuBar>
#include <QSessionManager>
#include <cstdio>

namespace {

// The installed icon files by their path: a search of the icon themes costs the start a
// quarter of its work. The sizes of title bars and task switchers only: a window hands
// the window manager every size its icon has, and launchers and docks take the large
// ones from the desktop entry's icon.
QIcon programIcon()
{
    QIcon icon;
    const QString icons =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" QUILLORY_ICONS_FROM_DESKTOP);
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QString file = icons + QStringLiteral("/%1x%1/apps/quillory.png").arg(size);
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

} // namespace

App::App(int &argc, char **argv)
    : App(argc, argv, std::make_unique<quillory::QtDialogs>(),
          std::make_unique<quillory::PlatformPrintDialog>())
{
}

App::App(int &argc, char **argv, std::unique_ptr<quillory::Dialogs> dialogs,
         std::unique_ptr<quillory::PrintDialog> printDialog,
         std::unique_ptr<quillory::Browser> browser)
    : QApplication(argc, argv), m_dialogs(std::move(dialogs)),
      m_printDialog(std::move(printDialog)),
      m_browser(browser ? std::move(browser) : std::make_unique<quillory::QtBrowser>())
{
    quillory::quietFontNotes();
    quillory::deferMenuBarOverflowIcon();
    setApplicationName(QStringLiteral("Quillory"));
    // No display name: the platform would add it to every window's title.
    // The desktop file and the installed icon identify the program to the desktop.
    setDesktopFileName(QStringLiteral("org.quillory.Quillory"));
    setApplicationVersion(quillory::shortVersionText());
    // The windows speak the teacher's language where Quillory has a catalogue for it, and
    // mirror for a language written from right to left (Qt's own catalogue says so too).
    const QString language =
        quillory::installTranslations(quillory::translationFolders(applicationDirPath()));
    if (!language.isEmpty() && QLocale(language).textDirection() == Qt::RightToLeft)
        setLayoutDirection(Qt::RightToLeft);
    // The Control Panel's close step decides when the program ends.
    setQuitOnLastWindowClosed(false);
    // The desktop session may end the program without closing its windows.
    connect(this, &QGuiApplication::commitDataRequest, this, [this] {
        if (m_window1)
            m_window1->savePreferences();
    });
}

App::~App()
{
    // Windows go before the seams they use, and before the application object.
    for (QPointer<QWidget> *slot :
         {&m_maintenance, &m_help, &m_about, &m_selfTest, &m_update, &m_play})
        delete slot->data();
    delete m_window1.data();
    m_menuBar1.reset();
}

void App::openStep()
{
    Module1::CheckFolder();
    quillory::removeSaveLeftovers(quillory::libraryFolder());
    // A test whose file was written but not listed (a run killed between the two) comes
    // back into the list.
    Module1::adoptUnlistedTests();
    prefModule::loadPrefs();
}

void App::startUp()
{
    attachCommands();
#ifdef Q_OS_MACOS
    // One menu bar for the whole program, shown when no window has its own.
    m_menuBar1.reset(quillory::makeMenuBar1(nullptr));
#endif
    openStep();
    auto *window = new Window1(*m_dialogs, *m_printDialog);
    window->setMenuBar(quillory::makeMenuBar1(window));
    m_window1 = window;
    window->show();
    // The icon follows once the Control Panel is up: reading it (Qt looks through its
    // image plugins first) would hold up the window's first appearance by milliseconds.
    QMetaObject::invokeMethod(
        this, [this] { setWindowIcon(programIcon()); }, Qt::QueuedConnection);
    if (m_quitPending)
        window->close();
}

int App::run()
{
    watchShutdownSignals();
    if (!becomeOnlyCopy())
        return m_refused ? 1 : 0;
    startUp();
    return runEventLoop();
}

bool App::becomeOnlyCopy(int waitMs)
{
    // The lock lives in the test library, which must be there first; the open step then
    // finds it in place.
    Module1::CheckFolder();
    m_instance = std::make_unique<quillory::SingleInstance>(quillory::libraryFolder());
    switch (m_instance->claim(waitMs)) {
    case quillory::SingleInstance::Outcome::Forwarded:
        return false;
    case quillory::SingleInstance::Outcome::Unanswered: {
        // A second Control Panel on the same library could undo the other's changes.
        const QString text =
            tr("Quillory is already running on this test library but does not answer. Close "
               "that copy, or end it, and start Quillory again.");
        std::fputs(qPrintable(QStringLiteral("quillory: ") + text + u'\n'), stderr);
        m_refused = true;
        m_dialogs->message(nullptr, text);
        return false;
    }
    case quillory::SingleInstance::Outcome::OnlyCopy:
        break;
    }
    connect(m_instance.get(), &quillory::SingleInstance::activationRequested, this,
            &App::showControlPanel);
    return true;
}

void App::watchShutdownSignals()
{
    auto *pipe = new quillory::SignalPipe(this);
    connect(pipe, &quillory::SignalPipe::received, this, [this] {
        if (m_window1) {
            FileQuit();
            return;
        }
        m_quitPending = true;
        // A message box of the start (no test index, say) would hold up the end.
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->done(0);
    });
}

void App::showControlPanel()
{
    if (!m_window1)
        return;
    m_window1->setWindowState(m_window1->windowState() & ~Qt::WindowMinimized);
    m_window1->show();
    m_window1->raise();
    m_window1->activateWindow();
}

int App::runEventLoop()
{
    const int status = exec();
    // The program is ending: every other window runs its own close step.
    for (QPointer<QWidget> *slot :
         {&m_maintenance, &m_help, &m_about, &m_selfTest, &m_update, &m_play}) {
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
    menus.attach(QStringLiteral("FilePlayGame"), [this] { FilePlayGame(); });
    menus.attach(QStringLiteral("MaintenanceShowMaintenance"),
                 [this] { MaintenanceShowMaintenance(); });
    menus.attach(QStringLiteral("CheckforUpdateCheckNow"), [this] { CheckforUpdateCheckNow(); });
    menus.attach(QStringLiteral("HelpShow"), [this] { HelpShow(); });
    menus.attach(QStringLiteral("HelpAbout"), [this] { HelpAbout(); });
    menus.attach(QStringLiteral("FileQuit"), [this] { FileQuit(); });
}

QWidget *App::showWindow(QPointer<QWidget> &slot, const std::function<QWidget *()> &create)
{
    if (!slot) {
        QWidget *window = create();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // However large its scale or small the screen, all of it on the screen.
        quillory::keepOnScreenWhenShown(window);
        slot = window;
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void App::FilePrintHelp()
{
    quillory::PrintHelp(*m_printDialog, m_help, [this] { return showHelp(); });
}

void App::FilePlayGame()
{
    showWindow(m_play, [] {
        auto *window = new quillory::PlayWindow(quillory::libraryFolder());
        window->setMenuBar(quillory::makeMenuBar1(window));
        return window;
    });
}

Help *App::showHelp()
{
    return static_cast<Help *>(showWindow(m_help, [this] {
        auto *window = new Help(*m_dialogs, [this] { FilePrintHelp(); });
        window->setMenuBar(quillory::makeMenuBar2(window));
        return window;
    }));
}

QWidget *App::createMaintenance()
{
    auto *window = new Maintenance(*m_dialogs, [this](const quillory::TestIndex &tests) {
        // Once the Control Panel has closed there is no list left to refill.
        if (m_window1)
            m_window1->takeTests(tests);
    });
    window->setMenuBar(quillory::makeMaintenanceMenuBar(window));
    return window;
}

void App::MaintenanceShowMaintenance()
{
    showWindow(m_maintenance, [this] { return createMaintenance(); });
}

void App::CheckforUpdateCheckNow()
{
    showWindow(m_selfTest, [this] {
        auto *window = new selfTest([this] { showUpdateWindow(); });
        window->setMenuBar(quillory::makeMenuBar1(window));
        return window;
    });
}

void App::showUpdateWindow()
{
    // Modal: while it is open no other window, and so no second check, can be reached.
    showWindow(m_update, [this] {
        return new updateWindow(*m_dialogs, *m_browser, quillory::updateDocumentUrl());
    });
}

void App::HelpShow()
{
    showHelp();
}

void App::HelpAbout()
{
    showWindow(m_about, [this] {
        auto *window = new AboutBox(*m_browser, *m_dialogs);
        window->setMenuBar(quillory::makeMenuBar1(window));
        return window;
    });
}

void App::FileQuit()
{
    if (m_window1 && m_window1->isVisible())
        m_window1->close();
    else
        exit(0);
}
