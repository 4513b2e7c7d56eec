// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The update check from end to end: the Update window against a small HTTP server on
// 127.0.0.1, with the dialogs and the browser answered by test doubles.
#include "FakeDialogs.h"
#include "LocalHttpServer.h"
#include "RecordingBrowser.h"

#include "quillory/Addresses.h"
#include "quillory/Version.h"
#include "seams/Dialogs.h"
#include "updatewindow/updateWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using quillory::DialogButton;

namespace {

// This is the exact text FakeDialogs records when the running version is current.
const QString kCurrentMessage =
    QStringLiteral("You are using the current version. No update is available.");

// For an answer that arrived, code is the HTTP status. For a request that failed without an
// answer, it is a QNetworkReply error number. For example, failure(404) ends with "(Code: 404)".
QString failure(int code)
{
    return QStringLiteral("There was a communication error with the website. Please try again "
                          "later. (Code: %1)")
        .arg(code);
}

// This message differs from a communication error: the answer came, but it has no version in it.
const QString kNotAnUpdate =
    QStringLiteral("The server's answer is not an update document. Please try again later.");

// Builds the build's own version with its revision moved by revisionStep. If the build were 2.5.1,
// version(0) would give "2.5.1" and version(1) would give "2.5.2".
QByteArray version(int revisionStep)
{
    return QStringLiteral("%1.%2.%3")
        .arg(quillory::kVersionMajor)
        .arg(quillory::kVersionMinor)
        .arg(quillory::kVersionRevision + revisionStep)
        .toUtf8();
}

// A null free leaves out the Free element entirely. A non-null empty value would still write
// <Free></Free>.
QByteArray document(const QByteArray &currentVersion, const QByteArray &free = {},
                    const QByteArray &description = "Better cards.")
{
    QByteArray doc = "<?xml version=\"1.0\"?>\n<update>\n<Description>" + description +
                     "</Description>\n<CurrentVersion>" + currentVersion + "</CurrentVersion>\n";
    if (!free.isNull())
        doc += "<Free>" + free + "</Free>\n";
    return doc + "</update>\n";
}

// One Update window against one server, as the program makes it.
struct Check
{
    // Members are built in declaration order, so dialogs and browser exist before the window takes
    // them. window is declared last, so it is destroyed first, while they still exist.
    explicit Check(const QUrl &url) : window(std::make_unique<updateWindow>(dialogs, browser, url))
    {
        window->show();
    }
    // Controls are found by the object names the window gives them.
    QLabel *label() const { return window->findChild<QLabel *>(QStringLiteral("StaticText1")); }
    QProgressBar *bar() const
    {
        return window->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    }
    QPushButton *cancel() const
    {
        return window->findChild<QPushButton *>(QStringLiteral("PushButton1"));
    }
    // The window hides when the check ends, so an invisible window means the check is over.
    bool finished() const { return !window->isVisible(); }

