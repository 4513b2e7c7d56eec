// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The Control Panel driven through its real widgets, with the dialog test doubles.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "TempLibrary.h"
#include "WindowDriver.h"

#include "games/GamesFolder.h"
#include "library/DefaultTest.h"
#include "library/LockFile.h"
#include "library/Module1.h"
#include "panel/Window1.h"
#include "settings/CountLimits.h"
#include "settings/PrefsLock.h"
#include "settings/prefModule.h"
#include "widgets/UpDownArrows.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// What a print routine sees of the program's state when it opens its dialog.
struct Seen
{
    // Module1::BatchSize as the dialog opens; in the crib tests the second record, the Student's
    // Crib, shows 1 or the class count.
    qint32 batchSize;
    QString currentTest;
    // prefModule::TestNo as the dialog opens, so it already holds the number this print took.
    qint32 testNo;
    // The window's crib table at that moment, or an empty table while no window has been given.
    quillory::CribTable selTest;
};

// A print dialog double that records the program's state at each open and passes the open on to
// FakePrintDialog, whose jobs and cancel answers the tests read and set.
class SpyPrintDialog final : public quillory::PrintDialog
{
public:
    // One Seen is added for every open, whether or not the job goes on; the job count is left to
    // FakePrintDialog.
    std::unique_ptr<quillory::PrintSurface> open() override
    {
        seen.append({Module1::BatchSize, Module1::CurrentTest, prefModule::TestNo,
                     window ? window->selTest() : quillory::CribTable()});
        return jobs.open();
    }
    FakePrintDialog jobs;
    QList<Seen> seen;
    // Set by Panel::open and by firstStart; while it is null, Seen gets an empty crib table.
    Window1 *window = nullptr;
};

// Builds a tab-separated test file of numbered pairs; testFile("Rivers", 2) gives "Rivers question
// 1\tRivers answer 1\n" and then the same line for 2.
QByteArray testFile(const QString &stem, int lines)
{
    QByteArray out;
    for (int i = 1; i <= lines; ++i)
        out += (stem + QStringLiteral(" question %1\t%2 answer %1\n").arg(i).arg(stem)).toUtf8();
    return out;
}

// Column 2 of a crib row holds the question; sorting lets two tables be compared whatever order
// their rows are in.
QStringList questions(const quillory::CribTable &table)
{
    QStringList out;
    for (const quillory::CribRow &row : table)
        out.append(row[2]);
    out.sort();
    return out;
}

// The same sorted list of questions, taken from pairs, so a crib table can be compared with
// DefaultTest.
QStringList questions(const quillory::QAPairs &pairs)
{
    QStringList out;
    for (const quillory::QAPair &p : pairs)
        out.append(p.question);
    out.sort();
    return out;
}

// A library, preferences and a shown Control Panel for one test, driven through its
// controls' names.
class Panel : public WindowDriver
{
public:
    // The library and preferences are made before any window exists, because the window reads them
    // when it is built.
    explicit Panel(const QByteArray &index = QByteArrayLiteral("Yes,Inventions"),
                   const QByteArray &prefs = QByteArray())
    {
        lib.make(index);
        // A null prefs argument writes no preferences file at all, while an empty non-null one
        // would write an empty file.
        if (!prefs.isNull())
            lib.write(prefModule::prefsFileName(), prefs);
        // Module1's globals outlive each test function, so they are reset here before loadPrefs
        // reads the new file.
        Module1::CurrentTest.clear();
        Module1::BatchSize = 0;
        prefModule::loadPrefs();
    }

    // Builds a new window, which replaces any earlier one, points the driver and the spy at it,
    // and waits until it is shown.
    Window1 &open()
    {
        window = std::make_unique<Window1>(dialogs, printer);
        driven = window.get();
        printer.window = window.get();
        window->show();
        window->activateWindow();
        // A window that is never exposed only warns here; the checks that follow still run.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
        return *window;
    }

    QTableWidget *tests() const { return get<QTableWidget>("Tests"); }
    QString selected() const { return get<QLineEdit>("TestSelected")->text(); }

    void clickRow(int row) const { WindowDriver::clickRow(tests(), row); }
    // Clicks the empty part of the list under its last row, which clears the selection.
    void clickBelowRows() const { WindowDriver::clickBelowRows(tests()); }

    TempLibrary lib;
    FakeDialogs dialogs;
    SpyPrintDialog printer;
    std::unique_ptr<Window1> window;
};

// Two tests flagged Yes and one flagged No; only the tests that write a Rivers.txt give Rivers
// pairs of its own.
const QByteArray kThreeTests = QByteArrayLiteral("Yes,Inventions\nYes,Rivers\nNo,Planets\n");

} // namespace

class TestWindow1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStart();
    void layout_data();
    void layout();
    void windowAndNames();
    void arrows_data();
    void arrows();
    void cribModes_data();
    void cribModes();
    void savedModeChoosesTheCribMode_data();
    void savedModeChoosesTheCribMode();
    void refusedTestKeepsTheLoadedOne_data();
    void refusedTestKeepsTheLoadedOne();
    void listKeys_data();
    void listKeys();
    void clearedSelectionRefusesPrinting();
    void twoRunsShareTheArrangement();
    void printedGamesAreRecorded();
    void printCardsWithoutTest();
    void takeTestsLeavesNoTestLoaded();
    void missingIndex();
    void closeSavesOnceAndQuits();
    void closeBeforeTheEventLoopStillEnds();
    void preferencesComeBack();
    void labelsShareOneSize_data();
    void labelsShareOneSize();
    void offScreenPositionComesBack();
    void testNumbersCountOnFromOtherCopies();
    void countsFromTheFileHeldToTheRange();
    void unrecordedNumberPrintsNothing_data();
    void unrecordedNumberPrintsNothing();
};

