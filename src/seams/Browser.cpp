// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/Browser.h"

#include "seams/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace quillory {

// On Unix other than macOS, runs xdg-open itself and watches its exit; elsewhere, or where
// xdg-open is not on the path, it falls back to QDesktopServices, whose return value is the only
// failure report, and failedLater never runs.
bool QtBrowser::open(const QUrl &address, const std::function<void()> &failedLater)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's opener, run here rather than left to itself, so that its exit status
    // is seen: it ends with a failure where it finds no browser or mail program.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        // Parented to the application object so that it outlives this call; the finished handler
        // deletes it.
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProgram(opener);
        process->setArguments({QString::fromUtf8(address.toEncoded())});
        // All three streams go to the null device, so nothing the opener prints reaches the
        // program's console or waits on its input.
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, process,
                         [process, failedLater](int code, QProcess::ExitStatus status) {
                             // A crash or a nonzero exit both count as failure; an empty
                             // failedLater is skipped.
                             if ((status != QProcess::NormalExit || code != 0) && failedLater)
                                 failedLater();
                             process->deleteLater();
                         });
        process->start();
        // waitForStarted blocks until the opener starts or fails to. A process that never started
        // emits no finished signal, so it is deleted here and false is returned.
        if (process->waitForStarted())
            return true;
        delete process;
        return false;
    }
#else
    (void)failedLater;
#endif
    return QDesktopServices::openUrl(address);
}

bool openOrShowAddress(Browser &browser, Dialogs &dialogs, QWidget *parent, const QUrl &address)
{
    // For a mailto: URL the path is the recipient part without the scheme; any other URL is shown
    // whole.
    const QString text = address.scheme() == u"mailto"
                             ? QCoreApplication::translate(
                                   "Desktop", "No mail program could be started. Write to: %1")
                                   .arg(address.path())
                             : QCoreApplication::translate(
                                   "Desktop", "No web browser could be started. The address is: %1")
                                   .arg(address.toString());
    // The failure may come after the window has closed: the QPointer then gives nullptr rather
    // than a dangling parent. dialogs is captured by reference, so it has to live until the opener
    // ends.
    const QPointer<QWidget> window(parent);
    if (browser.open(address, [&dialogs, window, text] { dialogs.message(window, text); }))
        return true;
    // Nothing could be started, so the message is shown at once.
    dialogs.message(parent, text);
    return false;
}

} // namespace quillory
