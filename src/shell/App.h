#pragma once

#include <QApplication>
#include <QPointer>
#include <memory>

namespace quillory {
class Dialogs;
class PrintDialog;
} // namespace quillory

// The application object: runs the open step, opens the main window and the event loop.
class App final : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // Start-up after the globals and the application object: the open step, the main
    // window, then the event loop. Returns the exit status.
    int run();

    // The open step: the test library, then the preferences.
    static void openStep();

private:
    std::unique_ptr<quillory::Dialogs> m_dialogs;
    std::unique_ptr<quillory::PrintDialog> m_printDialog;
    QPointer<QWidget> m_mainWindow;
};
