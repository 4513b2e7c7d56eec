// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The About and Self Test windows, made by the application's menu commands, and the way
// from Self Test into the update check.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "LocalHttpServer.h"
#include "RecordingBrowser.h"
#include "WindowDriver.h"

#include "app/AboutBox.h"
#include "app/App.h"
#include "quillory/Addresses.h"
#include "quillory/Version.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QList<QWidget *> windowsNamed(const QString &name)
{
    // Tests compare the length of this list with one to check that a menu command given twice
    // reuses its window instead of opening another.
    return WindowDriver::shownWindows(name);
}

template <typename T = QWidget> T *control(QWidget *window, const char *name)
{
    // The lookup matches both the object name and the type T, so asking for a QLabel under a
    // button's name finds nothing.
    T *c = window->findChild<T *>(QLatin1String(name));
    // A missing control stops the whole run through qFatal rather than failing one row, so every
    // caller can use the pointer without a null check.
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// A version label sits at its designed place and shows the whole version: a text longer
// than the designed one widens it to the right, within the window.
bool versionFits(QWidget *c, const QRect &designed)
{
    auto *label = qobject_cast<QLabel *>(c);
    // Worked case: the About box's version label is designed at QRect(129, 60, 59, 20). A text
    // measuring 80 pixels passes only if the label still starts at (129, 60), keeps height 20, is
    // at least 80 wide, and its right() of 129 + width - 1 stays below the parent's width.
    const QRect g = label->geometry();
    // The text is measured with the label's own font, so the width it needs matches what the label
    // shows.
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    return g.topLeft() == designed.topLeft() && g.height() == designed.height() &&
           g.width() >= designed.width() && g.width() >= textWidth &&
           g.right() < label->parentWidget()->width();
}

} // namespace

// Drives the About, Self Test and Update windows through one App built in main. The recording
// browser and fake dialogs are shared by every test function, which is why init empties them and
// cleanup closes every window.
class TestVersionWindows : public QObject
{
    Q_OBJECT
public:
    // The test holds only references; main keeps the App and its fakes alive for the whole run.
    TestVersionWindows(App &app, RecordingBrowser &browser, FakeDialogs &dialogs)
        : m_app(app), m_browser(browser), m_dialogs(dialogs)
    {
    }

private Q_SLOTS:
    void init()
    {
        // Clears what earlier functions recorded, so each test's exact list comparisons see only
        // its own clicks and messages.
        m_browser.opened.clear();
        m_dialogs.messages.clear();
    }
    void cleanup()
    {
        // Only the update test sets this variable; unsetting it here keeps a failed run of that
        // test from sending later tests to its server.
        qunsetenv("QUILLORY_UPDATE_URL");
        // Closing every visible top-level window lets the next test's count of windows by name
        // start from zero.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        // Processes pending events once, so the closes take effect before the next function
        // starts.
        QTest::qWait(0);
    }

    // Each row names one About box control with its designed geometry, text, font and alignment.
    void aboutBoxControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family"); // empty: the system font
        QTest::addColumn<int>("pixels");     // 0: the system size
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("align"); // horizontal alignment; 0 for buttons

