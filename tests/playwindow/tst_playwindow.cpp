// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The Play window driven as a teacher does: keys of the keyboard and of a presenter
// remote, the buttons, full screen, a blank screen and the check of a claim; on a small
// screen, and in a right-to-left layout.
#include "TempLibrary.h"
#include "WindowDriver.h"

#include "games/GamesFolder.h"
#include "playwindow/PlayBoard.h"
#include "playwindow/PlayClaimDialog.h"
#include "playwindow/PlayScaledText.h"
#include "playwindow/PlayWindow.h"
#include "seams/MenuBars.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QtTest>

using namespace quillory;

namespace {

// The numbers called, in order: question k's answer stands on row kCalled[k - 1].
const QList<int> kCalled = {14, 3, 22, 9,  1, 25, 7,  18, 2,  11, 6,  20, 4,
                            16, 8, 24, 13, 5, 21, 10, 15, 23, 12, 19, 17};

// Builds a 25-question game recorded at 09:minute on a fixed day. Question k points at row
// kCalled[k - 1], and that row holds "Answer k": question 1 has answerRow 14, and row index 13
// gets "Answer 1".
RecordedGame game(qint32 testNo, const QString &name, int minute)
{
    RecordedGame g{testNo, name, QDateTime(QDate(2026, 5, 4), QTime(9, minute), Qt::UTC), {}};
    // Rows are sized first because the loop below writes answers by row, out of question order.
    g.rows.resize(25);
    for (int k = 1; k <= 25; ++k) {
        g.rows[k - 1].question = QStringLiteral("Question %1 of %2?").arg(k).arg(name);
        g.rows[k - 1].answerRow = kCalled[k - 1];
        // kCalled holds each of 1 to 25 once, so every row gets exactly one answer and none is
        // overwritten.
        g.rows[kCalled[k - 1] - 1].answer = QStringLiteral("Answer %1").arg(k);
    }
    return g;
}

} // namespace

class TestPlayWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void noGameYet();
    void opensOnTheNewestAndChoosesAnother();
    void keysStepWithinTheGame_data();
    void keysStepWithinTheGame();
    void revealShowsAnswerAndLightsTheBoard();
    void fullScreenAndBlank();
    void keysLeaveTheScreenAs_data();
    void keysLeaveTheScreenAs();
    void anotherGameStartsHidden();
    void fitsTheScreenBeforeAndAfterFullScreen();
    void menuKeysWorkInFullScreen_data();
    void menuKeysWorkInFullScreen();
    void claimLinesReadInTheirOwnDirection();
    void checkAClaim_data();
    void checkAClaim();
    void everyControlNamedAndReachable();
    void textFillsTheWidthAndLongWordsWrap();
    void boardDrawsAndReadsEachCell();
    void questionNumberFitsAtEveryStep_data();
    void questionNumberFitsAtEveryStep();
    void gamesPrintedMeanwhileJoinTheList();

private:
    PlayWindow *open();
    // Looks the named child up anew on each call, so it needs a window made by open().
    QString text(const char *name) const { return WindowDriver(m_window.get()).text(name); }
    // Sends the key to whichever widget has the focus, as a real keyboard would, so a test that
    // moves the focus to the games list is typing into that list.
    void press(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }

    // Made afresh in init() for each test function, so games recorded by one test never reach
    // another.
    std::unique_ptr<TempLibrary> m_lib;
    std::unique_ptr<PlayWindow> m_window;
};

void TestPlayWindow::init()
{
    m_lib = std::make_unique<TempLibrary>();
    m_lib->make();
}

void TestPlayWindow::cleanup()
{
    // The window goes first, before the folder it was opened on is removed.
    m_window.reset();
    m_lib.reset();
}

PlayWindow *TestPlayWindow::open()
{
    // The window sees the games recorded before this call; later ones join only through
    // refreshGames(), as gamesPrintedMeanwhileJoinTheList shows.
    m_window = std::make_unique<PlayWindow>(m_lib->folder());
    m_window->show();
    m_window->activateWindow();
    // Aborts the whole run rather than failing one test, since every key press below depends on
    // this window holding the focus.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qFatal("the Play window did not come to the front");
    return m_window.get();
}

