// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// selfTest: the version window of Check Now, with its Check for Updates button.
#pragma once

#include <QMainWindow>
#include <functional>

class QLabel;
class QPushButton;

// The Self Test window: the running version, and "Check for Updates", which starts the
// update check and closes this window.
class selfTest final : public QMainWindow
{
    Q_OBJECT
public:
    // checkForUpdates opens the Update window.
    explicit selfTest(std::function<void()> checkForUpdates, QWidget *parent = nullptr);

    void PushButton1_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_checkForUpdates;

    // The controls, by their designer names.
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *PushButton1 = nullptr;
};