    FakeDialogs dialogs;
    RecordingBrowser browser;
    std::unique_ptr<updateWindow> window;
};

// text packed by gzip; with no text, 200 MB of zeros.
QByteArray gzip(const QByteArray &text)
{
    // With text, gzip packs whatever is written to its input. Without text, the shell produces the
    // zeros itself and the empty write adds nothing.
    QProcess packer;
    if (text.isEmpty())
        packer.start(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("head -c 200000000 /dev/zero | gzip -c")});
    else
        packer.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    // Closing the write channel ends gzip's input. Without it, gzip would wait for more and the
    // call would run into its 60-second limit.
    packer.write(text);
    packer.closeWriteChannel();
    packer.waitForFinished(60000);
    return packer.readAllStandardOutput();
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Pins the window's title, size, layout in pixels and first request, while the server never
    // answers.
    void theWindowAsItOpens()
    {
        LocalHttpServer server;
        server.neverAnswer();
        Check check(server.url());
        QCOMPARE(check.window->windowTitle(), QStringLiteral("Update"));
        QCOMPARE(check.window->size(), QSize(300, 120));
        QVERIFY(check.window->isModal());
        QCOMPARE(check.label()->text(), QStringLiteral("Checking for update..."));
        QCOMPARE(check.label()->font().family(), QStringLiteral("Arial"));
        QCOMPARE(check.label()->geometry(), QRect(20, 19, 266, 20));
        QCOMPARE(check.bar()->geometry(), QRect(20, 46, 260, 12));
        QCOMPARE(check.bar()->maximum(), 0); // indeterminate while checking
        QVERIFY(check.bar()->isVisible());
        QCOMPARE(check.cancel()->text(), QStringLiteral("Cancel"));
        QCOMPARE(check.cancel()->geometry(), QRect(208, 80, 72, 20));
        QVERIFY(check.cancel()->isDefault());
        // One plain GET of the document, nothing of our own added.
        QTRY_COMPARE(server.requests, 1);
        // The request path comes from the server's URL. The request must be a plain HTTP/1.1 GET.
        QVERIFY(server.lastRequest.startsWith("GET /Updates/quillory.xml HTTP/1.1\r\n"));
    }

