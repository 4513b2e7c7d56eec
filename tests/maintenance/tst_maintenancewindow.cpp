// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "MaintenanceHarness.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>

using namespace quillory;

// The window, browsing the tests and editing one test's pairs.
class TestMaintenanceWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Opens the window on a one-test index and checks its fixed frame: a 465 by 486 client area
    // that fills the whole window, equal minimum and maximum sizes so it cannot be resized, and
    // only a close button among the title bar hints.
    void window()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        Maintenance *w = h.open();
        QCOMPARE(w->objectName(), QStringLiteral("Maintenance"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillory Maintenance"));
        // The central widget and the window have the same size, so before a menu bar exists
        // nothing else takes room inside the window.
        QCOMPARE(w->centralWidget()->size(), QSize(465, 486));
        QCOMPARE(w->size(), QSize(465, 486));
        // Equal minimum and maximum sizes are how a fixed size is checked here.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // A menu bar goes above the client area, which keeps its size.
        auto *bar = new QMenuBar;
        bar->addMenu(QStringLiteral("File"));
        w->setMenuBar(bar);
        // QTRY_COMPARE polls because the window can take its new size after setMenuBar returns;
        // with a bar 22 pixels high, for example, the window must reach 465 by 508.
        QTRY_COMPARE(w->size(), QSize(465, 486 + bar->sizeHint().height()));
        QCOMPARE(w->centralWidget()->size(), QSize(465, 486));
        // The client area starts right under the bar, so the bar's height is added above it rather
        // than taken from it.
        QCOMPARE(w->centralWidget()->y(), bar->sizeHint().height());
    }

    // Gives one row per named child: its exact geometry in the client area, its text, whether it
    // is bold, and an alignment flag that must be set, where 0 means the alignment is not checked.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment"); // 0: not checked

        const int centre = Qt::AlignHCenter;
        const int rightAligned = Qt::AlignRight;
        // The row tag is also the object name that controls() searches for; align defaults to 0 so
        // most rows skip the alignment check.
        auto row = [](const char *name, int l, int t, int w, int hgt, const char *text, bool bold,
                      int align = 0) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, hgt)
                                << QString::fromUtf8(text) << bold << align;
        };
        row("StaticText13", 49, 16, 40, 20, "Valid", true, centre);
        row("StaticText4", 93, 14, 156, 22, "Tests", true, centre);
        // Text given for widgets that are not labels, buttons or line edits is never compared, so
        // an empty string only documents the row.
        row("Tests", 51, 36, 198, 82, "", false);
        row("LoadTestFile", 289, 48, 118, 20, "Load Test File", true);
        row("DeleteTest", 289, 84, 118, 20, "Delete Test", true);
        row("StaticText6", 20, 144, 74, 20, "Test Name:", true, rightAligned);
        row("TestName", 99, 143, 133, 22, "", false, centre);
        row("SaveTest", 238, 145, 100, 20, "Save Test", true);
        row("ClearInfo", 345, 145, 100, 20, "Clear Info", true);
        row("TestLB", 20, 192, 425, 98, "", false);
        row("StaticText8", 20, 299, 203, 20, "Current Question", true, centre);
        row("RowNo", 210, 299, 48, 20, "", false, centre);
        row("StaticText9", 235, 299, 210, 20, "Current Answer", true, centre);
        row("QField", 20, 319, 212, 38, "", false);
        row("AField", 235, 319, 210, 38, "", false);
        row("StaticText11", 19, 372, 82, 20, "Char Count:", true);
        row("QChCount", 102, 372, 38, 22, "", true, centre);
        row("StaticText15", 142, 372, 58, 20, "(39 max)", true);
        row("StaticText12", 235, 372, 82, 20, "Char Count:", true);
        row("AChCount", 318, 372, 38, 22, "", true, centre);
        row("StaticText16", 358, 372, 58, 20, "(39 max)", true);
        row("StaticText14", 20, 407, 180, 20, "Question / Answer Count:", true);
        row("QACount", 197, 405, 38, 22, "", true, centre);
        row("AddQA", 21, 446, 102, 20, "Add Q/A", true);
        row("DeleteQA", 176, 446, 102, 20, "Delete Q/A", true);
        row("UpdateQA", 343, 446, 102, 20, "Update Q/A", true);
    }
    // Finds each control by object name and requires it to be a direct child of the central
    // widget, with the exact geometry and boldness of its row; text and alignment are compared
    // only for labels, buttons and line edits.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        Maintenance *w = h.open();
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(c->parentWidget(), w->centralWidget());
        QCOMPARE(c->geometry(), geometry);
        QCOMPARE(c->font().bold(), bold);
        if (auto *label = qobject_cast<QLabel *>(c)) {
            QCOMPARE(label->text(), text);
            // The alignment is tested as a bit, so a label centred both ways still passes a check
            // for horizontal centring only.
            if (alignment)
                QVERIFY(label->alignment() & alignment);
        } else if (auto *b = qobject_cast<QPushButton *>(c)) {
            QCOMPARE(b->text(), text);
        } else if (auto *e = qobject_cast<QLineEdit *>(c)) {
            QCOMPARE(e->text(), text);
            if (alignment)
                QVERIFY(e->alignment() & alignment);
        }
    }

    // Checks the horizontal separator under the test buttons and that the pair-list heading, built
    // from spaces and two words, places each word over its column.
    void headingsAndLine()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        Maintenance *w = h.open();
        auto *line = h.get<QFrame>("Line1");
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->geometry().topLeft(), QPoint(21, 134));
        QCOMPARE(line->width(), 424);
        // The heading of the pairs puts each word over its own column.
        auto *heading = h.get<QLabel>("StaticText5");
        QCOMPARE(heading->text().simplified(), QStringLiteral("Question Answer"));
        QVERIFY(heading->font().bold());
        const QFontMetrics fm(heading->font());
        const QString t = heading->text();
        // A word's middle is the pixel advance of the text before its first letter plus half the
        // word's own advance; "Question" holds no capital A, so indexOf(u'A') finds the start of
        // "Answer".
        const int questionMiddle = fm.horizontalAdvance(t.left(t.indexOf(u'Q'))) +
                                   fm.horizontalAdvance(QStringLiteral("Question")) / 2;
        const int answerMiddle = fm.horizontalAdvance(t.left(t.indexOf(u'A'))) +
                                 fm.horizontalAdvance(QStringLiteral("Answer")) / 2;
        // 425 is the width of the pair list; its column middles are 425/4 = 106 and 425*3/4 =
        // 1275/4 = 318 in integer arithmetic, and each word may be off by fewer than 12 pixels.
        QVERIFY(qAbs(questionMiddle - 425 / 4) < 12);
        QVERIFY(qAbs(answerMiddle - 425 * 3 / 4) < 12);
        Q_UNUSED(w);
    }

    // With a three-test index, the list shows each flag in column 0 and each name in column 1,
    // nothing is chosen, no pairs show, focus is on the test list and all three pair buttons start
    // disabled.
    void openingState()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\nYes,Rivers\n");
        h.open();
        QCOMPARE(WindowDriver::column(h.tests(), 0), (QStringList{"Yes", "No", "Yes"}));
        QCOMPARE(WindowDriver::column(h.tests(), 1),
                 (QStringList{"Inventions", "Planets", "Rivers"}));
        // Row 1 is Planets, whose "No" flag checks that the flag column is centred.
        QVERIFY(h.tests()->item(1, 0)->textAlignment() & Qt::AlignHCenter);
        QCOMPARE(WindowDriver::selectedRow(h.tests()), -1);
        QCOMPARE(h.pairList()->rowCount(), 0);
        QCOMPARE(QApplication::focusWidget(), h.tests());
        for (const char *b : {"AddQA", "DeleteQA", "UpdateQA"})
            QVERIFY(!h.button(b)->isEnabled());
        QVERIFY(h.dialogs.messages.isEmpty());
        // Fields and their limits, and names a screen reader can speak.
        QCOMPARE(h.testName()->maxLength(), 15);
        // With tabChangesFocus, Tab moves focus out of the plain-text fields instead of typing a
        // tab, which tabOrder relies on.
        QVERIFY(h.qField()->tabChangesFocus() && h.aField()->tabChangesFocus());
        QCOMPARE(h.testName()->accessibleName(), QStringLiteral("Test Name:"));
        QCOMPARE(h.qField()->accessibleName(), QStringLiteral("Current Question"));
        QCOMPARE(h.aField()->accessibleName(), QStringLiteral("Current Answer"));
        QCOMPARE(h.tests()->accessibleName(), QStringLiteral("Tests"));
        QCOMPARE(h.pairList()->accessibleName(), QStringLiteral("Question / Answer"));
        // Each count label is named after its heading, so a screen reader tells the question count
        // from the answer count.
        QCOMPARE(h.get("QChCount")->accessibleName(),
                 QStringLiteral("Current Question Char Count:"));
        QCOMPARE(h.get("AChCount")->accessibleName(), QStringLiteral("Current Answer Char Count:"));
        QCOMPARE(h.get("QACount")->accessibleName(), QStringLiteral("Question / Answer Count:"));
    }

    // With make() given no index text, opening shows exactly one message and leaves the test list
    // empty.
    void missingIndex()
    {
        MaintenanceHarness h;
        h.lib.make();
        h.open();
        QCOMPARE(h.dialogs.messages, QStringList{QStringLiteral("There is no Test Index file!")});
        QCOMPARE(h.tests()->rowCount(), 0);
    }

    // The pair buttons are enabled first because Tab skips disabled widgets; the focused widget is
    // then recorded before each Tab press.
    void tabOrder()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        for (const char *b : {"AddQA", "DeleteQA", "UpdateQA"})
            h.button(b)->setEnabled(true);
        QStringList order;
        // Thirteen steps are twelve widgets plus the first one again, which proves that the chain
        // wraps back to Tests.
        for (int i = 0; i < 13; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"Tests", "QField", "AField", "TestName", "TestLB",
                                     "LoadTestFile", "SaveTest", "DeleteTest", "AddQA", "DeleteQA",
                                     "UpdateQA", "ClearInfo", "Tests"}));
        // Tab in the edit fields is never text.
        QVERIFY(h.qField()->toPlainText().isEmpty() && h.aField()->toPlainText().isEmpty());
    }

    // Typing 45 characters leaves 39 in the field, and the count label follows the text that was
    // kept.
    void fieldsHoldAtMost39Characters()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        QTest::keyClicks(h.qField(), QString(45, u'q'));
        QCOMPARE(h.qField()->toPlainText(), QString(39, u'q'));
        QCOMPARE(h.text("QChCount"), QStringLiteral("39"));
        // Typing inside a full field does not push text off its end.
        h.aField()->setPlainText(QString(37, u'a') + QStringLiteral("yz"));
        QTextCursor c = h.aField()->textCursor();
        // Position 1 is inside the text, so anything inserted there would push "yz" past the
        // limit; the field must refuse the keys instead.
        c.setPosition(1);
        h.aField()->setTextCursor(c);
        QTest::keyClicks(h.aField(), QStringLiteral("XXX"));
        QCOMPARE(h.aField()->toPlainText(), QString(37, u'a') + QStringLiteral("yz"));
        // Pasted text is cut at the limit too.
        h.aField()->clear();
        // insertPlainText takes the same route as a paste: 50 characters are cut to 39 and the
        // count shows 39.
        h.aField()->insertPlainText(QString(50, u'p'));
        QCOMPARE(h.aField()->toPlainText().size(), 39);
        QCOMPARE(h.text("AChCount"), QStringLiteral("39"));
    }

    // A pair longer than the fields, from a file edited by hand, shows its first 39.
    void overlongStoredPair()
    {
        // The stored question has 45 characters and the answer 41, separated by a tab, both beyond
        // the 39 that the fields hold.
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Long\n");
        h.lib.write(QStringLiteral("Long.txt"),
                    QByteArray(45, 'q') + '\t' + QByteArray(41, 'a') + '\n');
        h.open();
        h.choose(QStringLiteral("Long"));
        // The list cell keeps all 45 characters; only the edit fields cut the text, when the row
        // is clicked.
        QCOMPARE(h.pairList()->item(0, 0)->text().size(), 45);
        WindowDriver::clickRow(h.pairList(), 0);
        QCOMPARE(h.qField()->toPlainText(), QString(39, u'q'));
        QCOMPARE(h.aField()->toPlainText(), QString(39, u'a'));
        QCOMPARE(h.text("QChCount"), QStringLiteral("39"));
    }

    // The Planets file has ten pairs, an empty line, then two more; Lost has no file;
    // Inventions.txt holds three pairs that must not appear.
    void choosingTests()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\nNo,Lost\n");
        h.lib.write(QStringLiteral("Planets.txt"),
                    numberedPairs(1, 10) + "\n" + numberedPairs(11, 12));
        // A file of the default test's name is never read.
        h.lib.write(QStringLiteral("Inventions.txt"), numberedPairs(1, 3));
        h.open();
        // Text typed before any choice shows whether choosing tests resets the fields.
        h.qField()->setPlainText(QStringLiteral("kept"));

        h.choose(QStringLiteral("Inventions"));
        QCOMPARE(h.testName()->text(), QStringLiteral("Inventions"));
        // Twenty-five rows, each equal to DefaultTest(), not the three pairs in Inventions.txt.
        QCOMPARE(h.pairList()->rowCount(), 25);
        for (int r = 0; r < 25; ++r) {
            QCOMPARE(h.pairList()->item(r, 0)->text(), DefaultTest().at(r).question);
            QCOMPARE(h.pairList()->item(r, 1)->text(), DefaultTest().at(r).answer);
        }
        QCOMPARE(h.text("QACount"), QStringLiteral("25"));
        // Choosing the default test leaves Delete Test as a normal button; choosing Planets makes
        // it the default button, and choosing Inventions afterwards does not undo that.
        QVERIFY(!h.button("DeleteTest")->isDefault());

        // Reading stops at the empty line, so the list ends at "Question 10" and the count is 10,
        // not 12.
        h.choose(QStringLiteral("Planets")); // up to the empty line
        QCOMPARE(h.testName()->text(), QStringLiteral("Planets"));
        QCOMPARE(WindowDriver::column(h.pairList(), 0).last(), QStringLiteral("Question 10"));
        QCOMPARE(h.text("QACount"), QStringLiteral("10"));
        QVERIFY(h.button("DeleteTest")->isDefault());

        h.choose(QStringLiteral("Lost")); // no file: no pairs, no message
        QCOMPARE(h.pairList()->rowCount(), 0);
        QCOMPARE(h.text("QACount"), QStringLiteral("0"));
        QVERIFY(h.dialogs.messages.isEmpty());

        h.choose(QStringLiteral("Inventions")); // the default button stays
        QVERIFY(h.button("DeleteTest")->isDefault());
        // Switching tests keeps the question text typed earlier and shows no row number because no
        // pair is chosen.
        QCOMPARE(h.qField()->toPlainText(), QStringLiteral("kept"));
        QVERIFY(h.text("RowNo").isEmpty());

        // A Ctrl-click on the chosen test does not leave the list without a choice.
        WindowDriver::clickRow(h.tests(), 0, Qt::ControlModifier);
        // A Ctrl-click could otherwise toggle the chosen row off; row 0 must stay selected.
        QCOMPARE(WindowDriver::selectedRow(h.tests()), 0);
    }

    // Index 2 is the third pair, so RowNo shows 3; "Question 3" has 10 characters and "Answer 3"
    // has 8.
    void choosingPairs()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\n");
        h.lib.write(QStringLiteral("Planets.txt"), numberedPairs(1, 5));
        h.open();
        h.choose(QStringLiteral("Planets"));
        WindowDriver::clickRow(h.pairList(), 2);
        QCOMPARE(h.text("RowNo"), QStringLiteral("3"));
        QCOMPARE(h.qField()->toPlainText(), QStringLiteral("Question 3"));
        QCOMPARE(h.aField()->toPlainText(), QStringLiteral("Answer 3"));
        QCOMPARE(h.text("QChCount"), QStringLiteral("10"));
        QCOMPARE(h.text("AChCount"), QStringLiteral("8"));
        QVERIFY(h.button("UpdateQA")->isEnabled() && h.button("DeleteQA")->isEnabled());
        // While a stored pair is chosen, Add Q/A stays disabled and Update and Delete are enabled.
        QVERIFY(!h.button("AddQA")->isEnabled());

        // Typing, then clicking the same pair again, puts back its stored texts.
        QTest::keyClicks(h.aField(), QStringLiteral(" changed"));
        // A second click on the same row reloads the stored texts and drops the typed " changed".
        WindowDriver::clickRow(h.pairList(), 2);
        QCOMPARE(h.aField()->toPlainText(), QStringLiteral("Answer 3"));

        // An empty question disables "Update Q/A" but leaves "Delete Q/A" as it was.
        h.qField()->clear();
        // Only Update depends on the question text; Delete depends on the chosen pair alone.
        QVERIFY(!h.button("UpdateQA")->isEnabled());
        QVERIFY(h.button("DeleteQA")->isEnabled());
        QCOMPARE(h.text("QChCount"), QStringLiteral("0"));
    }

    // Replaces the question of row 1 by selecting all of it and typing, then Update writes it into
    // row 1.
    void updateAndDeletePairs()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\n");
        h.lib.write(QStringLiteral("Planets.txt"), numberedPairs(1, 5));
        h.open();
        h.choose(QStringLiteral("Planets"));
        WindowDriver::clickRow(h.pairList(), 1);
        h.qField()->selectAll();
        QTest::keyClicks(h.qField(), QStringLiteral("New question"));
        h.click("UpdateQA");
        QCOMPARE(h.pairList()->item(1, 0)->text(), QStringLiteral("New question"));
        // After the update the row stays selected, RowNo still shows 2, both fields are emptied,
        // focus moves to the pair list and the count stays 5.
        QCOMPARE(WindowDriver::selectedRow(h.pairList()), 1);
        QVERIFY(h.qField()->toPlainText().isEmpty() && h.aField()->toPlainText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), h.pairList());
        QCOMPARE(h.text("RowNo"), QStringLiteral("2"));
        QCOMPARE(h.text("QACount"), QStringLiteral("5"));

        // Delete asks first; Cancel keeps the pair.
        h.dialogs.confirmAnswers = {false};
        // The queued false answer cancels this delete; the question is recorded once and all five
        // rows remain.
        h.click("DeleteQA");
        QCOMPARE(h.dialogs.confirmations,
                 QStringList{QStringLiteral("Are you sure that you want to delete that "
                                            "Question/Answer?")});
        QCOMPARE(h.pairList()->rowCount(), 5);
        // With no queued answer left, this delete goes through and removes row 1, the pair just
        // updated.
        h.click("DeleteQA");
        QCOMPARE(WindowDriver::column(h.pairList(), 0),
                 (QStringList{"Question 1", "Question 3", "Question 4", "Question 5"}));
        QCOMPARE(h.text("QACount"), QStringLiteral("4"));
        // After a delete, no pair is chosen: RowNo is empty, Delete Q/A is disabled and the list
        // has no selection.
        QVERIFY(h.text("RowNo").isEmpty());
        QVERIFY(!h.button("DeleteQA")->isEnabled());
        QCOMPARE(WindowDriver::selectedRow(h.pairList()), -1);
        QVERIFY(h.dialogs.messages.isEmpty());

        // Without a selected pair, the refusals.
        h.aField()->setPlainText(QStringLiteral("x"));
        h.qField()->setPlainText(QStringLiteral("y"));
        // The action slots are called directly because their buttons are disabled; each refuses
        // even though both fields hold text.
        h.window->UpdateQA_Action();
        h.window->DeleteQA_Action();
        QCOMPARE(h.dialogs.messages, (QStringList{QStringLiteral("First, select a question!"),
                                                  QStringLiteral("First, select a question!")}));
        // After Clear Info there is neither a test nor a pair, and Update reports the missing test
        // rather than the missing question.
        h.click("ClearInfo");
        h.window->UpdateQA_Action();
        QCOMPARE(h.dialogs.messages.last(), QStringLiteral("First, select a Test!"));
    }

    // The two rows empty the answer field or the question field before updating.
    void updateRefusesAnEmptiedField_data()
    {
        QTest::addColumn<bool>("clearQuestion");
        QTest::newRow("answer cleared") << false;
        QTest::newRow("question cleared") << true;
    }
    // Whichever field is emptied, Update shows one message and changes neither column, and row 1
    // stays selected.
    void updateRefusesAnEmptiedField()
    {
        QFETCH(bool, clearQuestion);
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\n");
        h.lib.write(QStringLiteral("Planets.txt"), numberedPairs(1, 3));
        h.open();
        h.choose(QStringLiteral("Planets"));
        MaintenanceHarness::clickRow(h.pairList(), 1);
        QPlainTextEdit *cleared = clearQuestion ? h.qField() : h.aField();
        cleared->selectAll();
        // A real Delete key press empties the field the way a user would, so the button states
        // follow the change.
        QTest::keyClick(cleared, Qt::Key_Delete);
        if (clearQuestion) {
            // An empty question disables the button; the refusal still guards the action.
            QVERIFY(!h.button("UpdateQA")->isEnabled());
            // The button is disabled, so the slot is called directly to prove the action itself
            // refuses.
            h.window->UpdateQA_Action();
        } else {
            // With only the answer gone the button stays enabled, so the teacher can press it.
            QVERIFY(h.button("UpdateQA")->isEnabled());
            // The answer-only case goes through the enabled button.
            h.click("UpdateQA");
        }
        QCOMPARE(h.dialogs.messages,
                 QStringList{QStringLiteral("Both question and answer must have text!")});
        QCOMPARE(MaintenanceHarness::column(h.pairList(), 0),
                 (QStringList{"Question 1", "Question 2", "Question 3"}));
        QCOMPARE(MaintenanceHarness::column(h.pairList(), 1),
                 (QStringList{"Answer 1", "Answer 2", "Answer 3"}));
        QCOMPARE(MaintenanceHarness::selectedRow(h.pairList()), 1);
        // The field that still holds text keeps it, for the teacher to finish the pair.
        QCOMPARE((clearQuestion ? h.aField() : h.qField())->toPlainText(),
                 clearQuestion ? QStringLiteral("Answer 2") : QStringLiteral("Question 2"));
    }

    // Runs the same input through Add Q/A and through Update Q/A.
    void lineBreaksNeverReachAPair_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("Add Q/A") << false;
        QTest::newRow("Update Q/A") << true;
    }
    // Every kind of line break or tab typed or pasted into a field becomes a single space in the
    // stored pair.
    void lineBreaksNeverReachAPair()
    {
        QFETCH(bool, update);
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\n");
        h.lib.write(QStringLiteral("Planets.txt"), numberedPairs(1, 2));
        h.open();
        h.choose(QStringLiteral("Planets"));
        if (update) {
            // Update needs a chosen pair, and both fields are emptied so that only the typed text
            // reaches it.
            WindowDriver::clickRow(h.pairList(), 0);
            h.qField()->clear();
            h.aField()->clear();
        }
        // Return typed in the field, and a tab and line breaks pasted into it.
        QTest::keyClicks(h.qField(), QStringLiteral("Who"));
        // Return typed between "Who" and "knew?" becomes one space.
        QTest::keyClick(h.qField(), Qt::Key_Return);
        QTest::keyClicks(h.qField(), QStringLiteral("knew?"));
        // The paste holds a tab, a line separator, a paragraph separator and a CR LF pair; CR LF
        // must give one space, not two, for "A B C D E".
        h.aField()->insertPlainText(QStringLiteral("A\tB\u2028C\u2029D\r\nE"));
        h.click(update ? "UpdateQA" : "AddQA");
        // Update rewrites row 0 of the two pairs, while Add appends row 2 after them.
        const int row = update ? 0 : 2;
        QCOMPARE(h.pairList()->item(row, 0)->text(), QStringLiteral("Who knew?"));
        QCOMPARE(h.pairList()->item(row, 1)->text(), QStringLiteral("A B C D E"));
    }

    // After choosing a test and its fifth pair, Clear Info empties the choice, the list, the
    // fields, the name and RowNo, disables the pair buttons and puts focus on the test name.
    void clearInfo()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        h.choose(QStringLiteral("Inventions"));
        WindowDriver::clickRow(h.pairList(), 4);
        h.click("ClearInfo");
        QCOMPARE(WindowDriver::selectedRow(h.tests()), -1);
        QCOMPARE(h.pairList()->rowCount(), 0);
        QVERIFY(h.qField()->toPlainText().isEmpty() && h.aField()->toPlainText().isEmpty());
        QVERIFY(h.testName()->text().isEmpty() && h.text("RowNo").isEmpty());
        for (const char *b : {"AddQA", "DeleteQA", "UpdateQA"})
            QVERIFY(!h.button(b)->isEnabled());
        // Clear Info leaves the pair count as it was, here 25 from Inventions.
        QCOMPARE(h.text("QACount"), QStringLiteral("25")); // the count shown before
        QCOMPARE(QApplication::focusWidget(), h.testName());
    }

    // Even with the name box changed to "INVENTIONS" and the question edited, each change to the
    // default test is refused with its own message.
    void defaultTestRefusesEveryChange()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\n");
        h.open();
        h.choose(QStringLiteral("Inventions"));
        h.testName()->setText(QStringLiteral("INVENTIONS"));
        WindowDriver::clickRow(h.pairList(), 3);
        h.qField()->setPlainText(QStringLiteral("Changed?"));
        h.click("UpdateQA");
        h.click("DeleteQA");
        h.window->AddQA_Action(); // "Add Q/A" is disabled with 25 pairs
        QCOMPARE(h.dialogs.messages,
                 (QStringList{
                     QStringLiteral("You cannot change questions and answers in the Default Test!"),
                     QStringLiteral("You cannot delete questions and answers in the Default Test!"),
                     QStringLiteral("You cannot add questions and answers to the Default Test!")}));
        // The refusals come before the delete question is asked, so no confirmation is recorded,
        // and row 3 still holds the default question.
        QVERIFY(h.dialogs.confirmations.isEmpty());
        QCOMPARE(h.pairList()->rowCount(), 25);
        QCOMPARE(h.pairList()->item(3, 0)->text(), DefaultTest().at(3).question);
    }

    // With only a question typed, Add Q/A stays disabled; calling the action directly shows a
    // message and adds no row.
    void addNeedsBothTexts()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        QTest::keyClicks(h.qField(), QStringLiteral("Only a question"));
        QVERIFY(!h.button("AddQA")->isEnabled());
        h.window->AddQA_Action();
        QCOMPARE(h.dialogs.messages,
                 QStringList{QStringLiteral("First, enter text into both question and answer "
                                            "fields!")});
        QCOMPARE(h.pairList()->rowCount(), 0);
    }

    // Builds a new test named Planets by adding 25 pairs one at a time.
    void buildingTwentyFivePairs()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        h.click("ClearInfo");
        QTest::keyClicks(h.testName(), QStringLiteral("Planets"));
        for (int i = 1; i <= 25; ++i) {
            h.typePair(QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i));
            // After each add, the count equals the number added, both fields and the question
            // count are cleared, focus returns to the question field and Add is disabled again.
            QCOMPARE(h.text("QACount"), QString::number(i));
            QVERIFY(h.qField()->toPlainText().isEmpty() && h.aField()->toPlainText().isEmpty());
            QCOMPARE(h.text("QChCount"), QStringLiteral("0"));
            QCOMPARE(QApplication::focusWidget(), h.qField());
            QVERIFY(!h.button("AddQA")->isEnabled());
        }
        QCOMPARE(WindowDriver::column(h.pairList(), 1).at(24), QStringLiteral("Answer 25"));
        // No 26th pair, whichever field is typed into last.
        QTest::keyClicks(h.qField(), QStringLiteral("Question 26"));
        QTest::keyClicks(h.aField(), QStringLiteral("Answer 26"));
        QVERIFY(!h.button("AddQA")->isEnabled());
        h.qField()->clear();
        QTest::keyClicks(h.qField(), QStringLiteral("Question 26"));
        QVERIFY(!h.button("AddQA")->isEnabled());
        QVERIFY(h.dialogs.messages.isEmpty());
    }

    // The index has an empty line before "Yes,Dropped", and a pair is typed into Planets but never
    // saved.
    void closing()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\n\nYes,Dropped\n");
        h.lib.write(QStringLiteral("Planets.txt"), numberedPairs(1, 3));
        h.open();
        h.choose(QStringLiteral("Planets"));
        h.typePair(QStringLiteral("Unsaved"), QStringLiteral("Lost"));
        h.window->close();
        // Closing reports once, with the two entries before the empty line; Dropped is not kept.
        QCOMPARE(h.closings, 1);
        const TestIndex expected{{"Yes", "Inventions"}, {"No", "Planets"}};
        QCOMPARE(*h.closedWith, expected);
        // The index file is rewritten with only those two lines, and Planets.txt keeps its three
        // stored pairs, not the unsaved one.
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nNo,Planets\n"));
        QCOMPARE(h.lib.read(QStringLiteral("Planets.txt")), numberedPairs(1, 3));
        // QTRY_VERIFY polls because the closed window is removed after close() returns.
        QTRY_VERIFY(h.window.isNull()); // one window at a time: a closed one is gone
    }
};

// QTEST_MAIN runs each private slot as a test, feeding it the rows of its _data slot when it has
// one.
QTEST_MAIN(TestMaintenanceWindow)
#include "tst_maintenancewindow.moc"