void TestPlayWindow::noGameYet()
{
    PlayWindow *w = open();
    QCOMPARE(text("QuestionText"), QStringLiteral("No game has been printed yet."));
    // Question 0 stands for no game loaded; with a game, counting starts at 1.
    QCOMPARE(w->question(), 0);
    for (const char *name : {"Back", "Next", "Reveal", "CheckClaim"})
        QVERIFY(!WindowDriver(w).get(name)->isEnabled());
    QVERIFY(!WindowDriver(w).get("Games")->isEnabled());
    // Keys do nothing, and nothing breaks.
    for (int key : {Qt::Key_Space, Qt::Key_Left, Qt::Key_A, Qt::Key_C})
        press(key);
    QCOMPARE(w->question(), 0);
    // C, which otherwise opens the claim check, opens no dialog here.
    QVERIFY(!w->findChild<QDialog *>());
}

void TestPlayWindow::opensOnTheNewestAndChoosesAnother()
{
    QVERIFY(recordGame(m_lib->folder(), game(8, QStringLiteral("Rivers"), 0)));
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    QCOMPARE(w->question(), 1);
    QCOMPARE(text("TestTitle"), QStringLiteral("Inventions, Test Number 9"));
    QCOMPARE(text("QuestionNumber"), QStringLiteral("Question 1 of 25"));
    QCOMPARE(text("QuestionText"), QStringLiteral("Question 1 of Inventions?"));
    auto *games = WindowDriver(w).get<QComboBox>("Games");
    QCOMPARE(games->count(), 2);
    // The list puts the game recorded later first, and that game is the one opened.
    QVERIFY(games->itemText(0).startsWith(QStringLiteral("Test Number 9: Inventions (")));
    QVERIFY(games->itemText(1).startsWith(QStringLiteral("Test Number 8: Rivers (")));

    // The other game, from the keyboard: its list opened, the next entry chosen.
    press(Qt::Key_Right);
    QCOMPARE(w->question(), 2);
    games->setFocus();
    // F4 opens the list's popup; QTRY waits because the popup appears through the event loop, not
    // at once.
    QTest::keyClick(games, Qt::Key_F4);
    QTRY_VERIFY(games->view()->isVisible());
    QTest::keyClick(games->view(), Qt::Key_Down);
    QTest::keyClick(games->view(), Qt::Key_Return);
    QTRY_COMPARE(text("TestTitle"), QStringLiteral("Rivers, Test Number 8"));
    QVERIFY(!games->view()->isVisible());
    // Switching games goes back to question 1 even though the previous game stood at question 2.
    QCOMPARE(w->question(), 1); // a new game starts at its first question
    QCOMPARE(text("QuestionText"), QStringLiteral("Question 1 of Rivers?"));
}

void TestPlayWindow::keysStepWithinTheGame_data()
{
    // Each key with the step it makes: +1 for forward keys, -1 for backward ones.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("step");
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("Right") << int(Qt::Key_Right) << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << 1;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Left") << int(Qt::Key_Left) << -1;
    QTest::newRow("Up") << int(Qt::Key_Up) << -1;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << -1;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << -1;
}

void TestPlayWindow::keysStepWithinTheGame()
{
    QFETCH(int, key);
    QFETCH(int, step);
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    // Into the game, then to the end that the key moves away from and past it.
    const int start = step > 0 ? 1 : 25;
    while (w->question() != start)
        w->next();
    press(key);
    QCOMPARE(w->question(), start + step);
    QCOMPARE(text("QuestionNumber"), QStringLiteral("Question %1 of 25").arg(start + step));
    QCOMPARE(text("QuestionText"), QStringLiteral("Question %1 of Inventions?").arg(start + step));
    // Thirty presses are more than the 24 steps left, so the question must stop at the end rather
    // than wrap round or pass it.
    for (int i = 0; i < 30; ++i)
        press(key);
    const int end = step > 0 ? 25 : 1;
    QCOMPARE(w->question(), end);
    QCOMPARE(text("QuestionNumber"), QStringLiteral("Question %1 of 25").arg(end));
    // The button that would go further is off at the end; the other one works.
    QVERIFY(!WindowDriver(w).get(step > 0 ? "Next" : "Back")->isEnabled());
    // At 25 after a forward key, Back gives 24; at 1 after a backward key, Next gives 2.
    WindowDriver(w).click(step > 0 ? "Back" : "Next");
    QCOMPARE(w->question(), end - step);
}

