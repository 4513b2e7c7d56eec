// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "updatewindow/updateWindow.h"

#include "quillory/Addresses.h"
#include "seams/Browser.h"
#include "seams/Dialogs.h"
#include "seams/PlatformParts.h"
#include "updatedocument/UpdateDocument.h"
#include "widgets/ControlMaker.h"
#include "widgets/Placement.h"
#include "widgets/TextFit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using quillory::place;

updateWindow::updateWindow(quillory::Dialogs &dialogs, quillory::Browser &browser,
                           const QUrl &document, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_browser(browser)
{
    setObjectName(QStringLiteral("updateWindow"));
    //: The Update window's title.
    setWindowTitle(tr("Update"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 120);

    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    StaticText1 = place(quillory::ControlMaker(this).label(tr("Checking for update...")),
                        "StaticText1", QRect(20, 19, 266, 20));
    StaticText1->setFont(arial);

    ProgressBar1 = place(new QProgressBar(this), "ProgressBar1", QRect(20, 46, 260, 12));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    PushButton1 = place(new QPushButton(tr("Cancel"), this), "PushButton1", QRect(208, 80, 72, 20));
    // The default button (Return) and the cancel button (Escape, through reject()).
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    PushButton1->setFocus();
    // The texts keep their fonts, a little smaller where a large one would cut one.
    quillory::fitTexts(this);

    // Opening: the bar runs while the request is out.
    ProgressBar1->setRange(0, 0);
    startRequest(document);
}

updateWindow::~updateWindow()
{
    dropRequest();
}

void updateWindow::startRequest(const QUrl &document)
{
    // The check speaks HTTP only; an address of another kind (a local file, say) fails
    // like an unreachable server, once the window is up.
    const QString scheme = document.scheme().toLower();
    if (!document.isValid() || (scheme != u"http" && scheme != u"https") ||
        document.host().isEmpty()) {
        QTimer::singleShot(0, this,
                           [this] { hp_Error(quillory::DownloadError::ProtocolUnknownError); });
        return;
    }
    QString error;
    const quillory::PlatformParts *parts = quillory::platformParts(&error);
    if (!parts) {
        // No network to ask with: a failure like an unreachable server, once the window
        // is up.
        std::fputs(qPrintable(QStringLiteral("quillory: ") + error + u'\n'), stderr);
        QTimer::singleShot(0, this,
                           [this] { hp_Error(quillory::DownloadError::UnknownNetworkError); });
        return;
    }
    // The document is short: asked for as it is, nothing has to be unpacked, and no
    // packed answer can swell to any size on unpacking.
    hp = parts->download(
        document, {{"Accept-Encoding", "identity"}}, kMaxAnswer, [this] { readAnswer(); },
        [this] { answerEnded(); });
    // The network library's own time-outs wait only while nothing arrives; this one
    // bounds the whole check.
    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this, [this] {
        if (!hp)
            return;
        dropRequest();
        hp_Error(quillory::DownloadError::TimeoutError);
    });
    m_timeLimit.start(kTimeLimit);
}

void updateWindow::setTimeLimit(std::chrono::milliseconds limit)
{
    if (m_timeLimit.isActive())
        m_timeLimit.start(limit);
}

bool updateWindow::packedAnswer()
{
    const QByteArray coding = hp->rawHeader("Content-Encoding").trimmed().toLower();
    if (coding.isEmpty() || coding == "identity")
        return false;
    // Packed all the same: it cannot be read, the communication failed.
    dropRequest();
    hp_Error(quillory::DownloadError::ProtocolFailure);
    return true;
}

void updateWindow::readAnswer()
{
    if (!hp || packedAnswer())
        return;
    m_answer += hp->read(kMaxAnswer - m_answer.size());
    // Enough: what came so far is the answer.
    if (m_answer.size() >= kMaxAnswer)
        answerEnded();
}

void updateWindow::answerEnded()
{
    if (!hp || packedAnswer())
        return;
    const bool cut = m_answer.size() >= kMaxAnswer;
    if (!cut)
        m_answer += hp->read(kMaxAnswer - m_answer.size());
    const QVariant status = hp->httpStatus();
    const int error = cut ? quillory::DownloadError::NoError : hp->error();
    dropRequest();

    // No HTTP answer at all, or one broken off: the platform's error code.
    if (!status.isValid()) {
        hp_Error(error == quillory::DownloadError::NoError
                     ? quillory::DownloadError::UnknownNetworkError
                     : error);
        return;
    }
    const int code = status.toInt();
    if (error != quillory::DownloadError::NoError && code >= 200 && code < 300) {
        hp_Error(error);
        return;
    }
    hp_PageReceived(code, m_answer);
}

void updateWindow::dropRequest()
{
    m_timeLimit.stop();
    hp.reset();
}

void updateWindow::hp_PageReceived(int status, const QByteArray &content)
{
    // An error page of the server is no update document: a failure, with its status.
    if (status < 200 || status >= 300) {
        hp_Error(status);
        return;
    }
    // Nothing at all: the answer was lost on its way, a failure with its status.
    if (content.isEmpty()) {
        hp_Error(status);
        return;
    }
    const QString document = QString::fromUtf8(content);
    const QString version =
        quillory::shownText(quillory::returnValue(document, QStringLiteral("CurrentVersion")));
    if (version.isEmpty()) {
        notAnUpdate();
        return;
    }
    const QString description =
        quillory::shownText(quillory::returnValue(document, QStringLiteral("Description")));
    const bool free =
        quillory::isFreeUpgrade(quillory::returnValue(document, QStringLiteral("Free")));
    ProgressBar1->hide();

    if (quillory::isCurrentVersion(version)) {
        StaticText1->setText(tr("This version is current."));
        StaticText1->repaint();
        const QPointer<updateWindow> self(this);
        m_dialogs.message(this, tr("You are using the current version. No update is "
                                   "available."));
        if (self)
            close();
        return;
    }
    // The download goes to our own page, never to an address from the answer.
    askUpgrade(version, description, quillory::kDownloadPage, free);
}

void updateWindow::hp_Error(int code)
{
    m_dialogs.beep();
    const QPointer<updateWindow> self(this);
    m_dialogs.message(this, tr("There was a communication error with the website. Please try "
                               "again later. (Code: %1)")
                                .arg(code));
    if (self)
        close();
}

void updateWindow::notAnUpdate()
{
    // The server answered, but not with an update document (a wrong page, a portal's
    // sign-in page): no code, which would read like a success.
    m_dialogs.beep();
    const QPointer<updateWindow> self(this);
    m_dialogs.message(this, tr("The server's answer is not an update document. "
                               "Please try again later."));
    if (self)
        close();
}

void updateWindow::askUpgrade(const QString &version, const QString &description,
                              const QString &address, bool free)
{
    const QPointer<updateWindow> self(this);
    const quillory::DialogButton answer =
        m_dialogs.ask(this, tr("New version available!"), quillory::upgradeMessage(version, free),
                      description, tr("Go to Website"));
    if (!self)
        return;
    switch (answer) {
    case quillory::DialogButton::Action:
        // Where no browser starts, the window stays, with the address shown to copy.
        if (quillory::openOrShowAddress(m_browser, m_dialogs, this, QUrl(address)) && self)
            close();
        break;
    case quillory::DialogButton::Alternate:
        // The window waits, bar hidden, until the user closes it.
        quillory::openOrShowAddress(m_browser, m_dialogs, this, QUrl(quillory::kMakerWebSite));
        break;
    case quillory::DialogButton::Cancel:
        close();
        break;
    }
}

void updateWindow::closeEvent(QCloseEvent *event)
{
    // Closing drops any request still out; nothing is reported.
    dropRequest();
    event->accept();
}

void updateWindow::reject()
{
    close();
}
