// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Help: the Help window, the user guide on screen (F1).
#pragma once

#include "seams/MenuBars.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QPushButton;
class QTextEdit;

namespace quillory {
class Dialogs;
class PrintDialog;
class SpellHighlighter;
} // namespace quillory

// The user guide in an editable, spell-checked text area. Edits last as long as the
// window; the next Help window starts again from the built-in text. Its own Print Help
// runs the application's procedure, which prints this window's text.
class Help final : public QMainWindow, public quillory::WindowCommands
{
    Q_OBJECT
public:
    Help(quillory::Dialogs &dialogs, std::function<void()> printHelp, QWidget *parent = nullptr);
    ~Help() override;

    // The text as the user sees it, for printing.
    QTextEdit *textArea() const { return TextArea1; }

    bool menuCommand(const QString &itemName) override;

    void PushButton1_Action();

private:
    quillory::Dialogs &m_dialogs;
    std::function<void()> m_printHelp;

    // The controls, by their designer names.
    QTextEdit *TextArea1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    quillory::SpellHighlighter *m_spelling = nullptr;
};

namespace quillory {

// Prints the help: the footer's time and date taken now, the print dialog, then the
// text of the open Help window, or of one opened for the printout by openHelp. Whatever
// the dialog's answer, the Help window is closed afterwards. Shows no message.
void PrintHelp(PrintDialog &dialog, const QPointer<QWidget> &help,
               const std::function<Help *()> &openHelp);

} // namespace quillory