void TestPlayWindow::revealShowsAnswerAndLightsTheBoard()
{
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    auto *board = WindowDriver(w).get<PlayBoard>("Board");
    QCOMPARE(text("AnswerText"), QString());
    QCOMPARE(text("MarkNumber"), QString());
    QVERIFY(board->litNumbers().isEmpty());

    // A reveals the current answer. Question 1's answer stands on row kCalled[0] = 14, so the mark
    // reads 14 and only cell 14 is lit.
    press(Qt::Key_A);
    QCOMPARE(text("AnswerText"), QStringLiteral("Answer 1"));
    QCOMPARE(text("MarkNumber"), QStringLiteral("Mark 14"));
    QCOMPARE(board->litNumbers(), QSet<int>{14});
    QVERIFY(WindowDriver(w).get<QLabel>("BoardCell14")->property("lit").toBool());
    QVERIFY(!WindowDriver(w).get<QLabel>("BoardCell3")->property("lit").toBool());

    // The next question starts hidden; the button reveals it too.
    press(Qt::Key_PageDown);
    // The answer text and mark are hidden again on the next question, while the numbers already
    // lit stay lit.
    QCOMPARE(text("AnswerText"), QString());
    QCOMPARE(text("MarkNumber"), QString());
    QCOMPARE(board->litNumbers(), QSet<int>{14});
    WindowDriver(w).click("Reveal");
    QCOMPARE(text("AnswerText"), QStringLiteral("Answer 2"));
    QCOMPARE(text("MarkNumber"), QStringLiteral("Mark 3"));
    QCOMPARE(board->litNumbers(), (QSet<int>{14, 3}));

    // Shown once, an answer stays shown; skipped questions light nothing.
    press(Qt::Key_PageUp);
    // Back at question 1, its answer shows without pressing A again.
    QCOMPARE(text("AnswerText"), QStringLiteral("Answer 1"));
    // From question 1, four steps reach question 5, passing 3 and 4 unrevealed; A there lights
    // kCalled[4] = 1, and neither 22 nor 9 is lit.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_PageDown);
    press(Qt::Key_A);
    QCOMPARE(board->litNumbers(), (QSet<int>{14, 3, 1}));
}

void TestPlayWindow::fullScreenAndBlank()
{
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    QWidget *chooser = WindowDriver(w).get("Games");
    // F11 and F5 both enter full screen, and Escape leaves it, each time.
    for (int key : {Qt::Key_F11, Qt::Key_F5}) {
        press(key);
        // QTRY because the change of window state arrives through the window system, not within
        // the key press.
        QTRY_VERIFY(w->isFullScreen());
        QVERIFY(!chooser->isVisible()); // the projector shows the game alone
        press(Qt::Key_Escape);
        QTRY_VERIFY(!w->isFullScreen());
        QVERIFY(chooser->isVisible());
    }
    press(Qt::Key_F11);
    QTRY_VERIFY(w->isFullScreen());
    press(Qt::Key_F11);
    QTRY_VERIFY(!w->isFullScreen());
    WindowDriver(w).click("FullScreen");
    QTRY_VERIFY(w->isFullScreen());
    WindowDriver(w).click("FullScreen");
    QTRY_VERIFY(!w->isFullScreen());

    // B blanks the screen; any key brings it back and does nothing else.
    for (int key : {Qt::Key_Right, Qt::Key_Escape, Qt::Key_B, Qt::Key_A, Qt::Key_X}) {
        // For each listed key, B itself and Escape included, the key only ends the blank: Right
        // would otherwise step to question 2, and A would reveal.
        press(Qt::Key_B);
        QVERIFY(w->isBlanked());
        QWidget *cover = WindowDriver(w).get("BlankScreen");
        // The cover fills the whole window, so nothing of the game shows through.
        QCOMPARE(cover->geometry(), w->rect());
        press(key);
        QVERIFY(!w->isBlanked());
        QCOMPARE(w->question(), 1);
        QCOMPARE(text("AnswerText"), QString());
    }
    // A click brings it back as well.
    press(Qt::Key_B);
    QTest::mouseClick(WindowDriver(w).get("BlankScreen"), Qt::LeftButton);
    QVERIFY(!w->isBlanked());
    // Once the blank is gone, keys act as before: Space steps to question 2.
    press(Qt::Key_Space);
    QCOMPARE(w->question(), 2);
}

