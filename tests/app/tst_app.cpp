// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Start-up, the menus and the application's commands, on the real application object.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "RecordingBrowser.h"
#include "TempLibrary.h"
#include "WindowDriver.h"

#include "app/App.h"
#include "library/Module1.h"
#include "maintenance/Maintenance.h"
#include "panel/Window1.h"
#include "seams/MenuBars.h"
#include "settings/prefModule.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

QAction *item(const QString &name)
{
    return quillory::MenuActions::instance().action(name);
}

QList<QWidget *> windowsNamed(const QString &name)
{
    return WindowDriver::shownWindows(name);
}

// The names of a menu's items, separators included.
QStringList itemNames(const QMenu *menu)
{
    // Separators are listed by their object names, which is how menuBar1 can expect UntitledMenu1
    // between EditUndo and EditCut.
    QStringList out;
    for (const QAction *a : menu->actions())
        out.append(a->objectName());
    return out;
}

// "name title: item item ..." for every menu of a bar, left to right.
QStringList outline(const QMenuBar *bar)
{
    // Separator actions on the bar itself are skipped; every other bar action must carry a menu,
    // since its menu is read unchecked. One line looks like "FileMenu|&File|FilePrintHelp
    // FilePlayGame FileQuit".
    QStringList out;
    for (const QAction *a : bar->actions()) {
        if (a->isSeparator())
            continue;
        const QMenu *menu = a->menu();
        out.append(menu->objectName() + u'|' + menu->title() + u'|' + itemNames(menu).join(u' '));
    }
    return out;
}

// A window with its own Print Help, and a text field the user may edit.
class OwnCommands final : public QMainWindow, public quillory::WindowCommands
{
public:
    // Uses MenuBar2 and puts a QLineEdit in the centre, so the Edit items have a field of this
    // window to act on.
    OwnCommands()
    {
        setObjectName(QStringLiteral("OwnCommands"));
        setMenuBar(quillory::makeMenuBar2(this));
        field = new QLineEdit(this);
        setCentralWidget(field);
    }
    // Answers true only for FilePrintHelp, counting each one in printed; returning false for any
    // other item lets the application handle it, as frontWindowCommandFirst checks with HelpAbout.
    bool menuCommand(const QString &itemName) override
    {
        if (itemName != u"FilePrintHelp")
            return false;
        ++printed;
        return true;
    }
    QLineEdit *field;
    int printed = 0;
};

} // namespace

// Every test runs on the one App built in main; init and cleanup give each test its own library
// and Control Panel.
class TestApp : public QObject
{
    Q_OBJECT
public:
    explicit TestApp(App &app) : m_app(app) {}

private Q_SLOTS:
    void init();
    void cleanup();
    void startUp();
    void menuBar1();
    void menuBar2();
    void menuBarOverflowIcon();
    void captionsAndShortcuts_data();
    void captionsAndShortcuts();
    void commandsShowOneWindow_data();
    void commandsShowOneWindow();
    void frontWindowCommandFirst();
    void editItemsActOnTheFocusedField();
    void maintenanceRefillsControlPanel();
    void quitSavesAndEnds();

private:
    Window1 *panel() const { return m_app.controlPanel(); }

    App &m_app;
    std::unique_ptr<TempLibrary> m_lib; // a fresh library for each test
};

// Each test starts on a new library with the program started on it (startUp checks the
// start-up itself), and leaves no window behind.
void TestApp::init()
{
    // Module1::CurrentTest is cleared so a test selected in an earlier test cannot carry over into
    // this one.
    m_lib = std::make_unique<TempLibrary>();
    Module1::CurrentTest.clear();
    // startUp is left out because it must see the library folder absent before it calls
    // App::startUp itself.
    if (qstrcmp(QTest::currentTestFunction(), "startUp") != 0)
        m_app.startUp();
}

void TestApp::cleanup()
{
    // Closes every visible top-level window but the Control Panel, which is deleted outright just
    // below.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != panel())
            w->close();
    }
    delete panel();
    // Runs any pending deferred deletions now, so windows closed above are gone before the next
    // test counts windows by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The library goes last, after the windows that were opened on it.
    m_lib.reset();
}