// An empty TempLibrary with no preferences shows what a first start gives: CheckFolder leaves a
// one-entry index, and the defaults set the place, the mode and the counts.
void TestWindow1::firstStart()
{
    TempLibrary lib;
    // CheckFolder runs before the window is built; the one Yes row in the list is what it left in
    // the empty folder.
    Module1::CheckFolder();
    prefModule::loadPrefs();
    Module1::CurrentTest.clear();
    FakeDialogs dialogs;
    SpyPrintDialog printer;
    Window1 w(dialogs, printer);
    printer.window = &w;
    w.show();
    w.activateWindow();
    // The wait is for an active window, not only an exposed one, because the focus is checked
    // after the click.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    auto *tests = w.findChild<QTableWidget *>(QStringLiteral("Tests"));
    QCOMPARE(tests->rowCount(), 1);
    QCOMPARE(tests->item(0, 0)->text(), QStringLiteral("Yes"));
    QCOMPARE(tests->item(0, 1)->text(), QStringLiteral("Inventions"));
    QVERIFY(tests->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(w.pos(), QPoint(150, 150));
    QVERIFY(w.findChild<QRadioButton *>(QStringLiteral("RB1"))->isChecked());
    auto *classSize = w.findChild<QLineEdit *>(QStringLiteral("ClassSize"));
    QCOMPARE(classSize->text(), QStringLiteral("25"));
    QVERIFY(!classSize->isEnabled());
    QVERIFY(!w.findChild<UpDownArrows *>(QStringLiteral("UpDownArrows1"))->isEnabled());
    QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("CardSize"))->text(), QStringLiteral("1"));

    // The click lands on the centre of the name cell of the one row.
    QTest::mouseClick(tests->viewport(), Qt::LeftButton, {},
                      tests->visualRect(tests->model()->index(0, 1)).center());
    auto *selected = w.findChild<QLineEdit *>(QStringLiteral("TestSelected"));
    QCOMPARE(selected->text(), QStringLiteral("Inventions"));
    // Loading a test moves the focus to the Selected Test field.
    QCOMPARE(QApplication::focusWidget(), selected);
    QCOMPARE(Module1::CurrentTest, QStringLiteral("Inventions"));
    QCOMPARE(w.selTest().size(), 25);
    QCOMPARE(questions(w.selTest()), questions(quillory::DefaultTest()));

    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("CribPrint")), Qt::LeftButton);
    QVERIFY(dialogs.messages.isEmpty());
    // A single print takes a single number; both jobs below see the same 2.
    QCOMPARE(prefModule::TestNo, 2);
    // The Teacher's Crib, then one Student's Crib, each its own job.
    QCOMPARE(printer.seen.size(), 2);
    // In the first mode both the Teacher's and the Student's Crib are printed once, so both opens
    // see a batch of 1.
    for (const Seen &s : printer.seen) {
        QCOMPARE(s.batchSize, 1);
        QCOMPARE(s.currentTest, QStringLiteral("Inventions"));
        QCOMPARE(s.testNo, 2);
    }
    QCOMPARE(printer.jobs.jobs.size(), 2);
}

// Rects are in the central widget's coordinates; a row with an empty name is a label, looked up by
// its text.
void TestWindow1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Tests") << "Tests" << QRect(21, 27, 229, 82) << "" << false;
    QTest::newRow("TestSelected") << "TestSelected" << QRect(119, 130, 131, 22) << "" << false;
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(31, 175, 211, 100) << "Crib Mode" << true;
    QTest::newRow("RB1") << "RB1" << QRect(44, 203, 191, 27) << "1 Teacher and 1 Student" << true;
    QTest::newRow("RB2") << "RB2" << QRect(44, 237, 191, 20) << "1 Teacher and # Student" << true;
    QTest::newRow("ClassSize") << "ClassSize" << QRect(145, 308, 35, 22) << "25" << true;
    QTest::newRow("UpDownArrows1") << "UpDownArrows1" << QRect(187, 307, 13, 23) << "" << true;
    QTest::newRow("CribPrint") << "CribPrint" << QRect(82, 347, 107, 20) << "Print Cribs" << true;
    QTest::newRow("CardSize") << "CardSize" << QRect(145, 405, 35, 22) << "1" << true;
    QTest::newRow("UpDownArrows2") << "UpDownArrows2" << QRect(187, 404, 13, 23) << "" << true;
    QTest::newRow("PrintGameCards")
        << "PrintGameCards" << QRect(82, 444, 107, 20) << "Print Cards" << true;
    // Labels are found by their text.
    QTest::newRow("Valid") << "" << QRect(21, 7, 44, 20) << "Valid" << true;
    QTest::newRow("Tests label") << "" << QRect(68, 7, 182, 20) << "Tests" << true;
    QTest::newRow("Selected Test:") << "" << QRect(21, 131, 92, 20) << "Selected Test:" << true;
    QTest::newRow("(10 - 99)") << "" << QRect(141, 287, 66, 20) << "(10 - 99)" << true;
    QTest::newRow("# Students:") << "" << QRect(64, 307, 79, 20) << "# Students:" << true;
    QTest::newRow("(1 - 99)") << "" << QRect(148, 384, 66, 20) << "(1 - 99)" << true;
    QTest::newRow("# Game Cards:") << "" << QRect(43, 404, 101, 20) << "# Game Cards:" << true;
}