void TestPlayWindow::keysLeaveTheScreenAs_data()
{
    // Keys pressed in order, then whether the screen should be blanked and the window full screen.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("blanked");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("Escape in a normal window") << QList<int>{Qt::Key_Escape} << false << false;
    // The key presenter remotes send to blank the screen.
    QTest::newRow(".") << QList<int>{Qt::Key_Period} << true << false;
    // A modifier alone is the start of a key still to come.
    QTest::newRow("Shift alone") << QList<int>{Qt::Key_B, Qt::Key_Shift} << true << false;
    // Control pressed on a blank screen leaves it blank, just as Shift does.
    QTest::newRow("Control alone") << QList<int>{Qt::Key_B, Qt::Key_Control} << true << false;
    // Escape on a blank full screen ends the blank and no more.
    QTest::newRow("Escape on a blank full screen")
        << QList<int>{Qt::Key_F11, Qt::Key_B, Qt::Key_Escape} << false << true;
}

void TestPlayWindow::keysLeaveTheScreenAs()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, blanked);
    QFETCH(bool, fullScreen);
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    for (const int key : keys) {
        press(key);
        // Waits for the full screen to arrive before sending the next key, so that key reaches the
        // full-screen window.
        if (key == Qt::Key_F11)
            QTRY_VERIFY(w->isFullScreen());
    }
    QCOMPARE(w->isBlanked(), blanked);
    QCOMPARE(w->isFullScreen(), fullScreen);
    // The games list shows exactly when the window is not full screen.
    QCOMPARE(WindowDriver(w).get("Games")->isVisible(), !fullScreen);
    // None of these keys steps to another question or reveals an answer.
    QCOMPARE(w->question(), 1);
    QCOMPARE(text("AnswerText"), QString());
}

void TestPlayWindow::anotherGameStartsHidden()
{
    QVERIFY(recordGame(m_lib->folder(), game(8, QStringLiteral("Rivers"), 0)));
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    auto *board = WindowDriver(w).get<PlayBoard>("Board");
    press(Qt::Key_A);
    press(Qt::Key_Right);
    press(Qt::Key_A);
    // Questions 1 and 2 of Inventions revealed: 14 and 3.
    QCOMPARE(board->litNumbers(), (QSet<int>{14, 3}));

    // The other game, from the keyboard: Space on the list opens it.
    auto *games = WindowDriver(w).get<QComboBox>("Games");
    games->setFocus();
    // Space on the focused list opens its popup; the list shows Inventions first, so Down then
    // Return chooses Rivers.
    press(Qt::Key_Space);
    QTRY_VERIFY(games->view()->isVisible());
    for (const int key : {Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(games->view(), Qt::Key(key));
    QTRY_COMPARE(text("TestTitle"), QStringLiteral("Rivers, Test Number 8"));
    // In Rivers, questions 1 and 2 show no answer and nothing is lit, although the same question
    // numbers were revealed in Inventions.
    for (int question = 1; question <= 2; ++question) {
        QCOMPARE(w->question(), question);
        QCOMPARE(text("QuestionText"), QStringLiteral("Question %1 of Rivers?").arg(question));
        QCOMPARE(text("AnswerText"), QString());
        QCOMPARE(text("MarkNumber"), QString());
        QVERIFY(board->litNumbers().isEmpty());
        QVERIFY(WindowDriver(w).get("Reveal")->isEnabled());
        w->next();
    }
}

void TestPlayWindow::fitsTheScreenBeforeAndAfterFullScreen()
{
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    // The available geometry leaves out the desktop's panels, so a window that fits here is fully
    // usable.
    const QRect screen = w->screen()->availableGeometry();
    // Gives the name of the first visible child widget whose rectangle, in screen coordinates, is
    // not inside the available area, or an empty string; separate windows such as popups are
    // skipped.
    const auto allOnScreen = [&] {
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->isVisible() && !c->isWindow() &&
                !screen.contains(QRect(c->mapToGlobal(QPoint()), c->size())))
                return c->objectName() + QStringLiteral(" is off the screen");
        }
        return QString();
    };
    QVERIFY2(screen.contains(w->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
    QCOMPARE(allOnScreen(), QString());
    // Full screen and back, twice: the window as it was each time.
    const QRect before = w->geometry();
    for (int round = 0; round < 2; ++round) {
        press(Qt::Key_F11);
        QTRY_VERIFY(w->isFullScreen());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!w->isFullScreen());
        QTRY_COMPARE(w->geometry(), before);
        QCOMPARE(allOnScreen(), QString());
    }
}

void TestPlayWindow::menuKeysWorkInFullScreen_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("F1") << QStringLiteral("HelpShow") << QKeySequence(Qt::Key_F1);
    QTest::newRow("Ctrl+Q") << QStringLiteral("FileQuit") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Ctrl+G") << QStringLiteral("FilePlayGame") << QKeySequence(Qt::CTRL | Qt::Key_G);
}