void TestApp::startUp()
{
    // The folder must not exist yet, so the checks below prove that startUp creates the library.
    QVERIFY(!QFileInfo::exists(m_lib->folder()));
    m_app.startUp();
    // The library was made before the Control Panel listed it.
    QVERIFY(QFileInfo::exists(m_lib->path(QStringLiteral("testindex.txt"))));
    Window1 *w = panel();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // The same 150,150 is what quitSavesAndEnds expects to find saved as #Window1Position.
    QCOMPARE(w->pos(), QPoint(150, 150));
    auto *tests = w->findChild<QTableWidget *>(QStringLiteral("Tests"));
    QCOMPARE(tests->rowCount(), 1);
    QCOMPARE(tests->item(0, 1)->text(), QStringLiteral("Inventions"));
    QCOMPARE(w->menuBar()->objectName(), QStringLiteral("MenuBar1"));
    QCOMPARE(windowsNamed(QStringLiteral("Window1")).size(), 1);
}

void TestApp::menuBar1()
{
    // On macOS Qt moves an action with QuitRole into the application menu, so the File menu there
    // lacks FileQuit.
    const QString file =
#ifdef Q_OS_MACOS
        QStringLiteral("FileMenu|&File|FilePrintHelp FilePlayGame");
#else
        QStringLiteral("FileMenu|&File|FilePrintHelp FilePlayGame FileQuit");
#endif
    const QStringList expected = {
        file,
        QStringLiteral("EditMenu|&Edit|EditUndo UntitledMenu1 EditCut EditCopy EditPaste "
                       "EditClear UntitledMenu0 EditSelectAll"),
        QStringLiteral("MaintenanceMenu|Maintenance|MaintenanceShowMaintenance"),
        QStringLiteral("CheckforUpdateMenu|Check for Update|CheckforUpdateCheckNow"),
        QStringLiteral("HelpMenu|Help |HelpShow HelpAbout")};
    QCOMPARE(outline(panel()->menuBar()), expected);
    // The two untitled entries of the Edit menu must be real separators, not plain items that
    // happen to carry those names.
    for (const QString &separator :
         {QStringLiteral("UntitledMenu1"), QStringLiteral("UntitledMenu0")})
        QVERIFY(panel()->menuBar()->findChild<QAction *>(separator)->isSeparator());

    // Another window's MenuBar1 holds the very same actions.
    QMainWindow other;
    // A second, separate MenuBar1 must list the same menus and items as the Control Panel's.
    other.setMenuBar(quillory::makeMenuBar1(&other));
    QCOMPARE(outline(other.menuBar()), expected);
    // Bar action 5 holds the Help menu, whose item 1 is HelpAbout; the outline shows five menus,
    // so the bar also holds a separator action that outline skips.
    QCOMPARE(other.menuBar()->actions()[5]->menu()->actions()[1],
             panel()->menuBar()->actions()[5]->menu()->actions()[1]);
    QCOMPARE(other.menuBar()->actions()[5]->menu()->actions()[1],
             item(QStringLiteral("HelpAbout")));
}

void TestApp::menuBar2()
{
    QWidget parent;
    // MenuBar2 has only File and Edit, no Play Game, and names its Edit separators EditSeparator1
    // and EditSeparator2 instead of UntitledMenu1 and UntitledMenu0.
    QMenuBar *bar = quillory::makeMenuBar2(&parent);
    QCOMPARE(bar->objectName(), QStringLiteral("MenuBar2"));
    QCOMPARE(outline(bar),
             (QStringList{QStringLiteral("FileMenu|&File|FilePrintHelp FileQuit"),
                          QStringLiteral("EditMenu|&Edit|EditUndo EditSeparator1 EditCut EditCopy "
                                         "EditPaste EditClear EditSeparator2 EditSelectAll")}));
}

// The menu bars' overflow icon is read only when drawn, and is then the style's own.
void TestApp::menuBarOverflowIcon()
{
    // The application's style must be a QProxyStyle, so the base style can be reached for
    // comparison.
    auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        // Each extension icon from the proxy is compared with the base style's in three ways: its
        // size at 16×16, its pixmap and what it paints.
        const QIcon drawn = style->standardIcon(which);
        const QIcon own = style->baseStyle()->standardIcon(which);
        // A null pixmap here would let two empty icons compare equal and prove nothing.
        QVERIFY(!own.pixmap(16).isNull());
        QCOMPARE(drawn.actualSize(QSize(16, 16)), own.actualSize(QSize(16, 16)));
        QCOMPARE(drawn.pixmap(16).toImage(), own.pixmap(16).toImage());
        // Paints onto a transparent 16×16 image, so any pixel that differs between the two images
        // comes from the icon.
        const auto paint = [](const QIcon &icon) {
            QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
            return image;
        };
        QCOMPARE(paint(drawn), paint(own));
    }
}

