#pragma once

#include <QString>

class QWidget;

namespace quillory {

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
    virtual void beep() = 0;
};

class QtDialogs final : public Dialogs
{
public:
    void message(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    QString openFile(QWidget *parent, const QString &title, const QString &folder) override;
    void beep() override;
};

} // namespace quillory