void TestWindow1::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(bool, bold);

    Panel p;
    Window1 &w = p.open();
    QWidget *client = w.centralWidget();
    QWidget *control = nullptr;
    // If two labels have the same text, the last one found is the one checked.
    if (name.isEmpty()) {
        for (QLabel *label : client->findChildren<QLabel *>())
            if (label->text() == text)
                control = label;
    } else {
        control = client->findChild<QWidget *>(name);
    }
    QVERIFY(control);
    // mapTo the client counts the offsets of any parent between them, so radio buttons inside
    // GroupBox1 are measured from the client too.
    QCOMPARE(QRect(control->mapTo(client, QPoint(0, 0)), control->size()), rect);
    QCOMPARE(control->font().bold(), bold);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        // The whole text shows.
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= rect.width());
    } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(field->text(), text);
        // The count fields are read-only: they change only through their arrows and arrow keys.
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->alignment(), Qt::AlignCenter);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        QCOMPARE(box->title(), text);
    }
}

void TestWindow1::windowAndNames()
{
    Panel p(kThreeTests);
    Window1 &w = p.open();
    QCOMPARE(w.objectName(), QStringLiteral("Window1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quillory"));
    QCOMPARE(w.centralWidget()->size(), QSize(270, 484));
    // A minimum size equal to the maximum size means the window cannot be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));

    // The list: two columns, a fifth and the rest, flag centred, no headings, one row.
    QTableWidget *t = p.tests();
    QCOMPARE(t->columnCount(), 2);
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->item(2, 0)->text(), QStringLiteral("No"));
    QCOMPARE(t->item(2, 1)->text(), QStringLiteral("Planets"));
    QVERIFY(t->horizontalHeader()->isHidden());
    QVERIFY(t->showGrid());
    QCOMPARE(t->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(t->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    // Column 0 gets the viewport width divided by 5, and column 1 the rest; a viewport 227 wide
    // would give 45 and 182.
    const int width = t->viewport()->width();
    QCOMPARE(t->columnWidth(0), width / 5);
    QCOMPARE(t->columnWidth(0) + t->columnWidth(1), width);

    // Screen readers name each control after its label.
    const QList<QPair<const char *, QString>> names = {
        {"Tests", QStringLiteral("Tests")},
        {"TestSelected", QStringLiteral("Selected Test:")},
        {"ClassSize", QStringLiteral("# Students:")},
        {"UpDownArrows1", QStringLiteral("# Students:")},
        {"CardSize", QStringLiteral("# Game Cards:")},
        {"UpDownArrows2", QStringLiteral("# Game Cards:")}};
    for (const auto &[name, accessible] : names)
        QCOMPARE(p.get<QWidget>(name)->accessibleName(), accessible);
    // A count is one Tab stop, its field; the field's arrow keys work the arrows.
    QCOMPARE(p.get<QWidget>("UpDownArrows2")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(p.get<QWidget>("CardSize")->focusPolicy(), Qt::StrongFocus);
    // Up and then Down must come back to the same text, so the test holds at any count that is not
    // at an end of the range.
    const QString before = p.text("CardSize");
    QTest::keyClick(p.get<QWidget>("CardSize"), Qt::Key_Up);
    QCOMPARE(p.text("CardSize").toInt(), before.toInt() + 1);
    QTest::keyClick(p.get<QWidget>("CardSize"), Qt::Key_Down);
    QCOMPARE(p.text("CardSize"), before);
}

// up chooses the upper or the lower arrow; keyboard sends the key to the count's field instead of
// clicking the arrows.
void TestWindow1::arrows_data()
{
    QTest::addColumn<QByteArray>("prefs");
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<QString>("shown");

    // "#Mode False" enables the student count, so every row can click it.
    const QByteArray students10 = "#Mode False\n#NoStudents 10\n#NoCards 1\n";
    const QByteArray students99 = "#Mode False\n#NoStudents 99\n#NoCards 99\n";
    // A saved 5 lies below the range shown as 10 to 99: it is shown as it is, Down leaves it, and
    // Up counts from it.
    const QByteArray students5 = "#Mode False\n#NoStudents 5\n#NoCards 1\n";
    QTest::newRow("students 10, down stays")
        << students10 << "UpDownArrows1" << false << false << "10";
    QTest::newRow("students 10, up") << students10 << "UpDownArrows1" << true << false << "11";
    QTest::newRow("students 99, up stays")
        << students99 << "UpDownArrows1" << true << false << "99";
    QTest::newRow("students 99, down key")
        << students99 << "UpDownArrows1" << false << true << "98";
    QTest::newRow("saved 5, down stays") << students5 << "UpDownArrows1" << false << false << "5";
    QTest::newRow("saved 5, up") << students5 << "UpDownArrows1" << true << false << "6";
    QTest::newRow("cards 1, down stays") << students10 << "UpDownArrows2" << false << false << "1";
    QTest::newRow("cards 1, up key") << students10 << "UpDownArrows2" << true << true << "2";
    QTest::newRow("cards 99, up stays") << students99 << "UpDownArrows2" << true << false << "99";
    QTest::newRow("cards 99, down") << students99 << "UpDownArrows2" << false << false << "98";
}

void TestWindow1::arrows()
{
    QFETCH(QByteArray, prefs);
    QFETCH(QString, arrows);
    QFETCH(bool, up);
    QFETCH(bool, keyboard);
    QFETCH(QString, shown);

    Panel p(QByteArrayLiteral("Yes,Inventions"), prefs);
    p.open();
    auto *control = p.get<UpDownArrows>(arrows.toLatin1().constData());
    // UpDownArrows1 works ClassSize and UpDownArrows2 works CardSize.
    const bool students = arrows == u"UpDownArrows1";
    auto *field = p.get<QLineEdit>(students ? "ClassSize" : "CardSize");
    QVERIFY(control->isEnabled());
    if (keyboard) {
        // From the count's field, the one Tab stop of the count.
        field->setFocus();
        QTest::keyClick(field, up ? Qt::Key_Up : Qt::Key_Down);
    } else {
        // 3 pixels from the top edge hits the upper arrow, and 3 pixels from the bottom edge hits
        // the lower one.
        const QPoint where(control->width() / 2, up ? 3 : control->height() - 3);
        QTest::mouseClick(control, Qt::LeftButton, {}, where);
    }
    QCOMPARE(field->text(), shown);
    // The preference global follows the field at once, with no close needed.
    QCOMPARE(students ? prefModule::NoStudents : prefModule::NoCards, shown.toInt());
}

// mode is the text prefModule::Mode must then hold; studentCribs is the batch the Student's Crib
// print must see.
void TestWindow1::cribModes_data()
{
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("countEnabled");
    QTest::addColumn<int>("studentCribs");

    // The saved count is 30 either way; only the second mode prints that many.
    QTest::newRow("first mode") << "RB1"
                                << "True" << false << 1;
    QTest::newRow("second mode") << "RB2"
                                 << "False" << true << 30;
}

void TestWindow1::cribModes()
{
    QFETCH(QString, choose);
    QFETCH(QString, mode);
    QFETCH(bool, countEnabled);
    QFETCH(int, studentCribs);

    // Start in the other mode, so the click is a real change.
    const QByteArray start = choose == u"RB1" ? "#Mode False\n" : "#Mode True\n";
    // With "#TestNo 4" the print below has to take number 5.
    Panel p(QByteArrayLiteral("Yes,Inventions"), start + "#NoStudents 30\n#NoCards 1\n#TestNo 4\n");
    p.open();
    p.click(choose.toLatin1().constData());
    QCOMPARE(prefModule::Mode, mode);
    QCOMPARE(p.get<QLineEdit>("ClassSize")->isEnabled(), countEnabled);
    QCOMPARE(p.get<UpDownArrows>("UpDownArrows1")->isEnabled(), countEnabled);
    QCOMPARE(p.get<QLineEdit>("ClassSize")->text(), QStringLiteral("30"));

    p.clickRow(0);
    p.click("CribPrint");
    QCOMPARE(p.printer.seen.size(), 2);
    // seen[1] is the Student's Crib, the second of the two opens.
    QCOMPARE(p.printer.seen[1].batchSize, studentCribs);
    QCOMPARE(p.printer.seen[1].testNo, 5);
}

void TestWindow1::savedModeChoosesTheCribMode_data()
{
    QTest::addColumn<QByteArray>("modeLine"); // null: the file has none
    QTest::addColumn<bool>("firstMode");
    QTest::addColumn<int>("studentCribs");

    // The value is compared with "True" whatever its letter case, and otherwise as it
    // stands: a space before it makes it another text.
    QTest::newRow("true in lower case") << QByteArray("#Mode true\n") << true << 1;
    // The space after "#Mode" makes the value " True", which is not "True", so the second mode is
    // chosen.
    QTest::newRow("space before True") << QByteArray("#Mode  True\n") << false << 30;
    // No Mode line leaves Mode empty after the clear above, and that chooses the second mode too.
    QTest::newRow("no Mode line") << QByteArray() << false << 30;
}

void TestWindow1::savedModeChoosesTheCribMode()
{
    QFETCH(QByteArray, modeLine);
    QFETCH(bool, firstMode);
    QFETCH(int, studentCribs);

    prefModule::Mode.clear(); // as at start-up, before the file is read
    Panel p(QByteArrayLiteral("Yes,Inventions"),
            modeLine + "#NoStudents 30\n#NoCards 1\n#TestNo 4\n");
    p.open();
    QCOMPARE(p.get<QRadioButton>("RB1")->isChecked(), firstMode);
    QCOMPARE(p.get<QRadioButton>("RB2")->isChecked(), !firstMode);
    QCOMPARE(p.get<QLineEdit>("ClassSize")->isEnabled(), !firstMode);

    p.clickRow(0);
    p.click("CribPrint");
    QCOMPARE(p.printer.seen.size(), 2);
    QCOMPARE(p.printer.seen[1].batchSize, studentCribs);
}

// Each row makes a third test, Planets, that must be refused; an empty message means any text is
// accepted and only the count of messages is checked.
void TestWindow1::refusedTestKeepsTheLoadedOne_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("flagged No") << QByteArray("No,Planets")
                                << testFile(QStringLiteral("Planets"), 25)
                                << quillory::kInvalidTestMessage;
    QTest::newRow("flag in other case")
        << QByteArray("nO,Planets") << testFile(QStringLiteral("Planets"), 25)
        << quillory::kInvalidTestMessage;
    // A null file means no Planets.txt is written at all.
    QTest::newRow("file missing") << QByteArray("Yes,Planets") << QByteArray() << QString();
    // 24 pairs are one too few: Rivers, with 30, loads 25 below.
    QTest::newRow("file too short")
        << QByteArray("Yes,Planets") << testFile(QStringLiteral("Planets"), 24) << QString();
}

void TestWindow1::refusedTestKeepsTheLoadedOne()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);

    Panel p("Yes,Inventions\nYes,Rivers\n" + entry + '\n');
    p.lib.write(QStringLiteral("Rivers.txt"), testFile(QStringLiteral("Rivers"), 30));
    if (!file.isNull())
        p.lib.write(QStringLiteral("Planets.txt"), file);
    Window1 &w = p.open();

    p.clickRow(1);
    QCOMPARE(p.selected(), QStringLiteral("Rivers"));
    const quillory::CribTable rivers = w.selTest();
    // The Rivers file holds 30 pairs, and the loaded crib has 25 of them.
    QCOMPARE(rivers.size(), 25);
    QVERIFY(rivers.first()[2].startsWith(u"Rivers question"));

    p.clickRow(2);
    QCOMPARE(p.dialogs.messages.size(), 1);
    if (!message.isEmpty())
        QCOMPARE(p.dialogs.messages.first(), message);
    // Clicking the refused row again is no new selection: no second message.
    p.clickRow(2);
    QCOMPARE(p.dialogs.messages.size(), 1);
    QCOMPARE(p.selected(), QStringLiteral("Rivers"));
    QCOMPARE(Module1::CurrentTest, QStringLiteral("Rivers"));
    QCOMPARE(w.selTest(), rivers);

    // The print after the refusal uses Rivers, in both of its opens.
    p.click("CribPrint");
    QCOMPARE(p.printer.seen.size(), 2);
    for (const Seen &s : p.printer.seen) {
        QCOMPARE(s.currentTest, QStringLiteral("Rivers"));
        QCOMPARE(s.selTest, rivers);
    }
}