void TestApp::captionsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    // The menu role is stored as an int so the data row and the action's QAction::MenuRole compare
    // as plain numbers.
    QTest::addColumn<int>("role");

    // Qt::CTRL stands for the Command key on macOS, so one row serves every platform.
    const auto cmd = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    const int none = QAction::NoRole;
    QTest::newRow("FilePrintHelp") << "FilePrintHelp"
                                   << "Print Help" << cmd(Qt::Key_P) << none;
    QTest::newRow("FilePlayGame") << "FilePlayGame"
                                  << "Play Game..." << cmd(Qt::Key_G) << none;
    QTest::newRow("FileQuit") << "FileQuit"
                              << "&Quit" << cmd(Qt::Key_Q) << int(QAction::QuitRole);
    QTest::newRow("EditUndo") << "EditUndo"
                              << "&Undo" << cmd(Qt::Key_Z) << none;
    QTest::newRow("EditCut") << "EditCut"
                             << "Cu&t" << cmd(Qt::Key_X) << none;
    QTest::newRow("EditCopy") << "EditCopy"
                              << "&Copy" << cmd(Qt::Key_C) << none;
    QTest::newRow("EditPaste") << "EditPaste"
                               << "&Paste" << cmd(Qt::Key_V) << none;
    // An empty QKeySequence asserts that the item has no shortcut at all.
    QTest::newRow("EditClear") << "EditClear"
                               << "&Delete" << QKeySequence() << none;
    QTest::newRow("EditSelectAll") << "EditSelectAll"
                                   << "Select &All" << cmd(Qt::Key_A) << none;
    QTest::newRow("MaintenanceShowMaintenance") << "MaintenanceShowMaintenance"
                                                << "Show Maintenance" << QKeySequence() << none;
    // Export Test is still checked here, in the shared registry, although only the Maintenance
    // window's menu shows it.
    QTest::newRow("MaintenanceExportTest") << "MaintenanceExportTest"
                                           << "Export Test..." << cmd(Qt::Key_E) << none;
    QTest::newRow("CheckforUpdateCheckNow")
        << "CheckforUpdateCheckNow"
        << "Check Now" << QKeySequence() << int(QAction::ApplicationSpecificRole);
    QTest::newRow("HelpShow") << "HelpShow"
                              << "Show Help" << QKeySequence(QKeySequence::HelpContents) << none;
    QTest::newRow("HelpAbout") << "HelpAbout"
                               << "About..." << QKeySequence() << int(QAction::AboutRole);
}

void TestApp::captionsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, role);

    QAction *a = item(name);
    QVERIFY(a);
    QCOMPARE(a->objectName(), name);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut(), shortcut);
    QCOMPARE(int(a->menuRole()), role);

    // No other item answers to the same keys.
    for (const QString &other : quillory::MenuActions::instance().itemNames()) {
        if (other == name)
            continue;
        for (const QKeySequence &keys : item(other)->shortcuts())
            QVERIFY2(!a->shortcuts().contains(keys), qPrintable(other));
    }
}

// Each row gives the command, the object name and title of the window it opens, and which menu bar
// that window must carry.
void TestApp::commandsShowOneWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("menuBar");

    QTest::newRow("Show Maintenance") << "MaintenanceShowMaintenance"
                                      << "Maintenance"
                                      << "Quillory Maintenance"
                                      << "MenuBar1";
    QTest::newRow("Show Help") << "HelpShow"
                               << "Help"
                               << "Quillory Help"
                               << "MenuBar2";
    QTest::newRow("About...") << "HelpAbout"
                              << "AboutBox"
                              << "About..."
                              << "MenuBar1";
    QTest::newRow("Check Now") << "CheckforUpdateCheckNow"
                               << "selfTest"
                               << "Self Test"
                               << "MenuBar1";
    QTest::newRow("Play Game...") << "FilePlayGame"
                                  << "PlayWindow"
                                  << "Play Game"
                                  << "MenuBar1";
}

