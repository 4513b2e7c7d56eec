// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// App: the running program: start-up, the menus and their commands, shutdown.
#pragma once

#include "seams/Browser.h"

#include <QApplication>
#include <QPointer>
#include <functional>
#include <memory>

class Help;
class QMenuBar;
class Window1;

namespace quillory {
class Dialogs;
class PrintDialog;
class SingleInstance;
} // namespace quillory

// The application object: the menus and their commands, the open step, the Control
// Panel and the event loop. It owns the platform seams and hands them to the windows.
class App final : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    // With other dialogs (tests answer them at once) and another browser (without one,
    // the platform's).
    App(int &argc, char **argv, std::unique_ptr<quillory::Dialogs> dialogs,
        std::unique_ptr<quillory::PrintDialog> printDialog,
        std::unique_ptr<quillory::Browser> browser = nullptr);
    ~App() override;

    // The real program: one copy at a time, shutdown signals watched, start-up, then the
    // event loop. Returns the exit status.
    int run();
    // Makes this the one desktop program on this machine. False when another copy runs:
    // it has been asked to bring its Control Panel to the front, or it does not answer
    // (said in a message box), and this one should end. waitMs: how long the other copy
    // is given to answer.
    bool becomeOnlyCopy(int waitMs = 8000);
    // From now on SIGTERM, SIGINT and SIGHUP end the program as the Control Panel's close
    // box does: every window's close step, the preferences saved, exit status 0.
    void watchShutdownSignals();
    // Brings the Control Panel to the front, as a second start asks.
    void showControlPanel();
    // Start-up after the globals and the application object: the menus and their
    // commands, the open step, then the Control Panel.
    void startUp();
    // The open step: the test library, then the preferences.
    static void openStep();
    // The event loop, until the Control Panel's close step ends it; then the other
    // windows close. Returns the exit status.
    int runEventLoop();

    Window1 *controlPanel() const;
    quillory::Dialogs &dialogs() const { return *m_dialogs; }
    quillory::PrintDialog &printDialog() const { return *m_printDialog; }
    quillory::Browser &browser() const { return *m_browser; }

    // The application's menu commands; each shows or fronts one window of its class.
    void FilePrintHelp();
    // Shows the Play window, which plays the recorded games on the screen.
    void FilePlayGame();
    void MaintenanceShowMaintenance();
    void CheckforUpdateCheckNow();
    void HelpShow();
    void HelpAbout();
    // Quits as the platform does: by closing the Control Panel, whose close step saves
    // the preferences and ends the program.
    void FileQuit();

    // The one place the Maintenance window is made.
    QWidget *createMaintenance();
    // The Help window, fronted or made.
    Help *showHelp();
    // Opens the Update window, which starts the update check.
    void showUpdateWindow();

private:
    void attachCommands();
    QWidget *showWindow(QPointer<QWidget> &slot, const std::function<QWidget *()> &create);

    std::unique_ptr<quillory::Dialogs> m_dialogs;
    std::unique_ptr<quillory::PrintDialog> m_printDialog;
    std::unique_ptr<quillory::Browser> m_browser;
    QPointer<Window1> m_window1;
    QPointer<QWidget> m_maintenance;
    QPointer<QWidget> m_help;
    QPointer<QWidget> m_about;
    QPointer<QWidget> m_selfTest;
    QPointer<QWidget> m_update;
    QPointer<QWidget> m_play;
    std::unique_ptr<QMenuBar> m_menuBar1; // the menu bar shown with no window, on macOS
    std::unique_ptr<quillory::SingleInstance> m_instance;
    bool m_quitPending = false; // a shutdown signal came before the Control Panel opened
    bool m_refused = false;     // another copy holds the library and does not answer
};