void TestWindow1::listKeys_data()
{
    // key is a Qt::Key stored as an int; selected is the test the key must end on.
    QTest::addColumn<int>("from"); // the selected row before the key; -1 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("selected");

    QTest::newRow("End, nothing selected") << -1 << int(Qt::Key_End) << QStringLiteral("Seas");
    QTest::newRow("Page Down, nothing selected")
        << -1 << int(Qt::Key_PageDown) << QStringLiteral("Seas");
    // Down with no row selected goes to the first row and not to the second.
    QTest::newRow("Down, nothing selected")
        << -1 << int(Qt::Key_Down) << QStringLiteral("Inventions");
    QTest::newRow("Home from Rivers") << 1 << int(Qt::Key_Home) << QStringLiteral("Inventions");
    QTest::newRow("End from Rivers") << 1 << int(Qt::Key_End) << QStringLiteral("Seas");
}

// Home and End go to the first and the last test, and the first key on a list with
// nothing selected never loads the first test on its way.
void TestWindow1::listKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QString, selected);

    Panel p("Yes,Inventions\nYes,Rivers\nYes,Seas\n");
    p.lib.write(QStringLiteral("Rivers.txt"), testFile(QStringLiteral("Rivers"), 25));
    p.lib.write(QStringLiteral("Seas.txt"), testFile(QStringLiteral("Seas"), 25));
    p.open();
    if (from >= 0)
        p.clickRow(from);
    QTableWidget *list = p.tests();
    // Exactly one selection change must come from the key, so the first test is never selected on
    // the way to the last.
    QSignalSpy loaded(list, &QTableWidget::itemSelectionChanged);
    list->setFocus();
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(p.selected(), selected);
    QCOMPARE(Module1::CurrentTest, selected);
    QCOMPARE(loaded.size(), 1);
    // No message appears, so no test was refused along the way.
    QCOMPARE(p.dialogs.messages, QStringList());
}