void TestApp::commandsShowOneWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QString, menuBar);

    item(name)->trigger();
    QCOMPARE(windowsNamed(window).size(), 1);
    // A QPointer, so the window's deletion after close can be seen below.
    QPointer<QWidget> first = windowsNamed(window).first();
    QCOMPARE(first->windowTitle(), title);
    // Every window in the table must be a QMainWindow for this cast to hold.
    QCOMPARE(static_cast<QMainWindow *>(first.data())->menuBar()->objectName(), menuBar);

    // Asked again while open, after the Control Panel came to the front: the same window
    // comes to the front, no second one opens.
    panel()->activateWindow();
    // Activation is asynchronous, so the test waits until the Control Panel really is the active
    // window before asking again.
    QVERIFY(QTest::qWaitForWindowActive(panel()));
    item(name)->trigger();
    // The whole list is compared, so a second window of that name would fail here even if the
    // first still came to the front.
    QCOMPARE(windowsNamed(window), QList<QWidget *>{first.data()});
    QTRY_COMPARE(QApplication::activeWindow(), first.data());

    // Closing destroys it and leaves the program running; the next request makes a new one.
    first->close();
    QTRY_VERIFY(first.isNull());
    QVERIFY(panel()->isVisible());
    // Closing a window must not write the preferences file; quitSavesAndEnds checks that the file
    // is written on Quit.
    QVERIFY(!QFileInfo::exists(prefModule::prefsFilePath()));
    item(name)->trigger();
    QCOMPARE(windowsNamed(window).size(), 1);
    // Closed here, since cleanup closes only visible windows and this one must not outlive the
    // row.
    windowsNamed(window).first()->close();
}

void TestApp::frontWindowCommandFirst()
{
    OwnCommands own;
    own.show();
    own.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&own));
    // With OwnCommands in front, Print Help reaches its menuCommand first, which counts it.
    item(QStringLiteral("FilePrintHelp"))->trigger();
    QCOMPARE(own.printed, 1);

    // An item the window has no command for falls to the application.
    item(QStringLiteral("HelpAbout"))->trigger();
    QCOMPARE(windowsNamed(QStringLiteral("AboutBox")).size(), 1);
    windowsNamed(QStringLiteral("AboutBox")).first()->close();

    // With the Control Panel in front, the application's Print Help serves.
    panel()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel()));
    item(QStringLiteral("FilePrintHelp"))->trigger();
    QCOMPARE(own.printed, 1);
}

void TestApp::editItemsActOnTheFocusedField()
{
    Window1 *w = panel();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *tests = w->findChild<QTableWidget *>(QStringLiteral("Tests"));
    // Selecting row 0 must move the focus to the TestSelected field, which then shows the test's
    // name, "Inventions".
    tests->selectRow(0);
    auto *selected = w->findChild<QLineEdit *>(QStringLiteral("TestSelected"));
    QCOMPARE(QApplication::focusWidget(), selected);
    item(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(selected->selectedText(), QStringLiteral("Inventions"));
    // A read-only field cannot be cut or cleared.
    item(QStringLiteral("EditCut"))->trigger();
    item(QStringLiteral("EditClear"))->trigger();
    QCOMPARE(selected->text(), QStringLiteral("Inventions"));

    OwnCommands own;
    own.show();
    own.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&own));
    // The window's own editable field: Cut empties it, Undo brings the text back, and Clear on a
    // full selection empties it again.
    own.field->setText(QStringLiteral("chalk"));
    own.field->setFocus();
    item(QStringLiteral("EditSelectAll"))->trigger();
    item(QStringLiteral("EditCut"))->trigger();
    QCOMPARE(own.field->text(), QString());
    item(QStringLiteral("EditUndo"))->trigger();
    QCOMPARE(own.field->text(), QStringLiteral("chalk"));
    item(QStringLiteral("EditSelectAll"))->trigger();
    item(QStringLiteral("EditClear"))->trigger();
    QCOMPARE(own.field->text(), QString());
}