    // A null QString in message, offered or explanation means there is none of that thing in the
    // row.
    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); // the message box, if any
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("offered"); // the version offered, if any
        QTest::addColumn<bool>("free");
        QTest::addColumn<QString>("explanation");

        const QString none;
        QTest::newRow("current") << 200 << document(version(0)) << kCurrentMessage << 0 << none
                                 << false << none;
        // A "b2.5" suffix on the revision, and the fourth field it brings, both leave the version
        // current.
        QTest::newRow("current, fourth field and suffix")
            << 200 << document(version(0) + "b2.5") << kCurrentMessage << 0 << none << false
            << none;
        QTest::newRow("newer, free in lower case")
            << 200 << document(version(1), "yes") << none << 0 << QString::fromUtf8(version(1))
            << true << "Better cards.";
        // Any version other than the running one is offered, an older one included, and a missing
        // Free element means a paid upgrade.
        QTest::newRow("older, no Free: paid")
            << 200 << document("0.1") << none << 0 << "0.1" << false << "Better cards.";
        QTest::newRow("Free other than yes: paid")
            << 200 << document("9.0.0", "No") << none << 0 << "9.0.0" << false << "Better cards.";
        QTest::newRow("multi-line description")
            << 200 << document("9.0.0", "Yes", "First line.\r\nSecond line.\n\nLast.") << none << 0
            << "9.0.0" << true << "First line.\r\nSecond line.\n\nLast.";
        // The markup must arrive in the question exactly as sent, as text.
        QTest::newRow("markup in the answer stays text")
            << 200
            << document("<b>9</b>", "Yes", "<a href=\"http://evil.example/\">here</a><img src=x>")
            << none << 0 << "<b>9</b>" << true
            << "<a href=\"http://evil.example/\">here</a><img src=x>";
        // The answer lost on its way is no answer.
        QTest::newRow("empty answer")
            << 200 << QByteArray() << failure(200) << 1 << none << false << none;
        // Text from the server cannot turn the dialog's own text around.
        QTest::newRow("direction overrides")
            << 200
            << document("9.0.0\xE2\x80\xAE", "Yes",
                        "Fixes \xE2\x80\xAE"
                        "fdp.exe\xE2\x81\xA7 and \xE2\x81\xA9more.")
            << none << 0 << "9.0.0" << true << "Fixes fdp.exe and more.";
        // A status other than 200 fails with that status as its code, with one beep.
        QTest::newRow("not found") << 404 << QByteArray("<html>Not Found</html>") << failure(404)
                                   << 1 << none << false << none;
        // An error page with no body fails as loudly as one with a body.
        QTest::newRow("not found, empty body")
            << 404 << QByteArray() << failure(404) << 1 << none << false << none;
        QTest::newRow("server error, empty body")
            << 500 << QByteArray() << failure(500) << 1 << none << false << none;
        // A good document does not rescue a 500 status: the status decides first.
        QTest::newRow("server error with a document")
            << 500 << document("9.0.0") << failure(500) << 1 << none << false << none;
        // A 200 answer without CurrentVersion gets kNotAnUpdate rather than a communication error.
        QTest::newRow("page without CurrentVersion")
            << 200 << QByteArray("<html><body>Welcome</body></html>") << kNotAnUpdate << 1 << none
            << false << none;
        QTest::newRow("plain text") << 200 << QByteArray("Service temporarily moved.\n")
                                    << kNotAnUpdate << 1 << none << false << none;
    }
    // Each row runs one check against a server that gives one fixed answer.
    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(int, beeps);
        QFETCH(QString, offered);
        QFETCH(bool, free);
        QFETCH(QString, explanation);

        LocalHttpServer server;
        server.answer(status, body);
        Check check(server.url());
        // Every answer here ends the check: an offer is cancelled (the double's default).
        QTRY_VERIFY(check.finished());
        // The check sends exactly one request and no retry.
        QCOMPARE(server.requests, 1);
        QCOMPARE(check.dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(check.dialogs.beeps, beeps);
        // The offer is cancelled in every row, so no page may be opened.
        QVERIFY(check.browser.opened.isEmpty());
        // The label changes only when the version is current. For an offer or a failure it still
        // says it is checking.
        if (message == kCurrentMessage)
            QCOMPARE(check.label()->text(), QStringLiteral("This version is current."));
        else
            QCOMPARE(check.label()->text(), QStringLiteral("Checking for update..."));

        // A row with no offered version must not have asked any question.
        if (offered.isEmpty()) {
            QVERIFY(check.dialogs.questions.isEmpty());
            return;
        }
        QCOMPARE(check.dialogs.questions.size(), 1);
        const FakeDialogs::Question &q = check.dialogs.questions.first();
        QCOMPARE(q.title, QStringLiteral("New version available!"));
        const QString running = quillory::shortVersionText();
        // The whole question text is fixed word for word. Only the offered version, the running
        // version and the free flag vary.
        QCOMPARE(q.message,
                 QStringLiteral("Version ") + offered + QStringLiteral(" is now available. ") +
                     QStringLiteral("(You are using version ") + running + QStringLiteral(".) ") +
                     (free ? QStringLiteral("This is a free upgrade. Would you like to "
                                            "automatically download this update (using your web "
                                            "browser)?")
                           : QStringLiteral("This is a paid upgrade. Would you like to "
                                            "automatically download the trial version (using your "
                                            "web browser)?")));
        QCOMPARE(q.explanation, explanation);
        QCOMPARE(q.alternate, QStringLiteral("Go to Website"));
        // The progress bar is hidden once the offer is made.
        QVERIFY(check.bar()->isHidden());
    }

    // Choosing the download opens the maker's own download page, never the DownloadURL from the
    // answer.
    void downloadOpensOurOwnPage()
    {
        LocalHttpServer server;
        // An address in the answer is never followed.
        server.answer(200, document("9.0.0", "Yes") +
                               "<DownloadURL>http://evil.example/x.exe</DownloadURL>");
        Check check(server.url());
        // The answer is set before any event loop runs, so it is in place when the reply arrives
        // and the question is asked.
        check.dialogs.askAnswers = {DialogButton::Action};
        QTRY_VERIFY(check.finished());
        QCOMPARE(check.browser.opened, QList<QUrl>{QUrl(quillory::kDownloadPage)});
    }

    // Go to Website opens the maker's site but leaves the window open until the user cancels.
    void goToWebsiteWaitsForCancel()
    {
        LocalHttpServer server;
        server.answer(200, document("9.0.0"));
        Check check(server.url());
        check.dialogs.askAnswers = {DialogButton::Alternate};
        QTRY_COMPARE(check.browser.opened, QList<QUrl>{QUrl(quillory::kMakerWebSite)});
        // Gives the window a moment to close by itself, so the next check means something.
        QTest::qWait(50);
        QVERIFY(!check.finished());
        QVERIFY(check.bar()->isHidden());
        QCOMPARE(check.label()->text(), QStringLiteral("Checking for update..."));
        // A click on Cancel closes the window at once, with no message.
        QTest::mouseClick(check.cancel(), Qt::LeftButton);
        QVERIFY(check.finished());
        QCOMPARE(check.dialogs.questions.size(), 1);
        QVERIFY(check.dialogs.messages.isEmpty());
    }

    // With no browser or mail program, the address is shown to copy and the window stays.
    void noBrowser_data()
    {
        QTest::addColumn<DialogButton>("answer");
        QTest::addColumn<QString>("address");
        QTest::newRow("download") << DialogButton::Action << QString(quillory::kDownloadPage);
        QTest::newRow("Go to Website")
            << DialogButton::Alternate << QString(quillory::kMakerWebSite);
    }
    // Opening the page fails, so one message carries the address, and the window stays open.
    void noBrowser()
    {
        QFETCH(DialogButton, answer);
        QFETCH(QString, address);
        LocalHttpServer server;
        server.answer(200, document("9.0.0"));
        Check check(server.url());
        check.browser.fails = true;
        check.dialogs.askAnswers = {answer};
        QTRY_COMPARE(check.dialogs.messages.size(), 1);
        QCOMPARE(check.dialogs.messages.first(),
                 QStringLiteral("No web browser could be started. The address is: ") +
                     QUrl(address).toString());
        QTest::qWait(50);
        QVERIFY(!check.finished());
    }

    // A description of any length is shown whole, in a box that scrolls, and leaves the
    // offer's buttons on the screen.
    void aLongDescriptionFitsTheScreen()
    {
        // 375 passes of an 8-word, 44-character sentence make 3000 words, or 16500 characters.
        QString description;
        for (int word = 0; word < 3000; word += 8)
            description += QStringLiteral("New games and better cards for every class. ");
        const auto box =
            quillory::QtDialogs::questionBox(nullptr, QStringLiteral("New version available!"),
                                             QStringLiteral("Version 9.0.0 is now available."),
                                             description, QStringLiteral("Go to Website"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // The box is measured against the primary screen's available area.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(box->width()).arg(box->height())));
        for (QAbstractButton *button : box->buttons()) {
            // Each button's place is measured on the screen, not within the box.
            const QRect shown(button->mapToGlobal(QPoint()), button->size());
            QVERIFY2(screen.contains(shown), qPrintable(button->text()));
        }
        auto *shown = box->findChild<QPlainTextEdit *>(QStringLiteral("Explanation"));
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->toPlainText(), description);
        // A scroll range above 0 shows the text is longer than its box, so the box scrolls rather
        // than growing off the screen.
        QVERIFY(shown->verticalScrollBar()->maximum() > 0);
    }

    // An answer that cannot be unpacked is a failure of the communication, and the
    // window does not stay at "Checking for update...".
    void badCompression_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not gzip") << QByteArray("<CurrentVersion>9.0.0</CurrentVersion>");
        // A gzip stream ends in an 8-byte trailer, so cutting 12 bytes removes that trailer and
        // some packed data.
        QTest::newRow("cut gzip") << gzip(document("9.0.0")).chopped(12);
        // 200 MB of nothing, packed into a few hundred kilobytes.
        QTest::newRow("bomb") << gzip(QByteArray());
    }
    void badCompression()
    {
        QFETCH(QByteArray, body);
        // If gzip or sh could not run, gzip() returns nothing, and the row would test an empty
        // answer instead.
        QVERIFY(!body.isEmpty());
        LocalHttpServer server;
        // This header makes the network layer try to unpack the body.
        server.extraHeaders = "Content-Encoding: gzip\r\n";
        server.answer(200, body);
        Check check(server.url());
        // Allows up to 20 seconds, since unpacking the bomb row may take a while before it is
        // given up.
        QTRY_VERIFY_WITH_TIMEOUT(check.finished(), 20000);
        QCOMPARE(check.dialogs.messages.size(), 1);
        // Only the start of the message is matched, because the code varies between rows.
        QVERIFY2(check.dialogs.messages.first().startsWith(
                     QStringLiteral("There was a communication error with the website.")),
                 qPrintable(check.dialogs.messages.first()));
        QVERIFY(check.dialogs.questions.isEmpty());
    }

    void refusedConnection()
    {
        // The code is the QNetworkReply error number, because no HTTP status ever arrives.
        Check check(refusingUrl());
        QTRY_VERIFY(check.finished());
        QCOMPARE(check.dialogs.beeps, 1);
        QCOMPARE(check.dialogs.messages,
                 QStringList{failure(QNetworkReply::ConnectionRefusedError)});
        QVERIFY(check.dialogs.questions.isEmpty());
    }

    void notAnHttpAddress()
    {
        // A local file is not read, whatever the environment names.
        Check check(QUrl(QStringLiteral("file:///etc/hostname")));
        QTRY_VERIFY(check.finished());
        QCOMPARE(check.dialogs.beeps, 1);
        QCOMPARE(check.dialogs.messages, QStringList{failure(QNetworkReply::ProtocolUnknownError)});
    }

    void cancelDropsARequestThatNeverEnds_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    // Cancel and Escape must both close the window at once, drop the connection and report
    // nothing.
    void cancelDropsARequestThatNeverEnds()
    {
        QFETCH(bool, escape);
        LocalHttpServer server;
        server.neverAnswer();
        Check check(server.url());
        // Waits until the request has reached the server, so there is a connection to drop.
        QTRY_COMPARE(server.requests, 1);
        QTest::qWait(50);
        QVERIFY(!check.finished());
        if (escape)
            QTest::keyClick(check.window.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(check.cancel(), Qt::LeftButton);
        QVERIFY(check.finished()); // at once
        // The server counts a connection that the client closes.
        QTRY_COMPARE(server.dropped, 1);
        // Gives a late message or beep time to appear before checking there is none.
        QTest::qWait(50);
        QVERIFY(check.dialogs.messages.isEmpty());
        QCOMPARE(check.dialogs.beeps, 0);
    }

    // A server that holds the check open is given up within the time limit, as a
    // communication error.
    void aServerThatNeverEndsIsGivenUp_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("piece");
        QTest::newRow("silent") << QByteArray() << QByteArray();
        // The headers come first, then one byte every 50 ms. The promised 100000 bytes would take
        // 5000 seconds, far past the limit.
        QTest::newRow("a byte at a time")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<CurrentVersion>")
            << QByteArray("9");
        // A new header line every 50 ms means the headers never end.
        QTest::newRow("endless headers")
            << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-More: and more\r\n");
    }
    void aServerThatNeverEndsIsGivenUp()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, piece);
        LocalHttpServer server;
        // An empty piece means the silent row: the server never sends anything.
        if (piece.isEmpty())
            server.neverAnswer();
        else
            server.dribble(start, piece, 50);
        const auto limit = std::chrono::milliseconds(1500);
        QElapsedTimer clock;
        clock.start();
        Check check(server.url());
        // Set before any event loop runs, so the shortened limit is the one the check uses. 1500
        // ms keeps the test short.
        check.window->setTimeLimit(limit);
        // Allows up to 15 seconds, well above the 1.5-second limit.
        QTRY_VERIFY_WITH_TIMEOUT(check.finished(), 15000);
        // Not before its time (the timer may be a little early).
        QVERIFY2(clock.elapsed() >= limit.count() * 9 / 10,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(check.dialogs.beeps, 1);
        // Giving up is reported as a timeout error, with one beep and no offer.
        QCOMPARE(check.dialogs.messages, QStringList{failure(QNetworkReply::TimeoutError)});
        QVERIFY(check.dialogs.questions.isEmpty());
        QCOMPARE(server.requests, 1);
        // The connection must also be dropped, not left open after giving up.
        QTRY_COMPARE(server.dropped, 1);
    }

    void closeBoxDropsTheRequest()
    {
        LocalHttpServer server;
        server.neverAnswer();
        Check check(server.url());
        QTRY_COMPARE(server.requests, 1);
        // close() returns true, so the close is accepted while the request is still pending.
        QVERIFY(check.window->close());
        QTRY_COMPARE(server.dropped, 1);
        QVERIFY(check.dialogs.messages.isEmpty());
    }

    void aLongAnswerIsCut_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("explanation");

        // Only the first kMaxAnswer bytes of an answer are read.
        const qsizetype limit = updateWindow::kMaxAnswer;
        const QByteArray head = "<CurrentVersion>9.0.0</CurrentVersion><Description>";
        // Read up to the limit: the description's end tag lies just inside or just beyond.
        const QByteArray inside(limit - head.size() - 14, 'x');
        // "</Description>" is 14 bytes, so head, filler and end tag fill exactly the limit. The
        // megabyte of blanks after it lies beyond the limit and is never read.
        QTest::newRow("end tag just inside")
            << head + inside + "</Description>" + QByteArray(1 << 20, ' ') << QString() << 1
            << QString::fromLatin1(inside);
        // One blank before the end tag puts its last byte beyond the limit. The description has no
        // end, so its value is empty, yet the version is found and the offer is still made.
        QTest::newRow("end tag one byte beyond")
            << head + inside + " </Description>" << QString() << 1 << QString();
        // The document starts at the limit, so no version is read and no offer is made.
        QTest::newRow("version beyond the limit")
            << QByteArray(limit, ' ') + document("9.0.0") << kNotAnUpdate << 0 << QString();
    }
    // Checks the message, the number of questions and the explanation each cut answer leads to.
    void aLongAnswerIsCut()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(int, questions);
        QFETCH(QString, explanation);

        LocalHttpServer server;
        server.answer(200, body);
        Check check(server.url());
        QTRY_VERIFY(check.finished());
        QCOMPARE(check.dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(check.dialogs.questions.size(), questions);
        if (questions)
            QCOMPARE(check.dialogs.questions.first().explanation, explanation);
    }

    // Builds the offer box directly, without showing it, to inspect its controls.
    void theOfferDialogShowsPlainText()
    {
        // The platform's dialog, built but not shown: every text a label shows is plain.
        const QString explanation = QStringLiteral("<a href=\"http://evil.example/\">x</a>"
                                                   "<img src=\"http://evil.example/i.png\">");
        const QString message = QStringLiteral("Version <b>9</b> is now available.");
        const auto box =
            quillory::QtDialogs::questionBox(nullptr, QStringLiteral("New version available!"),
                                             message, explanation, QStringLiteral("Go to Website"));
        QCOMPARE(box->windowTitle(), QStringLiteral("New version available!"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QStringList shown;
        // The explanation is shown in a plain text edit, so those are collected along with the
        // labels.
        for (const QPlainTextEdit *edit : box->findChildren<QPlainTextEdit *>())
            shown.append(edit->toPlainText());
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            shown.append(label->text());
            // Every label that shows text must show it as plain text and open no links.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->openExternalLinks());
        }
        QVERIFY(shown.contains(message));
        QVERIFY(shown.contains(explanation));
        // Three buttons: the default action, Cancel, and Go to Website.
        QCOMPARE(box->buttons().size(), 3);
        // The default action is the Ok button, and Escape answers Cancel.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
        QStringList captions;
        for (QAbstractButton *b : box->buttons())
            captions.append(b->text());
        QVERIFY(captions.contains(QStringLiteral("Go to Website")));
    }
};

// These tests show real widgets, so they need a full QApplication.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