void TestWindow1::clearedSelectionRefusesPrinting()
{
    Panel p(kThreeTests);
    p.open();
    p.clickRow(0);
    QCOMPARE(p.selected(), QStringLiteral("Inventions"));
    p.clickBelowRows();
    // With the selection gone, both the Selected Test field and CurrentTest must be empty.
    QVERIFY(p.tests()->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(p.selected(), QString());
    QVERIFY(Module1::CurrentTest.isEmpty());

    // A refused print must not take a number, so TestNo is compared with its value from before.
    const qint32 before = prefModule::TestNo;
    p.click("CribPrint");
    QCOMPARE(p.dialogs.messages, QStringList{QStringLiteral("First, select a test!")});
    QCOMPARE(p.printer.seen.size(), 0);
    QCOMPARE(prefModule::TestNo, before);

    // Selecting again loads again.
    p.clickRow(0);
    QCOMPARE(p.selected(), QStringLiteral("Inventions"));
}

// Both clicks of Print Cribs use the same crib arrangement, and each click takes its own number,
// shared by its two opens.
void TestWindow1::twoRunsShareTheArrangement()
{
    Panel p(QByteArrayLiteral("Yes,Inventions"),
            "#TestNo 41\n#Mode True\n#NoStudents 25\n#NoCards 1\n");
    p.open();
    p.clickRow(0);
    // Two cancel answers are queued for the four opens; 4 opens but only 2 jobs shows two of them
    // were cancelled, while both clicks still took numbers.
    p.printer.jobs.cancelAnswers = {true, true}; // a cancelled run still counts
    p.click("CribPrint");
    p.click("CribPrint");
    // Numbers 42 and 43 follow from the "#TestNo 41" the panel started with.
    QCOMPARE(p.printer.seen.size(), 4);
    QCOMPARE(p.printer.seen[0].testNo, 42);
    QCOMPARE(p.printer.seen[1].testNo, 42);
    QCOMPARE(p.printer.seen[2].testNo, 43);
    QCOMPARE(p.printer.seen[3].testNo, 43);
    for (const Seen &s : p.printer.seen)
        QCOMPARE(s.selTest, p.printer.seen[0].selTest);
    QCOMPARE(p.printer.jobs.jobs.size(), 2);
}

void TestWindow1::printedGamesAreRecorded()
{
    Panel p(QByteArrayLiteral("Yes,Inventions"),
            "#TestNo 41\n#Mode True\n#NoStudents 25\n#NoCards 1\n");
    p.open();
    p.clickRow(0);
    // A cancelled Teacher's Crib is no game, whatever the Student's Cribs do.
    p.printer.jobs.cancelAnswers = {true, false};
    p.click("CribPrint");
    QVERIFY(quillory::listGames(p.lib.folder()).isEmpty());
    p.click("CribPrint");
    const QList<quillory::RecordedGame> games = quillory::listGames(p.lib.folder());
    QCOMPARE(games.size(), 1);
    QCOMPARE(games[0].testNo, 43);
    QCOMPARE(games[0].testName, QStringLiteral("Inventions"));
    for (int r = 0; r < 25; ++r) {
        const quillory::CribRow &row = p.window->selTest().at(r);
        // Each recorded row keeps the question from column 2, the answer from column 3, and the
        // number in column 1 as an int.
        QCOMPARE(games[0].rows[r], (quillory::GameRow{row[2], row[3], row[1].toInt()}));
    }
    QCOMPARE(p.dialogs.messages, QStringList());

    // A game that cannot be kept is said so; the Student's Cribs still print.
    QVERIFY(QDir(quillory::gamesFolder(p.lib.folder())).removeRecursively());
    // A file named Games stands where the games folder would be, so no game can be recorded.
    p.lib.write(QStringLiteral("Games"), "in the way");
    const int jobs = p.printer.jobs.jobs.size();
    p.click("CribPrint");
    QCOMPARE(p.dialogs.messages.size(), 1);
    QVERIFY(p.dialogs.messages[0].startsWith(QStringLiteral("The game could not be recorded")));
    // Two more jobs: both cribs print even though the recording failed.
    QCOMPARE(p.printer.jobs.jobs.size(), jobs + 2);

    // Nor through a link to a folder elsewhere: nothing there is written or pruned.
    const QTemporaryDir elsewhere;
    QVERIFY(QFile::remove(quillory::gamesFolder(p.lib.folder())));
    // The games folder is now a link to a temporary folder elsewhere.
    QVERIFY(QFile::link(elsewhere.path(), quillory::gamesFolder(p.lib.folder())));
    p.click("CribPrint");
    QCOMPARE(p.dialogs.messages.size(), 2);
    QVERIFY2(p.dialogs.messages[1].contains(QStringLiteral("/Games is a link")),
             qPrintable(p.dialogs.messages[1]));
    // The linked folder stays empty, so nothing was written through the link.
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    QCOMPARE(p.printer.jobs.jobs.size(), jobs + 4);
}

void TestWindow1::printCardsWithoutTest()
{
    Panel p(kThreeTests);
    p.open();
    auto *arrows = p.get<UpDownArrows>("UpDownArrows2");
    // Two clicks on the upper arrow take the card count from 1 to 3.
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(6, 3));
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(6, 3));
    p.click("PrintGameCards");
    QVERIFY(p.dialogs.messages.isEmpty());
    QCOMPARE(p.printer.seen.size(), 1);
    QCOMPARE(p.printer.seen[0].batchSize, 3);
    // Game cards need no test: the one open sees an empty CurrentTest.
    QVERIFY(p.printer.seen[0].currentTest.isEmpty());
}