void TestPlayWindow::menuKeysWorkInFullScreen()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    PlayWindow *w = open();
    // Menu bar 1 is given to the window, then hidden by full screen; the check is that its
    // shortcuts still run.
    w->setMenuBar(quillory::makeMenuBar1(w));
    int ran = 0;
    // Replaces the item's handler with a counter; it is put back to a no-op at the end because the
    // stored handler refers to this local counter.
    quillory::MenuActions::instance().attach(item, [&ran] { ++ran; });
    press(Qt::Key_F11);
    QTRY_VERIFY(w->isFullScreen());
    QVERIFY(!w->menuBar()->isVisible());
    QTest::keySequence(w, keys);
    // Exactly once: the shortcut neither failed nor ran twice.
    QCOMPARE(ran, 1);
    quillory::MenuActions::instance().attach(item, [] {});
}

void TestPlayWindow::claimLinesReadInTheirOwnDirection()
{
    // The same line, in a left-to-right and in a right-to-left window, draws alike.
    QList<QImage> drawn;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        quillory::PlayClaimDialog dialog({5, 9});
        dialog.setLayoutDirection(direction);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Typing 1 fills the first result line, whose pixels are compared across both directions.
        WindowDriver(&dialog).get<QLineEdit>("ClaimNumbers")->setText(QStringLiteral("1"));
        auto *results = WindowDriver(&dialog).get<QListWidget>("ClaimResults");
        QCOMPARE(results->item(0)->text(), QStringLiteral("1: not called yet"));
        // Only the first line's rectangle of the list's viewport is grabbed, so each image holds
        // that line alone.
        const QRect line = results->visualItemRect(results->item(0));
        drawn.append(results->viewport()->grab(line).toImage());
        // The summary keeps left-to-right layout even in the right-to-left dialog.
        QCOMPARE(WindowDriver(&dialog).get<QLabel>("ClaimSummary")->layoutDirection(),
                 Qt::LeftToRight);
    }
    // Equal pixels mean the line is laid out the same way in the right-to-left dialog as in the
    // left-to-right one.
    QCOMPARE(drawn.at(1), drawn.at(0));
}