void TestApp::maintenanceRefillsControlPanel()
{
    Window1 *w = panel();
    auto *tests = w->findChild<QTableWidget *>(QStringLiteral("Tests"));
    auto *selected = w->findChild<QLineEdit *>(QStringLiteral("TestSelected"));
    // Selecting a row sets Module1::CurrentTest, and the refill below must clear it.
    tests->selectRow(0);
    QCOMPARE(Module1::CurrentTest, QStringLiteral("Inventions"));

    item(QStringLiteral("MaintenanceShowMaintenance"))->trigger();
    auto *maintenance =
        qobject_cast<Maintenance *>(windowsNamed(QStringLiteral("Maintenance")).first());
    QVERIFY(maintenance);
    QCOMPARE(maintenance->menuBar()->objectName(), QStringLiteral("MenuBar1"));
    QCOMPARE(maintenance->centralWidget()->size(), QSize(465, 486));
    // Its Maintenance menu, alone of all, also exports a test.
    QCOMPARE(outline(maintenance->menuBar()).at(2),
             QStringLiteral("MaintenanceMenu|Maintenance|MaintenanceShowMaintenance "
                            "MaintenanceExportTest"));

    // A test saved in the Maintenance window reaches the Control Panel when it closes.
    auto *name = maintenance->findChild<QLineEdit *>(QStringLiteral("TestName"));
    name->setText(QStringLiteral("Rivers"));
    auto *q = maintenance->findChild<QWidget *>(QStringLiteral("QField"));
    auto *a = maintenance->findChild<QWidget *>(QStringLiteral("AField"));
    // Adds 25 questions, "Longest river 1?" to "Longest river 25?", each with its answer, typed
    // into the question and answer fields.
    for (int i = 1; i <= 25; ++i) {
        q->setFocus();
        QTest::keyClicks(q, QStringLiteral("Longest river %1?").arg(i));
        QTest::keyClicks(a, QStringLiteral("River %1").arg(i));
        maintenance->AddQA_Action();
    }
    name->setText(QStringLiteral("Rivers"));
    maintenance->SaveTest_Action();
    // The window is expected to delete itself on close; the QPointer shows when that has happened.
    QPointer<QWidget> guard = maintenance;
    maintenance->close();
    QTRY_VERIFY(guard.isNull());

    // The saved test appears as a new second row, marked "Yes" in column 0, with its name in
    // column 1.
    QCOMPARE(tests->rowCount(), 2);
    QCOMPARE(tests->item(1, 0)->text(), QStringLiteral("Yes"));
    QCOMPARE(tests->item(1, 1)->text(), QStringLiteral("Rivers"));
    // After the refill nothing is selected, the field is empty and no current test remains until a
    // row is chosen again.
    QVERIFY(tests->selectedItems().isEmpty());
    QVERIFY(selected->text().isEmpty());
    QVERIFY(Module1::CurrentTest.isEmpty());
    tests->selectRow(1);
    QCOMPARE(Module1::CurrentTest, QStringLiteral("Rivers"));
}

void TestApp::quitSavesAndEnds()
{
    item(QStringLiteral("MaintenanceShowMaintenance"))->trigger();
    QPointer<QWidget> maintenance = windowsNamed(QStringLiteral("Maintenance")).first();
    // The timer fires only once runEventLoop is running, so Quit is chosen from inside the event
    // loop while Maintenance is open; Qt drops the call if the Maintenance window is gone by then.
    QTimer::singleShot(0, maintenance, [] { item(QStringLiteral("FileQuit"))->trigger(); });
    QCOMPARE(m_app.runEventLoop(), 0);
    QVERIFY(!panel()->isVisible());
    // The Maintenance window may already be deleted, or only hidden; either way it must not stay
    // on screen.
    QVERIFY(maintenance.isNull() || !maintenance->isVisible());
    // The whole preferences file is compared byte for byte; the 150,150 matches the position
    // checked in startUp.
    QCOMPARE(m_lib->read(prefModule::prefsFileName()),
             QByteArray(
                 "#Window1Position 150,150\n#NoStudents 25\n#NoCards 1\n#Mode True\n#TestNo 1\n"));
}

int main(int argc, char **argv)
{
    // Fake dialogs, a fake print dialog and a recording browser stand in for the system ones, so
    // no real dialog or browser opens during a test.
    App app(argc, argv, std::make_unique<FakeDialogs>(), std::make_unique<FakePrintDialog>(),
            std::make_unique<RecordingBrowser>());
    TestApp test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