void TestWindow1::takeTestsLeavesNoTestLoaded()
{
    Panel p(kThreeTests);
    p.lib.write(QStringLiteral("Rivers.txt"), testFile(QStringLiteral("Rivers"), 25));
    Window1 &w = p.open();
    p.clickRow(1);
    QCOMPARE(p.selected(), QStringLiteral("Rivers"));

    const quillory::TestIndex fresh = {{QStringLiteral("Yes"), QStringLiteral("Inventions")},
                                       {QStringLiteral("No"), QStringLiteral("Smith, Jones")}};
    // takeTests replaces the list with the given index and drops the loaded test, so printing
    // cribs asks for a test again.
    w.takeTests(fresh);
    QTableWidget *t = p.tests();
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->item(1, 0)->text(), QStringLiteral("No"));
    // A name with a comma is shown whole in the name column.
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("Smith, Jones"));
    QVERIFY(t->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(p.selected(), QString());
    QVERIFY(Module1::CurrentTest.isEmpty());
    p.click("CribPrint");
    QCOMPARE(p.dialogs.messages, QStringList{QStringLiteral("First, select a test!")});
}

void TestWindow1::missingIndex()
{
    // A null index argument is handed to lib.make, which here gives a library without an index
    // file.
    Panel p{QByteArray()}; // the folder without its index
    p.open();
    QCOMPARE(p.dialogs.messages, QStringList{QStringLiteral("There is no Test Index file!")});
    QCOMPARE(p.tests()->rowCount(), 0);
    // Game cards still print with an empty list.
    p.click("PrintGameCards");
    QCOMPARE(p.printer.seen.size(), 1);
}