void TestPlayWindow::checkAClaim_data()
{
    // shown is the furthest question reached; typed is what the field receives; then the expected
    // summary and result lines, in typed order.
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("lines");
    // Questions 1 to 5 call 14, 3, 22, 9 and 1.
    QTest::newRow("all called") << 5 << "14 3, 22,9 1"
                                << "Every number was called."
                                << QStringList{
                                       "14: called with question 1", "3: called with question 2",
                                       "22: called with question 3", "9: called with question 4",
                                       "1: called with question 5"};
    // With shown 4, questions 1 to 4 called 14, 3, 22 and 9, and 1 belongs to question 5.
    QTest::newRow("one not called yet")
        << 4 << "14 3 22 9 1"
        << "Not called yet: 1."
        << QStringList{"14: called with question 1", "3: called with question 2",
                       "22: called with question 3", "9: called with question 4",
                       "1: not called yet"};
    // Numbers outside 1 to 25 get a line each, and the summary speaks only of those in range.
    QTest::newRow("out of range") << 5 << "14 26 0"
                                  << "Every number typed from 1 to 25 was called; the other "
                                     "entries are listed above."
                                  << QStringList{"14: called with question 1",
                                                 "26: not on the cards (they hold 1 to 25)",
                                                 "0: not on the cards (they hold 1 to 25)"};
    // The second 3 is flagged as a repeat and is not checked again.
    QTest::newRow("repeated") << 5 << "3,3"
                              << "Every number was called."
                              << QStringList{"3: called with question 2",
                                             "3: typed more than once, checked once"};
    QTest::newRow("empty") << 5 << ""
                           << "Type the numbers the student marked, separated by spaces or "
                              "commas."
                           << QStringList();
    // "x?!" is one entry reported as not a number; the semicolons produce no line of their own.
    QTest::newRow("garbage") << 5 << "x?! ;;"
                             << "No number from 1 to 25 was typed."
                             << QStringList{"\"x?!\": not a number"};
    // A whole card, in calling order, typed while its last number is still to come: the
    // field takes all of it, and that number is the one the summary names.
    QStringList card, lines;
    // The whole card in calling order; with shown 24, questions 1 to 24 are called, and the 25th
    // number, kCalled[24] = 17, is still to come.
    for (int k = 1; k <= 25; ++k) {
        card.append(QString::number(kCalled[k - 1]));
        lines.append(k < 25
                         ? QStringLiteral("%1: called with question %2").arg(kCalled[k - 1]).arg(k)
                         : QStringLiteral("%1: not called yet").arg(kCalled[k - 1]));
    }
    QTest::newRow("a full card") << 24 << card.join(QStringLiteral(", ")) << "Not called yet: 17."
                                 << lines;
    // The same card with " ; " between numbers gives the same lines and summary.
    QTest::newRow("a full card, spaces around semicolons")
        << 24 << card.join(QStringLiteral(" ; ")) << "Not called yet: 17." << lines;
}

void TestPlayWindow::checkAClaim()
{
    QFETCH(int, shown);
    QFETCH(QString, typed);
    QFETCH(QString, summary);
    QFETCH(QStringList, lines);
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    // shown - 1 presses of Space step from question 1 to question shown; for shown 5, four presses
    // reach question 5.
    for (int k = 1; k < shown; ++k)
        press(Qt::Key_Space);
    // Gone back to re-read a question, the later ones still count as called.
    press(Qt::Key_Left);
    press(Qt::Key_C);
    // C opens the claim check; QTRY because the dialog can appear after the key press returns.
    QTRY_VERIFY(w->findChild<QDialog *>(QStringLiteral("ClaimDialog")));
    auto *dialog = w->findChild<QDialog *>(QStringLiteral("ClaimDialog"));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Check a claim"));
    WindowDriver d(dialog);
    auto *field = d.get<QLineEdit>("ClaimNumbers");
    // The number field takes the focus on opening, so typing needs no click first.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // Each character is typed one by one, and the summary and lines are read with no confirming
    // key, so the check follows the field as it is typed.
    QTest::keyClicks(field, typed);
    QCOMPARE(d.text("ClaimSummary"), summary);
    auto *results = d.get<QListWidget>("ClaimResults");
    QStringList shownLines;
    for (int i = 0; i < results->count(); ++i)
        shownLines.append(results->item(i)->text());
    QCOMPARE(shownLines, lines);
    // Escape closes the check; the game goes on where it was.
    QTest::keyClick(field, Qt::Key_Escape);
    QTRY_VERIFY(!w->findChild<QDialog *>(QStringLiteral("ClaimDialog")));
    // Back where it stood before the check: for shown 5, question 4; qMax keeps the result at 1
    // for a shown of 1.
    QCOMPARE(w->question(), qMax(1, shown - 1));
}

