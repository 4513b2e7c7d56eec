/*
 * Holds the fixed 270 by 484 "Quillory" window, placed at the saved position; closing it saves the
 * position and counts, then ends the event loop with status 0.
 */
#include "shell/MainWindow.h"

#include "settings/prefModule.h"

#include <QCloseEvent>
#include <QCoreApplication>

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Quillory"));
    setFixedSize(270, 484);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    move(prefModule::Window1Left, prefModule::Window1Top);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Top comes before left: y() then x().
    prefModule::savePrefs(y(), x(), QString::number(prefModule::NoStudents),
                          QString::number(prefModule::NoCards));
    event->accept();
    QCoreApplication::exit(0);
}
