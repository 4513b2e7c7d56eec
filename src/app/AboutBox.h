// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// AboutBox: the About window (Help > About...).
#pragma once

#include <QMainWindow>

class QLabel;
class QPushButton;

namespace quillory {
class Browser;
class Dialogs;
} // namespace quillory

// The About window: the program's name, the running version, the credits, and two
// buttons that write to the author or visit the maker's web site. It stays open after
// either; its close box closes it.
class AboutBox final : public QMainWindow
{
    Q_OBJECT
public:
    AboutBox(quillory::Browser &browser, quillory::Dialogs &dialogs, QWidget *parent = nullptr);

    void PushButton1_Action();
    void PushButton2_Action();

private:
    quillory::Browser &m_browser;
    quillory::Dialogs &m_dialogs;

    // The controls, by their designer names.
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
};
