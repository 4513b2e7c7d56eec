#pragma once

#include <QWidget>

// The main window until the Control Panel takes its place: "Quillory", 270 by 484,
// opened at the saved position; closing it saves the preferences and ends the program.
class MainWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