void TestWindow1::closeSavesOnceAndQuits()
{
    Panel p(QByteArrayLiteral("Yes,Inventions"),
            "#Window1Position 150,150\n#Mode False\n#NoStudents 25\n#NoCards 1\n#TestNo 1\n");
    Window1 &w = p.open();
    const QString prefs = prefModule::prefsFileName();
    // The close box, then the end of the program: only the first writes.
    QTimer::singleShot(0, &w, [&] {
        w.close();
        // If the program's end wrote the preferences again, it would overwrite "written later".
        p.lib.write(prefs, "written later");
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(p.lib.read(prefs), QByteArray("written later"));
    QVERIFY(!w.isVisible());
}

void TestWindow1::closeBeforeTheEventLoopStillEnds()
{
    // A window manager may deliver the close before the program is in its event loop.
    Panel p(QByteArrayLiteral("Yes,Inventions"));
    Window1 &w = p.open();
    w.close();
    // If the close before exec were lost, this timer would end the loop with 1 after 5 seconds,
    // and the compare would fail.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestWindow1::preferencesComeBack()
{
    Panel p(kThreeTests);
    {
        Window1 &w = p.open();
        w.move(321, 123);
        // RB2 enables the student count so its arrows can be clicked.
        p.click("RB2");
        // Clicking y 20 hits the lower arrow and takes the students from 25 to 24; clicking y 3 on
        // the card arrows takes the cards from 1 to 2.
        QTest::mouseClick(p.get<UpDownArrows>("UpDownArrows1"), Qt::LeftButton, {}, QPoint(6, 20));
        QTest::mouseClick(p.get<UpDownArrows>("UpDownArrows2"), Qt::LeftButton, {}, QPoint(6, 3));
        prefModule::TestNo = 7;
        QTimer::singleShot(0, &w, [&] { w.close(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        // The closed window is destroyed before the next start builds a new one.
        p.window.reset();
    }
    // The position is written top first, then left: a move to x 321, y 123 is saved as "123,321".
    QCOMPARE(p.lib.read(prefModule::prefsFileName()),
             QByteArray(
                 "#Window1Position 123,321\n#NoStudents 24\n#NoCards 2\n#Mode False\n#TestNo 7\n"));

    // The next start.
    prefModule::Window1Top = prefModule::Window1Left = prefModule::NoStudents = 0;
    prefModule::NoCards = prefModule::TestNo = 0;
    prefModule::Mode.clear();
    prefModule::loadPrefs();
    Window1 &again = p.open();
    QCOMPARE(again.pos(), QPoint(321, 123));
    QVERIFY(p.get<QRadioButton>("RB2")->isChecked());
    QVERIFY(p.get<QLineEdit>("ClassSize")->isEnabled());
    QCOMPARE(p.get<QLineEdit>("ClassSize")->text(), QStringLiteral("24"));
    QCOMPARE(p.get<QLineEdit>("CardSize")->text(), QStringLiteral("2"));
    QCOMPARE(prefModule::TestNo, 7);
}

void TestWindow1::labelsShareOneSize_data()
{
    // 0 keeps the platform font; any other value is the point size set for the whole application.
    QTest::addColumn<qreal>("systemSize");
    QTest::newRow("platform font") << qreal(0);
    // Large enough that every label has to give way, the wider ones most.
    QTest::newRow("large system font") << qreal(15);
}

void TestWindow1::labelsShareOneSize()
{
    QFETCH(qreal, systemSize);
    const QFont platformFont = QApplication::font();
    // The scope guard puts the platform font back even when a QVERIFY returns early.
    auto restore = qScopeGuard([&platformFont] { QApplication::setFont(platformFont); });
    if (systemSize > 0) {
        QFont large = platformFont;
        large.setPointSizeF(systemSize);
        QApplication::setFont(large);
    }

    Panel p;
    QWidget *client = p.open().centralWidget();
    // Only the client's direct children are taken, which gives the 7 labels listed in layout_data.
    const QList<QLabel *> labels = client->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 7);
    const QFont font = labels.first()->font();
    // A font fits when every label's text fits its width and one line of the font fits its height.
    const auto fitsAll = [&labels](const QFont &f) {
        const QFontMetrics metrics(f);
        return std::all_of(labels.begin(), labels.end(), [&metrics](const QLabel *label) {
            return metrics.horizontalAdvance(label->text()) <= label->width() &&
                   metrics.height() <= label->height();
        });
    };
    for (const QLabel *label : labels) {
        QVERIFY2(label->font() == font, qPrintable(label->text()));
        QVERIFY(label->font().bold());
    }
    QVERIFY(fitsAll(font));
    // The largest size that fits, and never larger than the system font.
    QVERIFY(font.pointSizeF() <= client->font().pointSizeF());
    // When the labels were made smaller than the system font, a size 0.5 point larger must no
    // longer fit.
    if (font.pointSizeF() < client->font().pointSizeF()) {
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() + 0.5);
        QVERIFY(!fitsAll(larger));
    }
    // At 15 points the labels must have shrunk below the system size.
    if (systemSize > 0)
        QVERIFY(font.pointSizeF() < systemSize);
}

void TestWindow1::offScreenPositionComesBack()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint far = screen.bottomRight() + QPoint(3000, 2000);
    // The preferences hold the top before the left, so y is written first.
    const QByteArray position =
        "#Window1Position " + QByteArray::number(far.y()) + ',' + QByteArray::number(far.x());
    Panel p(QByteArrayLiteral("Yes,Inventions"),
            position + "\n#Mode True\n#NoStudents 25\n#NoCards 1\n");
    Window1 &w = p.open();
    // All of it lies on the screen, frame and all, as near the saved place as it can be:
    // in the bottom right corner, give or take a window manager's border.
    QVERIFY(screen.contains(w.frameGeometry()));
    // Up to 4 pixels from the right and bottom edges are allowed, for a window manager's border.
    QVERIFY2(screen.right() - w.frameGeometry().right() <= 4 &&
                 screen.bottom() - w.frameGeometry().bottom() <= 4,
             qPrintable(QStringLiteral("%1,%2")
                            .arg(w.frameGeometry().right())
                            .arg(w.frameGeometry().bottom())));
}

// Command lines print while the window is open: Print Cribs counts on from their
// number, and the close step never writes back an older one.
void TestWindow1::testNumbersCountOnFromOtherCopies()
{
    Panel p(QByteArrayLiteral("Yes,Inventions"),
            "#Window1Position 150,150\n#Mode True\n#NoStudents 25\n#NoCards 1\n#TestNo 4\n");
    Window1 &w = p.open();
    p.clickRow(0);
    p.click("CribPrint");
    QCOMPARE(p.printer.seen.last().testNo, 5);
    // The number is written to the file at print time, not only at close.
    QVERIFY(p.lib.read(prefModule::prefsFileName()).endsWith("#TestNo 5\n"));

    // Another writer raising the number to 9 makes the next print take 10 and not 6.
    p.lib.write(prefModule::prefsFileName(), "#TestNo 9\n"); // a command line's run
    p.click("CribPrint");
    QCOMPARE(p.printer.seen.last().testNo, 10);
    QVERIFY(p.lib.read(prefModule::prefsFileName()).endsWith("#TestNo 10\n"));

    p.lib.write(prefModule::prefsFileName(), "#TestNo 12\n");
    QTimer::singleShot(0, &w, [&] { w.close(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // The close writes the window's own preferences but keeps the 12 another writer left, not the
    // 10 this window took.
    QCOMPARE(p.lib.read(prefModule::prefsFileName()),
             QByteArray("#Window1Position 150,150\n#NoStudents 25\n#NoCards 1\n#Mode True\n"
                        "#TestNo 12\n"));
}

void TestWindow1::countsFromTheFileHeldToTheRange()
{
    Panel p(QByteArrayLiteral("Yes,Inventions"),
            "#Mode False\n#NoStudents 99999999999\n#NoCards -5\n");
    p.open();
    QCOMPARE(p.get<QLineEdit>("ClassSize")->text(), QString::number(quillory::kMaxCount));
    QCOMPARE(p.get<QLineEdit>("CardSize")->text(), QString::number(quillory::kMinCount));
    p.clickRow(0);
    // Both opens are cancelled, but the last record still shows the student batch at kMaxCount.
    p.printer.jobs.cancelAnswers = {true, true};
    p.click("CribPrint");
    QCOMPARE(p.printer.seen.last().batchSize, quillory::kMaxCount);
}

void TestWindow1::unrecordedNumberPrintsNothing_data()
{
    QTest::addColumn<bool>("heldLock");
    QTest::addColumn<QString>("reason");
    // reason is a piece of text the message must contain.
    QTest::newRow("lock held by another copy") << true << "keeps the preferences locked";
    QTest::newRow("preferences cannot be written") << false << "preferences";
}

// Printed without being recorded, a number would be printed again by the next run.
void TestWindow1::unrecordedNumberPrintsNothing()
{
    QFETCH(bool, heldLock);
    QFETCH(QString, reason);
    const QByteArray prefs = "#Mode True\n#NoStudents 25\n#NoCards 1\n#TestNo 4\n";
    Panel p(QByteArrayLiteral("Yes,Inventions"), prefs);
    p.open();
    p.clickRow(0);
    // The lock wait is cut to 100 so the held lock fails quickly; the old wait is put back after
    // the click.
    const int oldCap = quillory::setLockWaitForTesting(100);
    quillory::LockFile other(prefModule::prefsLockPath());
    if (heldLock) {
        // A second LockFile on the same path holds the preferences lock, as another running copy
        // would.
        QVERIFY(other.tryLock(0));
    } else {
        // A folder in the file's place: the file cannot be replaced.
        QFile::remove(p.lib.path(prefModule::prefsFileName()));
        QVERIFY(QDir(p.lib.folder()).mkdir(prefModule::prefsFileName()));
    }
    p.click("CribPrint");
    quillory::setLockWaitForTesting(oldCap);
    // Nothing was opened for printing, and TestNo below stays 4, so no number was taken.
    QCOMPARE(p.printer.seen.size(), 0);
    QCOMPARE(p.dialogs.messages.size(), 1);
    QVERIFY2(p.dialogs.messages.first().startsWith(QStringLiteral("The cribs were not printed")) &&
                 p.dialogs.messages.first().contains(reason),
             qPrintable(p.dialogs.messages.first()));
    QCOMPARE(prefModule::TestNo, 4);

    // Once the number can be recorded, it is the next one: none was used up.
    other.unlock();
    // In the held-lock row there is no such folder, and this call changes nothing.
    QDir(p.lib.folder()).rmdir(prefModule::prefsFileName());
    p.click("CribPrint");
    QCOMPARE(p.printer.seen.size(), 2);
    // The print that succeeds takes 5, the number the failed print did not use.
    QCOMPARE(p.printer.seen.first().testNo, 5);
}

// Unlike the screen position test, this one shows widgets, so it needs a full application.
QTEST_MAIN(TestWindow1)
#include "tst_window1.moc"