void TestPlayWindow::everyControlNamedAndReachable()
{
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    // Opens the same dialog that the C key opens.
    w->checkClaim();
    QDialog *dialog = w->findChild<QDialog *>(QStringLiteral("ClaimDialog"));
    QVERIFY(dialog);
    for (QWidget *root : {static_cast<QWidget *>(w), static_cast<QWidget *>(dialog)}) {
        for (QWidget *c : root->findChildren<QWidget *>()) {
            // Every button, list, field and combo box in the window and the dialog must carry an
            // accessible name.
            if (qobject_cast<QAbstractButton *>(c) || qobject_cast<QComboBox *>(c) ||
                qobject_cast<QLineEdit *>(c) || qobject_cast<QListWidget *>(c))
                QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        }
    }
    // The list of games is read as "Game", the game chosen as its value.
    QAccessibleInterface *games =
        QAccessible::queryAccessibleInterface(WindowDriver(w).get("Games"));
    QCOMPARE(games->text(QAccessible::Name), QStringLiteral("Game"));
    QVERIFY(games->text(QAccessible::Value).contains(QStringLiteral("Inventions")));
    dialog->close();
    QTRY_VERIFY(!w->findChild<QDialog *>(QStringLiteral("ClaimDialog")));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    // Tab reaches the list and every button of the window (Back once there is a way back).
    QSet<QString> reached;
    // Right then steps to question 2, so Back is enabled and joins the Tab chain.
    w->findChild<QWidget *>(QStringLiteral("QuestionText"))->setFocus();
    press(Qt::Key_Right);
    // Twelve presses are more than the six controls named below, so the chain is gone round at
    // least once; every widget focused on the way is collected.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget()->objectName());
    }
    for (const char *name : {"Games", "Back", "Reveal", "Next", "CheckClaim", "FullScreen"})
        QVERIFY2(reached.contains(QLatin1String(name)), name);
    // Space on a button with the focus presses that button, as everywhere.
    auto *reveal = WindowDriver(w).get<QPushButton>("Reveal");
    reveal->setFocus();
    // Space on the focused Reveal button reveals question 2's answer and does not step on to
    // question 3.
    press(Qt::Key_Space);
    QCOMPARE(w->question(), 2);
    QCOMPARE(text("AnswerText"), QStringLiteral("Answer 2"));
}

