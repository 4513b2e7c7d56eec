// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Window1: the Control Panel, the main window where a test is chosen and printed.
#pragma once

#include "library/TestFile.h"
#include "library/TestIndex.h"
#include "printcore/CribTable.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPoint>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TwoColumnList;
class UpDownArrows;

namespace quillory {
class Dialogs;
class PrintDialog;
class WindowFrame;
} // namespace quillory

// The Control Panel: choose a test, the crib mode and the counts, print cribs and game
// cards. It is the program's main window: closing it saves the preferences and ends
// the program.
class Window1 final : public QMainWindow
{
    Q_OBJECT
public:
    // frame: the window manager's frame (by default the platform's).
    Window1(quillory::Dialogs &dialogs, quillory::PrintDialog &printDialog,
            QWidget *parent = nullptr, quillory::WindowFrame *frame = nullptr);
    ~Window1() override;

    // Replaces the list of tests (after the Maintenance window has edited the index):
    // no row stays selected, so no test is loaded for cribs any more.
    void takeTests(const quillory::TestIndex &entries);

    // The crib rows of the loaded test, as the crib pages read them.
    const quillory::CribTable &selTest() const { return SelTest; }

    // Saves the preferences now, as the close step does: the desktop session may end
    // the program without closing its windows.
    void savePreferences();

    // Appends the test index to Tests; says so when there is none.
    void getIndex();
    // Loads the selected test (not the first, built-in one) for cribs.
    void getFileData();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls(QWidget *client);
    void Tests_Change();
    void RB1_Action();
    void RB2_Action();
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    void UpDownArrows2_Up();
    void UpDownArrows2_Down();
    void CribPrint_Action();
    void PrintGameCards_Action();
    void loadForCribs(const quillory::QAPairs &pairs, const QString &name);
    // Saves the preferences and ends the program (unless it is ending already), once,
    // however the window is closed.
    void closeStep(bool quit);
    // Once the window manager has framed the window, puts the frame where it belongs.
    void keepPlace();
    // The saved place, moved where the whole window is on a screen.
    QPoint onScreenPlace() const;

    quillory::Dialogs &m_dialogs;
    quillory::WindowFrame &m_frame;
    // Where the frame's corner goes, until the window manager has settled the window.
    std::optional<QPoint> m_placeAt;
    // Since the window was first shown: a window manager may frame and place it late.
    QElapsedTimer m_shownFor;
    int m_placeCorrections = 0;
    bool m_sawFrame = false;
    quillory::PrintDialog &m_printDialog;
    bool m_closed = false;

    // Tables the user never sees: the crib rows and the built-in test.
    quillory::CribTable SelTest;
    const quillory::QAPairs DefaultTest;

    TwoColumnList *Tests = nullptr;
    QLineEdit *TestSelected = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RB1 = nullptr;
    QRadioButton *RB2 = nullptr;
    QLineEdit *ClassSize = nullptr;
    UpDownArrows *UpDownArrows1 = nullptr;
    QPushButton *CribPrint = nullptr;
    QLineEdit *CardSize = nullptr;
    UpDownArrows *UpDownArrows2 = nullptr;
    QPushButton *PrintGameCards = nullptr;
};
