// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// updateWindow: the Update window, which asks the web server for a newer version.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quillory {
class Browser;
class Dialogs;
class Download;
} // namespace quillory

// The update check: opening the window asks the web server for the update document, and
// the answer either confirms that this version is current or offers the other one. All of
// the check happens in this modal window, and it ends by closing it; closing it earlier
// drops the request.
class updateWindow final : public QDialog
{
    Q_OBJECT
public:
    // Answers are read up to this size; a longer one is cut there.
    static constexpr qsizetype kMaxAnswer = qsizetype{64} * 1024;
    // The whole check, from the request to the answer's end, is given up after this time:
    // a server that never answers, or trickles its answer or its headers, fails like an
    // unreachable one.
    static constexpr std::chrono::milliseconds kTimeLimit{30000};

    updateWindow(quillory::Dialogs &dialogs, quillory::Browser &browser, const QUrl &document,
                 QWidget *parent = nullptr);
    ~updateWindow() override;

    // Shows the offer of version and acts on the user's answer: the download button opens
    // address, "Go to Website" the maker's site and leaves the window open.
    void askUpgrade(const QString &version, const QString &description, const QString &address,
                    bool free);

    // The server's answer: a page (its HTTP status and content), or a failure with a code.
    void hp_PageReceived(int status, const QByteArray &content);
    void hp_Error(int code);

    // Another time limit for the check, counted from now (tests).
    void setTimeLimit(std::chrono::milliseconds limit);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // The server answered with something else than an update document.
    void notAnUpdate();
    void startRequest(const QUrl &document);
    void readAnswer();
    // True (and the failure reported) when the server packed its answer.
    bool packedAnswer();
    void answerEnded();
    void dropRequest();

    quillory::Dialogs &m_dialogs;
    quillory::Browser &m_browser;
    QByteArray m_answer;
    QTimer m_timeLimit;

    // The controls, by their designer names.
    QLabel *StaticText1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    // The request to the web server, while it is out.
    std::unique_ptr<quillory::Download> hp;
    QPushButton *PushButton1 = nullptr;
};