void TestPlayWindow::textFillsTheWidthAndLongWordsWrap()
{
    RecordedGame g = game(9, QStringLiteral("Inventions"), 5);
    // Question 1 is 39 characters with spaces; question 2 is a single 120-character word.
    g.rows[0].question = QStringLiteral("Which Scot made the first television?!"); // 39
    g.rows[1].question = QString(120, u'W');                                       // one word
    QVERIFY(recordGame(m_lib->folder(), g));
    PlayWindow *w = open();
    auto *question = WindowDriver(w).get<PlayScaledText>("QuestionText");
    w->resize(1280, 800);
    // QTRY waits for the resize to reach the layout before measuring.
    QTRY_VERIFY(question->width() > 700);
    // Lays the question's text out in its fitted font at its contents width, wrapping at words or
    // anywhere, and returns the widest line's natural width and the number of lines.
    const auto widest = [question] {
        QTextLayout layout(question->text(), question->fittedFont());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal widest = 0;
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(question->contentsRect().width());
            widest = qMax(widest, line.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
        return std::pair{widest, lines};
    };
    // The 39-character question spans most of the width, and grows with the window.
    const auto [wide, lines] = widest();
    // More than 60 percent of the width: on a 700-pixel contents width, wider than 420 pixels.
    QVERIFY2(wide > 0.6 * question->contentsRect().width(), qPrintable(QString::number(wide)));
    QVERIFY(wide <= question->contentsRect().width());
    // Halving the window's size must pick a smaller fitted font than this one.
    const int large = question->fittedFont().pixelSize();
    w->resize(640, 400);
    QTRY_VERIFY(question->fittedFont().pixelSize() < large);

    // A word longer than a line is broken, never drawn past the edge.
    press(Qt::Key_Right);
    // Question 2 has no spaces, so only breaking within the word can split it; more than one line
    // means it was broken.
    const auto [longest, longLines] = widest();
    QVERIFY(longLines > 1);
    QVERIFY(longest <= question->contentsRect().width());
}

void TestPlayWindow::boardDrawsAndReadsEachCell()
{
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    auto *board = WindowDriver(w).get<PlayBoard>("Board");
    press(Qt::Key_A); // lights 14
    // A lit cell in the colours of selected text, the others in a field's.
    const QImage drawn = board->grab().toImage();
    // Reads a pixel 2 pixels inside a cell's top-left corner, within the frame and clear of the
    // number drawn.
    const auto background = [&](int n) {
        const QRect cell = board->cellRect(n);
        return drawn.pixelColor(cell.topLeft() + QPoint(2, 2)); // inside the frame, off the text
    };
    // Cell 14, lit by A, uses the palette's highlight colour; unlit cell 3 uses the base colour.
    QCOMPARE(background(14), board->palette().color(QPalette::Highlight));
    QCOMPARE(background(3), board->palette().color(QPalette::Base));

    // Assistive tools read every cell, with its state, where it is drawn.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(board);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Called numbers"));
    // One accessible child for each of the 25 cells.
    QCOMPARE(reader->childCount(), 25);
    const QRect onScreen(board->mapToGlobal(QPoint()), board->size());
    QSet<QString> names;
    QRect previous;
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface *cell = reader->child(i);
        names.insert(cell->text(QAccessible::Name));
        QVERIFY(!cell->state().invisible);
        QVERIFY(onScreen.contains(cell->rect()));
        // Each cell's rectangle must not overlap the previous cell's.
        QVERIFY(!cell->rect().intersects(previous));
        previous = cell->rect();
        // Hit-testing each cell's centre finds that same cell, so tools reading by position get
        // the right one.
        QCOMPARE(reader->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    // The lit cell's name says it was called; an unlit cell's name is its number alone.
    QVERIFY(names.contains(QStringLiteral("14, called")));
    QVERIFY(names.contains(QStringLiteral("3")));
    // 25 distinct names, so no two cells read alike.
    QCOMPARE(names.size(), 25);
}

void TestPlayWindow::questionNumberFitsAtEveryStep_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestPlayWindow::questionNumberFitsAtEveryStep()
{
    QFETCH(Qt::LayoutDirection, direction);
    QVERIFY(recordGame(m_lib->folder(), game(9, QStringLiteral("Inventions"), 5)));
    PlayWindow *w = open();
    w->setLayoutDirection(direction);
    auto *number = WindowDriver(w).get<QLabel>("QuestionNumber");
    auto *title = WindowDriver(w).get<QLabel>("TestTitle");
    // "Question 9 of 25" and "Question 10 of 25" differ in width: the heading makes room
    // as the game goes on, and gives it back on the way back.
    for (const int key : {Qt::Key_Right, Qt::Key_Left}) {
        // Twenty-five Right presses go from 1 to 25 and press once more at the end; the Left
        // presses come back to 1, so every width of the heading is checked both ways.
        for (int step = 0; step < 25; ++step) {
            press(key);
            // Lets the label's own layout request take effect before its width is measured.
            QApplication::processEvents(); // the heading's own layout request
            const QString shown = number->text();
            QVERIFY2(number->fontMetrics().horizontalAdvance(shown) <=
                         number->contentsRect().width(),
                     qPrintable(shown));
            QVERIFY(!number->geometry().intersects(title->geometry()));
            // Left to right, the number stands to the right of the title; right to left, to its
            // left.
            QCOMPARE(number->x() > title->x(), direction == Qt::LeftToRight);
        }
    }
}

void TestPlayWindow::gamesPrintedMeanwhileJoinTheList()
{
    PlayWindow *w = open();
    QCOMPARE(w->question(), 0);
    QVERIFY(recordGame(m_lib->folder(), game(3, QStringLiteral("Rivers"), 0)));
    // The first game recorded after opening is loaded and becomes the current game.
    w->refreshGames();
    QCOMPARE(text("TestTitle"), QStringLiteral("Rivers, Test Number 3"));
    // To question 2 of Rivers before another game is recorded.
    press(Qt::Key_Space);
    // Another game printed while this one is played joins the list; the game goes on.
    QVERIFY(recordGame(m_lib->folder(), game(4, QStringLiteral("Inventions"), 9)));
    w->refreshGames();
    QCOMPARE(WindowDriver(w).get<QComboBox>("Games")->count(), 2);
    // Refreshing while playing keeps the current game and question, though the list now holds a
    // game recorded later.
    QCOMPARE(text("TestTitle"), QStringLiteral("Rivers, Test Number 3"));
    QCOMPARE(w->question(), 2);
}

QTEST_MAIN(TestPlayWindow)
#include "tst_playwindow.moc"
