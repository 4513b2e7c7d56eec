// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace quillory {

// The button that closed a question dialog.
enum class DialogButton { Action, Alternate, Cancel };

// The modal dialogs the windows use, as a seam: the program's show the platform's
// dialogs, tests answer them at once.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // A message box with one OK button.
    virtual void message(QWidget *parent, const QString &text) = 0;
    // A caution box with OK and Cancel, Cancel the default. True when OK is chosen.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // An open-file dialog; the chosen file's path, or empty on Cancel.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &folder) = 0;
    // A save-file dialog for a .txt or .csv file, starting at path (a folder and a name);
    // the chosen file's path (".txt" added to a name without an extension), or empty on
    // Cancel.
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &path) = 0;
    virtual void beep() = 0;
    // A question dialog: a title, a message, an explanation in smaller text below it (in a
    // box that scrolls where it is long), and three buttons: the action button (the default),
    // Cancel, and the alternate button captioned alternate. Every text is shown as plain text.
    virtual DialogButton ask(QWidget *parent, const QString &title, const QString &message,
                             const QString &explanation, const QString &alternate) = 0;
};

class QtDialogs final : public Dialogs
{
public:
    void message(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    QString openFile(QWidget *parent, const QString &title, const QString &folder) override;
    QString saveFile(QWidget *parent, const QString &title, const QString &path) override;
    void beep() override;
    DialogButton ask(QWidget *parent, const QString &title, const QString &message,
                     const QString &explanation, const QString &alternate) override;

    // The question dialog that ask() shows, not yet shown.
    static std::unique_ptr<QMessageBox> questionBox(QWidget *parent, const QString &title,
                                                    const QString &message,
                                                    const QString &explanation,
                                                    const QString &alternate);
};

} // namespace quillory