        const QString arial = QStringLiteral("Arial");
        // The flags are stored as plain ints because the column is int; the test masks the label's
        // alignment in the same way before comparing.
        const int centre = Qt::AlignHCenter, left = Qt::AlignLeft, right = Qt::AlignRight;
        QTest::newRow("StaticText1") << "StaticText1" << QRect(26, 20, 205, 45) << "Quillory"
                                     << arial << 30 << true << centre;
        QTest::newRow("StaticText3")
            << "StaticText3" << QRect(68, 60, 56, 20) << "Version:" << arial << 12 << true << left;
        // The expected text is the build's own longVersionText, and the rectangle is the designed
        // one, which only this label may widen.
        QTest::newRow("StaticText4") << "StaticText4" << QRect(129, 60, 59, 20)
                                     << quillory::longVersionText() << arial << 12 << true << right;
        QTest::newRow("StaticText2") << "StaticText2" << QRect(77, 86, 104, 87)
                                     << "Developed by\nNorvik Team\n\nSr. Beta Tester\nPilot "
                                        "teachers"
                                     << QString() << 0 << false << centre;
        // Both buttons must be bold, but they have no family or pixel size to check.
        QTest::newRow("PushButton1") << "PushButton1" << QRect(69, 180, 120, 21) << "Email Author"
                                     << QString() << 0 << true << 0;
        QTest::newRow("PushButton2") << "PushButton2" << QRect(69, 217, 120, 21) << "Visit Web Site"
                                     << QString() << 0 << true << 0;
    }
    void aboutBoxControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(int, align);

        // Each data row opens the box anew, since cleanup closed the previous one.
        m_app.HelpAbout();
        QWidget *about = windowsNamed(QStringLiteral("AboutBox")).value(0);
        QVERIFY(about);
        // The name arrives as a QString, while control takes a Latin-1 C string.
        QWidget *c = control(about, name.toLatin1().constData());
        // StaticText4 is the only control allowed to grow, because the version text can be longer
        // than the designed space.
        if (name == u"StaticText4")
            QVERIFY(versionFits(c, place));
        else
            QCOMPARE(c->geometry(), place);
        QCOMPARE(c->font().bold(), bold);
        // An empty family means the system font, so family and size are checked only for the rows
        // that set them.
        if (!family.isEmpty()) {
            QCOMPARE(c->font().family(), family);
            QCOMPARE(c->font().pixelSize(), pixels);
        }
        if (auto *label = qobject_cast<QLabel *>(c)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
            // With plain text format, the label never reads its text as markup.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        } else {
            auto *button = qobject_cast<QPushButton *>(c);
            QCOMPARE(button->text(), text);
            // Neither button may become a default or auto-default button.
            QVERIFY(!button->isDefault() && !button->autoDefault());
        }
    }

    void aboutBox()
    {
        // Called twice on purpose: the second call must bring back the same window, not add one.
        m_app.HelpAbout();
        m_app.HelpAbout();
        QCOMPARE(windowsNamed(QStringLiteral("AboutBox")).size(), 1);
        auto *about = qobject_cast<QMainWindow *>(windowsNamed(QStringLiteral("AboutBox")).first());
        QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
        // The designed 259 by 258 size belongs to the central widget, so the menu bar and the
        // frame do not count towards it.
        QCOMPARE(about->centralWidget()->size(), QSize(259, 258));
        QCOMPARE(about->menuBar()->objectName(), QStringLiteral("MenuBar1"));
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
        // The version is the build's, not the designed text.
        QVERIFY(control<QLabel>(about, "StaticText4")->text() != u"1.1.0 Intel");

        // Each button opens its address and leaves the window open.
        QTest::mouseClick(control(about, "PushButton1"), Qt::LeftButton);
        QTest::mouseClick(control(about, "PushButton2"), Qt::LeftButton);
        // The browser records the clicks in order: first the address made of "mailto:" followed by
        // kAuthorMail, then the web site.
        QCOMPARE(m_browser.opened,
                 (QList<QUrl>{QUrl(QStringLiteral("mailto:") + quillory::kAuthorMail),
                              QUrl(quillory::kMakerWebSite)}));
        // Checks that "mailto" was read as the URL's scheme rather than as part of a path.
        QCOMPARE(m_browser.opened.first().scheme(), QStringLiteral("mailto"));
        // Opening an address must leave the About box on screen.
        QVERIFY(about->isVisible());
    }

    void selfTestWindow()
    {
        // As with the About box, two calls must leave only one Self Test window.
        m_app.CheckforUpdateCheckNow();
        m_app.CheckforUpdateCheckNow();
        QCOMPARE(windowsNamed(QStringLiteral("selfTest")).size(), 1);
        auto *self = qobject_cast<QMainWindow *>(windowsNamed(QStringLiteral("selfTest")).first());
        QCOMPARE(self->windowTitle(), QStringLiteral("Self Test"));
        QCOMPARE(self->centralWidget()->size(), QSize(212, 102));
        QCOMPARE(self->menuBar()->objectName(), QStringLiteral("MenuBar1"));

        auto *label = control<QLabel>(self, "StaticText1");
        QCOMPARE(label->text(), QStringLiteral("Version:"));
        QCOMPARE(label->geometry(), QRect(38, 20, 67, 20));
        QVERIFY(label->font().bold());
        auto *version = control<QLabel>(self, "StaticText2");
        QCOMPARE(version->text(), quillory::longVersionText());
        QVERIFY(version->text() != u"1.1.0 Intel");
        // The designed rectangle for the version here is QRect(110, 20, 65, 20); versionFits lets
        // a longer version widen it only towards the right.
        QVERIFY(versionFits(version, QRect(110, 20, 65, 20)));
        QCOMPARE(int(version->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignRight));
        QVERIFY(!version->font().bold());
        auto *button = control<QPushButton>(self, "PushButton1");
        QCOMPARE(button->text(), QStringLiteral("Check for Updates"));
        QCOMPARE(button->geometry(), QRect(28, 61, 157, 21));
        QVERIFY(button->font().bold());
        // Unlike the About box buttons, this one is the default button, which the Return row of
        // the next test relies on.
        QVERIFY(button->isDefault());
    }

    void checkForUpdatesOpensTheUpdateWindow_data()
    {
        // Both rows run the same path; they differ only in whether the button is clicked or Return
        // is pressed.
        QTest::addColumn<bool>("returnKey");
        QTest::newRow("button") << false;
        QTest::newRow("Return") << true;
    }
    void checkForUpdatesOpensTheUpdateWindow()
    {
        QFETCH(bool, returnKey);
        LocalHttpServer server;
        // A server that never answers keeps the update check waiting, so the Update window can be
        // inspected and then cancelled in mid-request.
        server.neverAnswer();
        // The update check is pointed at this local server through the environment; cleanup
        // removes the variable again.
        qputenv("QUILLORY_UPDATE_URL", server.url().toEncoded());

        m_app.CheckforUpdateCheckNow();
        // A QPointer becomes null once its window is destroyed, which lets the test tell a hidden
        // Self Test window from a deleted one.
        QPointer<QWidget> self = windowsNamed(QStringLiteral("selfTest")).value(0);
        QVERIFY(self);
        if (returnKey) {
            self->activateWindow();
            // Return reaches the default button only in the active window, so the key is sent
            // after activation is confirmed.
            QVERIFY(QTest::qWaitForWindowActive(self));
            QTest::keyClick(self, Qt::Key_Return);
        } else {
            QTest::mouseClick(control(self, "PushButton1"), Qt::LeftButton);
        }
        // The Update window is up, modal, asking the server; Self Test is gone.
        QCOMPARE(windowsNamed(QStringLiteral("updateWindow")).size(), 1);
        QPointer<QWidget> update = windowsNamed(QStringLiteral("updateWindow")).first();
        QVERIFY(update->isModal());
        // Just after the click, the Self Test window may be hidden but still exist; the next line
        // waits until it is actually deleted.
        QVERIFY(self.isNull() || !self->isVisible());
        QTRY_VERIFY(self.isNull());
        // QTRY_COMPARE keeps polling until the server has counted the one request that the Update
        // window sends.
        QTRY_COMPARE(server.requests, 1);

        // Cancel ends the check; no Self Test window comes back.
        QTest::mouseClick(control(update, "PushButton1"), Qt::LeftButton);
        // The click on the Update window's PushButton1 must end in that window being destroyed,
        // not only hidden.
        QTRY_VERIFY(update.isNull());
        // The server counts one dropped connection, which shows the pending request was abandoned
        // rather than left open.
        QTRY_COMPARE(server.dropped, 1);
        QVERIFY(windowsNamed(QStringLiteral("selfTest")).isEmpty());
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    // Visit Web Site with the desktop's own opener: when it fails (no browser installed)
    // or is missing, the teacher is told, with the address.
    void visitWebSiteSaysWhenTheOpenerFails_data()
    {
        QTest::addColumn<QByteArray>("opener"); // its script; empty: there is none
        QTest::addColumn<bool>("told");
        // Each row pairs an opener script body with whether a message is expected. A nonzero exit
        // status, or no opener at all, must produce a message.
        QTest::newRow("the opener fails") << QByteArray("exit 3") << true;
        QTest::newRow("the opener opens") << QByteArray("exit 0") << false;
        QTest::newRow("no opener") << QByteArray() << true;
    }
    void visitWebSiteSaysWhenTheOpenerFails()
    {
        QFETCH(QByteArray, opener);
        QFETCH(bool, told);
        // This temporary folder becomes the whole PATH during the click, so the only opener that
        // can be found is the one written here.
        QTemporaryDir bin;
        const QString ran = bin.filePath(QStringLiteral("ran"));
        if (!opener.isEmpty()) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n: > \"${0%/*}/ran\"\n" + opener + '\n');
            script.close();
            // Without the owner's execute bit, the shell could not run the script from PATH.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        // PATH is swapped only around the click and is restored straight after it.
        qputenv("PATH", bin.path().toLocal8Bit());
        // A real QtBrowser and a separate FakeDialogs replace the shared fakes, and the AboutBox
        // is built directly rather than through App.
        quillory::QtBrowser browser;
        FakeDialogs dialogs;
        AboutBox about(browser, dialogs);
        QTest::mouseClick(control(&about, "PushButton2"), Qt::LeftButton);
        qputenv("PATH", path);
        const QStringList message{
            QStringLiteral("No web browser could be started. The address is: ") +
            QUrl(quillory::kMakerWebSite).toString()};
        // For rows with an opener, waiting for the ran file confirms that the script really
        // started before the outcome is judged.
        if (!opener.isEmpty())
            QTRY_VERIFY(QFile::exists(ran)); // the opener ran, and ended
        if (told) {
            QTRY_COMPARE(dialogs.messages, message);
        } else {
            // When no message is expected, a 200 ms wait gives a late failure report time to
            // arrive before the empty list is checked.
            QTest::qWait(200);
            QVERIFY(dialogs.messages.isEmpty());
        }
    }

private:
    App &m_app;
    RecordingBrowser &m_browser;
    FakeDialogs &m_dialogs;
};

int main(int argc, char **argv)
{
    auto browser = std::make_unique<RecordingBrowser>();
    auto dialogs = std::make_unique<FakeDialogs>();
    // The references are taken before the unique_ptrs are moved into App, because after the move
    // the unique_ptrs themselves are empty.
    RecordingBrowser &browserRef = *browser;
    FakeDialogs &dialogsRef = *dialogs;
    App app(argc, argv, std::move(dialogs), std::make_unique<FakePrintDialog>(),
            std::move(browser));
    TestVersionWindows test(app, browserRef, dialogsRef);
    // Passing argc and argv lets the usual QtTest options choose which functions to run and how to
    // report them.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_versionwindows.moc"
