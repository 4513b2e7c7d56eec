// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "MaintenanceHarness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace quillory;

namespace {

// This is the confirmation asked before a save writes over an existing test. The fake records each
// one in dialogs.confirmations.
const QString kReplace =
    QStringLiteral("You already have a test with this name.  Do you want to replace it?");

// Every test the index lists has its file, every test file is listed, and the default
// test comes first.
void verifyIndexMatchesFiles(const MaintenanceHarness &h)
{
    // readIndex gives an empty result when the index cannot be read, so the first check guards the
    // dereferences below.
    const auto index = readIndex(h.lib.folder());
    QVERIFY(index);
    QVERIFY(!index->isEmpty());
    QCOMPARE(index->first(), (TestIndexEntry{"Yes", "Inventions"}));
    QStringList listed;
    // The loop starts at 1 because the default test has no file. The flag must be Yes exactly when
    // the file holds 25 pairs: a 10-pair file must be No.
    for (qsizetype i = 1; i < index->size(); ++i) {
        listed << index->at(i).name + QStringLiteral(".txt");
        const QAPairs pairs = readTestPairs(h.lib.path(listed.last()));
        QCOMPARE(index->at(i).flag,
                 pairs.size() == 25 ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
    // Hidden files are included so that a stray hidden .txt file also fails the match.
    QStringList files =
        QDir(h.lib.folder()).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden);
    // The index is a .txt file itself but is not a test.
    files.removeAll(QStringLiteral("testindex.txt"));
    // Sorting makes the comparison independent of the index's order, in which a replaced test
    // moves to the end.
    listed.sort();
    QCOMPARE(files, listed);
    // And the list in the window is the index.
    QCOMPARE(h.window->testList(), *index);
}

} // namespace

// Saving, deleting and importing tests, as the library on disk sees them.
class TestMaintenanceFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The flag marks a full test: 25 pairs give Yes and 10 give No.
    void savingANewTest_data()
    {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QByteArray>("flag");
        QTest::newRow("25 pairs") << 25 << QByteArray("Yes");
        QTest::newRow("10 pairs") << 10 << QByteArray("No");
    }
    void savingANewTest()
    {
        QFETCH(int, pairs);
        QFETCH(QByteArray, flag);
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Rivers\n");
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        h.open();
        h.click("ClearInfo");
        h.buildTest(QStringLiteral("Planets"), 1, pairs);
        h.click("SaveTest");
        QVERIFY(h.dialogs.messages.isEmpty());
        QVERIFY(h.dialogs.confirmations.isEmpty());
        // A new test is appended as the last line of the index.
        QCOMPARE(h.index(), "Yes,Inventions\nNo,Rivers\n" + flag + ",Planets\n");
        QCOMPARE(h.lib.read(QStringLiteral("Planets.txt")), numberedPairs(1, pairs));
        QCOMPARE(WindowDriver::column(h.tests(), 1).last(), QStringLiteral("Planets"));
        QCOMPARE(WindowDriver::column(h.tests(), 0).last(), QString::fromLatin1(flag));
        // The editor is empty, its counts show nothing, and the focus is on the list.
        QCOMPARE(h.pairList()->rowCount(), 0);
        QVERIFY(h.testName()->text().isEmpty());
        // Each label is named so that a failure says which count still shows something.
        for (const char *count : {"QACount", "QChCount", "AChCount", "RowNo"})
            QVERIFY2(h.text(count).isEmpty(), count);
        QCOMPARE(WindowDriver::selectedRow(h.tests()), -1);
        QCOMPARE(QApplication::focusWidget(), h.tests());
        verifyIndexMatchesFiles(h);
    }

    void finishingAHalfMadeTest()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        h.click("ClearInfo");
        h.buildTest(QStringLiteral("Planets"), 1, 10);
        h.click("SaveTest");
        h.click("ClearInfo");
        h.buildTest(QStringLiteral("Rivers"), 1, 3);
        h.click("SaveTest");
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nNo,Planets\nNo,Rivers\n"));

        // Later: choose it, add the other 15, save. Cancel first keeps everything.
        h.choose(QStringLiteral("Planets"));
        // Choosing a test loads its pairs into the editor, so its count shows the 10 saved pairs.
        QCOMPARE(h.text("QACount"), QStringLiteral("10"));
        for (int i = 11; i <= 25; ++i)
            h.typePair(QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i));
        const QByteArray before = snapshotFolder(h.lib.folder());
        // The queued false answers the replace confirmation with Cancel. The disk must be
        // unchanged and the editor must still hold all 25 pairs and the name.
        h.dialogs.confirmAnswers = {false};
        h.click("SaveTest");
        QCOMPARE(h.dialogs.confirmations, QStringList{kReplace});
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
        QCOMPARE(h.pairList()->rowCount(), 25);
        QCOMPARE(h.testName()->text(), QStringLiteral("Planets"));

        // No answer is queued this time, and the rewritten index shows that the save went ahead.
        h.click("SaveTest");
        QCOMPARE(h.dialogs.confirmations, (QStringList{kReplace, kReplace}));
        // The replaced test's line moves to the end, and its flag becomes Yes now that it holds 25
        // pairs.
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nNo,Rivers\nYes,Planets\n"));
        QCOMPARE(h.lib.read(QStringLiteral("Planets.txt")), numberedPairs(1, 25));
        QVERIFY(h.dialogs.messages.isEmpty());
        verifyIndexMatchesFiles(h);
    }

    // Rivers is saved under the name RIVERS. The save counts as a replacement: the file is
    // renamed, Rivers.txt disappears, and the entry moves after Lakes with its 2 pairs.
    void replacingInOtherLetterCase()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Rivers\nNo,Lakes\n");
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        h.lib.write(QStringLiteral("Lakes.txt"), numberedPairs(1, 1));
        h.open();
        h.choose(QStringLiteral("Rivers"));
        h.testName()->setText(QStringLiteral("RIVERS"));
        h.click("SaveTest");
        QCOMPARE(h.dialogs.confirmations, QStringList{kReplace});
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nNo,Lakes\nNo,RIVERS\n"));
        QCOMPARE(h.lib.read(QStringLiteral("RIVERS.txt")), numberedPairs(1, 2));
        QVERIFY(!QFile::exists(h.lib.path(QStringLiteral("Rivers.txt"))));
        verifyIndexMatchesFiles(h);
    }

    void editingACopyOfTheDefaultTest()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        // Choosing the default test loads its 25 built-in pairs, although it has no file.
        h.choose(QStringLiteral("Inventions"));
        h.testName()->selectAll();
        QTest::keyClicks(h.testName(), QStringLiteral("Inventors"));
        // A click on the first pair puts it into the fields, and UpdateQA then writes the changed
        // answer back into that row.
        WindowDriver::clickRow(h.pairList(), 0);
        h.aField()->selectAll();
        QTest::keyClicks(h.aField(), QStringLiteral("Someone else"));
        h.click("UpdateQA");
        h.click("SaveTest");
        QVERIFY(h.dialogs.messages.isEmpty());
        // The new name is saved as a new test, so no confirmation is asked. It is flagged Yes
        // because all 25 pairs were carried over, and the default stays first.
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nYes,Inventors\n"));
        const QAPairs saved = readTestPairs(h.lib.path(QStringLiteral("Inventors.txt")));
        QCOMPARE(saved.size(), 25);
        QCOMPARE(saved.at(0),
                 (QAPair{DefaultTest().at(0).question, QStringLiteral("Someone else")}));
        QCOMPARE(saved.mid(1), DefaultTest().mid(1));
    }

    void saveRefusals()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        const QByteArray before = snapshotFolder(h.lib.folder());

        // The default test's name in small letters: refused, and the editor emptied.
        h.choose(QStringLiteral("Inventions"));
        // Letter case does not protect the default: inventions is refused as Inventions would be.
        h.testName()->setText(QStringLiteral("inventions"));
        h.click("SaveTest");
        QCOMPARE(h.dialogs.messages.last(), QStringLiteral("You cannot replace the Default Test!"));
        QCOMPARE(WindowDriver::selectedRow(h.tests()), -1);
        QCOMPARE(h.pairList()->rowCount(), 0);
        QVERIFY(h.testName()->text().isEmpty());

        // No name, or no pairs: refused, and the editor kept.
        h.typePair(QStringLiteral("Q"), QStringLiteral("A"));
        h.click("SaveTest");
        QCOMPARE(h.dialogs.messages.last(), QStringLiteral("You have not prepared a test to add!"));
        QCOMPARE(h.pairList()->rowCount(), 1);
        h.click("ClearInfo");
        h.testName()->setText(QStringLiteral("Empty"));
        h.click("SaveTest");
        QCOMPARE(h.dialogs.messages.last(), QStringLiteral("You have not prepared a test to add!"));
        QCOMPARE(h.testName()->text(), QStringLiteral("Empty"));

        // A name that cannot be a file name: refused, nothing written.
        for (const QString &bad :
             {QStringLiteral("../Escape"), QStringLiteral("a\\b"), QStringLiteral("..")}) {
            h.testName()->setText(bad);
            h.typePair(QStringLiteral("Q"), QStringLiteral("A"));
            h.click("SaveTest");
            QCOMPARE(h.dialogs.messages.last(), unsafeNameMessage(bad));
            QCOMPARE(h.testName()->text(), bad);
            h.click("ClearInfo");
        }
        // The six messages are one for the default, two for "not prepared" and three for the
        // unsafe names.
        QCOMPARE(h.dialogs.messages.size(), 6);
        QVERIFY(h.dialogs.confirmations.isEmpty());
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
        // Escape.txt is looked for in prefsRoot, where the ../ in the name would lead from the
        // library folder.
        QVERIFY(!QFile::exists(h.lib.prefsRoot() + QStringLiteral("/Escape.txt")));
    }

    void deletingATest()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\nYes,Rivers\nNo,Lakes\n");
        for (const char *name : {"Planets", "Rivers", "Lakes"})
            h.lib.write(QString::fromLatin1(name) + QStringLiteral(".txt"), numberedPairs(1, 2));
        h.open();
        // With no test chosen, a delete only tells the teacher to select one.
        h.click("DeleteTest");
        QCOMPARE(h.dialogs.messages, QStringList{QStringLiteral("First, select a Test!")});

        h.choose(QStringLiteral("Rivers"));
        // A pair is selected so that the DeleteQA check after the deletion shows that the
        // selection was dropped.
        WindowDriver::clickRow(h.pairList(), 1);
        h.dialogs.confirmAnswers = {false};
        h.click("DeleteTest");
        const QString ask =
            QStringLiteral("Are you sure that you want to delete test named Rivers and its data?");
        QCOMPARE(h.dialogs.confirmations, QStringList{ask});
        QCOMPARE(h.tests()->rowCount(), 4);
        QVERIFY(QFile::exists(h.lib.path(QStringLiteral("Rivers.txt"))));

        // No answer is queued now, and the table shows that the deletion went ahead. Rivers was
        // flagged Yes with only 2 pairs, but its line goes all the same.
        h.click("DeleteTest");
        QCOMPARE(WindowDriver::column(h.tests(), 1),
                 (QStringList{"Inventions", "Planets", "Lakes"}));
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nNo,Planets\nNo,Lakes\n"));
        QVERIFY(!QFile::exists(h.lib.path(QStringLiteral("Rivers.txt"))));
        QVERIFY(!h.button("DeleteTest")->isDefault());
        QVERIFY(!h.button("DeleteQA")->isEnabled());
        QVERIFY(h.testName()->text().isEmpty() && h.text("RowNo").isEmpty());
        QCOMPARE(h.pairList()->rowCount(), 0);
        // The pair count label keeps the deleted test's 2, while the other fields are emptied.
        QCOMPARE(h.text("QACount"), QStringLiteral("2")); // left as it was
        verifyIndexMatchesFiles(h);

        // The default test stays.
        h.choose(QStringLiteral("Inventions"));
        h.click("DeleteTest");
        QCOMPARE(h.dialogs.messages.last(),
                 QStringLiteral("You cannot delete the default Default Test!"));
        // The refusal leaves all three rows.
        QCOMPARE(h.tests()->rowCount(), 3);
    }

    // A test named like the index would overwrite, show or delete the index itself.
    void reservedNamesTouchNothing()
    {
        MaintenanceHarness h;
        // The TestIndex entry has no file of its own. Its name matches the index file's name apart
        // from letter case.
        h.lib.make("Yes,Inventions\nNo,Rivers\nNo,TestIndex\n");
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        h.open();
        const QByteArray before = snapshotFolder(h.lib.folder());

        h.testName()->setText(QStringLiteral("testindex"));
        h.typePair(QStringLiteral("Q"), QStringLiteral("A"));
        h.click("SaveTest");
        QCOMPARE(h.dialogs.messages.last(), reservedNameMessage(QStringLiteral("testindex")));
        // The refused name stays in the field so that it can be renamed.
        QCOMPARE(h.testName()->text(), QStringLiteral("testindex")); // kept, to be renamed

        // An entry of that name (edited in by hand) shows no pairs and cannot be deleted.
        h.choose(QStringLiteral("TestIndex"));
        QCOMPARE(h.pairList()->rowCount(), 0);
        // The delete is refused before any confirmation, so the index file survives. The two
        // messages are this one and the save refusal.
        h.click("DeleteTest");
        QCOMPARE(h.dialogs.messages.last(), reservedNameMessage(QStringLiteral("TestIndex")));
        QVERIFY(h.dialogs.confirmations.isEmpty());
        QCOMPARE(h.dialogs.messages.size(), 2);
        QCOMPARE(h.tests()->rowCount(), 3);
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
    }

    // A FIFO named like a test would block a read for good: it shows as an empty test.
    void fifoNamedLikeATestDoesNotFreeze()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Pipe\n");
        // Opening a FIFO for reading waits for a writer, and none ever comes. The test passes only
        // if choosing it returns with the name loaded and no pairs.
        QVERIFY(::mkfifo(QFile::encodeName(h.lib.path(QStringLiteral("Pipe.txt"))).constData(),
                         0600) == 0);
        h.open();
        h.choose(QStringLiteral("Pipe"));
        QCOMPARE(h.testName()->text(), QStringLiteral("Pipe"));
        QCOMPARE(h.pairList()->rowCount(), 0);
    }

    // Names written by an older editor in Windows-1252 keep their letters through an
    // open and a close, which rewrites the index.
    void windows1252NamesSurviveOpenAndClose()
    {
        MaintenanceHarness h;
        // The E9 byte is é in Windows-1252. Read as UTF-8 it would not be a valid character.
        h.lib.make("Yes,Inventions\nNo,Caf\xE9\n");
        h.open();
        QCOMPARE(MaintenanceHarness::column(h.tests(), 1).last(), QStringLiteral("Café"));
        h.window->close();
        // Closing rewrites the index with é in UTF-8, and the callback receives the decoded name.
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nNo,Caf\xC3\xA9\n"));
        QCOMPARE(h.closedWith->last().name, QStringLiteral("Café"));
    }

    // An index line edited by hand may name a file outside the library: it is neither
    // read nor removed, and the line itself can still be deleted.
    void entryWithAnUnsafeName()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,../Escape\n");
        // The file sits where ../Escape.txt leads from the library folder, and it holds 3 pairs.
        // Zero pairs after choosing shows that it was not read.
        QFile outside(h.lib.prefsRoot() + QStringLiteral("/Escape.txt"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write(numberedPairs(1, 3));
        outside.close();
        h.open();
        h.choose(QStringLiteral("../Escape"));
        QCOMPARE(h.pairList()->rowCount(), 0);
        // The delete removes only the index line. The outside file still exists, and no message is
        // shown.
        h.click("DeleteTest");
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\n"));
        QVERIFY(outside.exists());
        QVERIFY(h.dialogs.messages.isEmpty());
    }

    void returnInTestNamePressesDeleteTest()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\n");
        h.lib.write(QStringLiteral("Planets.txt"), numberedPairs(1, 2));
        h.open();
        // Before a test is chosen, Return presses nothing.
        h.testName()->setFocus();
        // Before any test is chosen, DeleteTest is not the default button, so Return records
        // nothing.
        QTest::keyClick(h.testName(), Qt::Key_Return);
        QVERIFY(h.dialogs.confirmations.isEmpty() && h.dialogs.messages.isEmpty());

        h.choose(QStringLiteral("Planets"));
        // The focus passing over the button leaves it the default.
        h.button("DeleteTest")->setFocus();
        h.testName()->setFocus();
        QVERIFY(h.button("DeleteTest")->isDefault());
        h.dialogs.confirmAnswers = {false};
        // Return on the name field presses DeleteTest, which still asks; the queued false keeps
        // the test.
        QTest::keyClick(h.testName(), Qt::Key_Return);
        QCOMPARE(h.dialogs.confirmations.size(), 1); // it still asks
        QCOMPARE(h.tests()->rowCount(), 2);
        // With no answer queued, the second Return deletes Planets and its file.
        QTest::keyClick(h.testName(), Qt::Key_Return);
        QCOMPARE(h.tests()->rowCount(), 1);
        QVERIFY(!QFile::exists(h.lib.path(QStringLiteral("Planets.txt"))));
        // Deleted: no longer the default button.
        h.choose(QStringLiteral("Inventions"));
        h.testName()->setFocus();
        // Still two confirmations and no message, so Return pressed nothing: not even the "cannot
        // delete the default" refusal.
        QTest::keyClick(h.testName(), Qt::Key_Return);
        QCOMPARE(h.dialogs.confirmations.size(), 2);
        QVERIFY(h.dialogs.messages.isEmpty());
        // Return on a focused button presses that button.
        h.button("ClearInfo")->setFocus();
        // ClearInfo empties the editor and puts the focus back in the name field.
        QTest::keyClick(h.button("ClearInfo"), Qt::Key_Return);
        QVERIFY(h.testName()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), h.testName());
    }

    void imports_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        // The message "*" means some refusal is expected but its wording is not checked.
        QTest::addColumn<QString>("message"); // empty when the import succeeds
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("questions");

        QStringList q25;
        for (int i = 1; i <= 25; ++i)
            q25 << QStringLiteral("Question %1").arg(i);
        const QString used = QStringLiteral("That name has already been used.  Try another name.");
        // Only the first 25 of 30 lines are taken, so the test is flagged Yes.
        QTest::newRow("30 lines") << "Planets.txt" << numberedPairs(1, 30) << QString() << "Planets"
                                  << q25;
        // An empty line ends the reading: lines after it are ignored, leaving 3 pairs.
        QTest::newRow("fourth line empty")
            << "Planets.txt" << QByteArray(numberedPairs(1, 3) + "\n" + numberedPairs(5, 6))
            << QString() << "Planets" << QStringList{"Question 1", "Question 2", "Question 3"};
        // The name is cut to its first 15 characters: "Capitals of Europe and Asia" becomes
        // "Capitals of Eur".
        QTest::newRow("27-character file name")
            << "Capitals of Europe and Asia.txt" << numberedPairs(1, 1) << QString()
            << "Capitals of Eur" << QStringList{"Question 1"};
        // RIVERS is refused because Rivers is listed: names are compared without regard to letter
        // case.
        QTest::newRow("listed in other letter case")
            << "RIVERS.txt" << numberedPairs(1, 1) << used << QString() << QStringList();
        QTest::newRow("default name in small letters")
            << "inventions.txt" << numberedPairs(1, 1)
            << "That is the name of the default test.  Try another name." << QString()
            << QStringList();
        // A 45-character question is cut to its first 39 characters.
        QTest::newRow("question of 45 characters")
            << "Long.txt" << QByteArray(QByteArray(45, 'q') + "\tanswer\n") << QString() << "Long"
            << QStringList{QString(39, u'q')};
        // CRLF endings are accepted and the E9 byte is read as é. A line without a tab still
        // becomes a question.
        QTest::newRow("CRLF from a Windows editor")
            << "Windows.txt" << QByteArray("Caf\xE9?\tYes\r\nNo tab here\r\n") << QString()
            << "Windows" << QStringList{QStringLiteral("Café?"), QStringLiteral("No tab here")};
        QTest::newRow("no name left")
            << "abc" << numberedPairs(1, 1) << "*" << QString() << QStringList();
        QTest::newRow("name with a backslash")
            << "back\\slash.txt" << numberedPairs(1, 1) << unsafeNameMessage("back\\slash")
            << QString() << QStringList();
        // Stripping .txt from "..txt" leaves ".", which is refused as unsafe.
        QTest::newRow("name of a dot") << "..txt" << numberedPairs(1, 1) << unsafeNameMessage(".")
                                       << QString() << QStringList();
        // The index's own name is refused in any letter case, as the next row shows with capitals.
        QTest::newRow("the index's own name")
            << "testindex.txt" << numberedPairs(1, 1) << reservedNameMessage("testindex")
            << QString() << QStringList();
        QTest::newRow("the index's name in capitals")
            << "TESTINDEX.txt" << numberedPairs(1, 1) << reservedNameMessage("TESTINDEX")
            << QString() << QStringList();
        // The length is given explicitly because the content holds NUL bytes, which would end a C
        // string early; the binary row below does the same.
        QTest::newRow("UTF-16 with its mark")
            << "Unicode.txt" << QByteArray("\xFF\xFEQ\0\xE9\0\t\0A\0\r\0\n\0", 14) << QString()
            << "Unicode" << QStringList{QStringLiteral("Qé")};
        // A quoted cell may hold the comma that otherwise separates question from answer.
        QTest::newRow("spreadsheet csv")
            << "Sheet.csv" << QByteArray("\"Who, then?\",Me\nSecond,Two\n") << QString() << "Sheet"
            << QStringList{QStringLiteral("Who, then?"), QStringLiteral("Second")};
        // A cell over two lines is one record: 30 records still give the full 25 pairs.
        QByteArray sheet = "\"Who wrote\nHamlet?\",Shakespeare\n";
        for (int i = 2; i <= 30; ++i)
            sheet +=
                "Question " + QByteArray::number(i) + ",Answer " + QByteArray::number(i) + '\n';
        QStringList sheetQuestions = q25;
        sheetQuestions.first() = QStringLiteral("Who wrote Hamlet?");
        QTest::newRow("csv with a cell over two lines")
            << "Plays.csv" << sheet << QString() << "Plays" << sheetQuestions;
        QTest::newRow("binary")
            << "Picture.txt" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
            << "The file \"Picture.txt\" could not be imported: not a text file." << QString()
            << QStringList();
    }
    void imports()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, name);
        QFETCH(QStringList, questions);
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Rivers\n");
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        QTemporaryDir documents;
        QFile file(documents.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        h.open();
        // A test is chosen first, so that the check that the editor is emptied means something in
        // every row.
        h.choose(QStringLiteral("Rivers"));
        const QByteArray before = snapshotFolder(h.lib.folder());
        h.dialogs.nextFile = file.fileName();

        h.click("LoadTestFile");
        QCOMPARE(h.dialogs.openFileTitles, QStringList{QStringLiteral("Select a Text file")});
        if (message.isEmpty()) {
            // The teacher is told the test made, and what was cut or left out.
            QCOMPARE(h.dialogs.messages.size(), 1);
            QVERIFY2(h.dialogs.messages.first().startsWith(
                         QStringLiteral("The test \"%1\" was imported.").arg(name)),
                     qPrintable(h.dialogs.messages.first()));
            // The expected flag follows the pair count: 25 questions give Yes.
            const QByteArray flag = questions.size() == 25 ? "Yes" : "No";
            QCOMPARE(h.index(), "Yes,Inventions\nNo,Rivers\n" + flag + ',' + name.toUtf8() + '\n');
            const QAPairs pairs = readTestPairs(testFilePath(h.lib.folder(), name));
            QStringList got;
            for (const QAPair &p : pairs)
                got << p.question;
            QCOMPARE(got, questions);
            verifyIndexMatchesFiles(h);
        } else {
            QCOMPARE(h.dialogs.messages.size(), 1);
            // For the "*" row only the single message and the unchanged folder are checked.
            if (message != u"*")
                QCOMPARE(h.dialogs.messages.first(), message);
            QCOMPARE(snapshotFolder(h.lib.folder()), before);
        }
        // An import never asks for confirmation: a name clash is refused outright.
        QVERIFY(h.dialogs.confirmations.isEmpty());
        // In every case the editor is emptied.
        QVERIFY(h.testName()->text().isEmpty());
        QCOMPARE(h.pairList()->rowCount(), 0);
        QVERIFY(h.text("QACount").isEmpty());
    }

    // A workbook of several sheets: a test for each, listed at once, and one message that
    // names them and what was skipped.
    void importsAWorkbook()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        // Three sheets give two tests, and the second name is cut to 15 characters. The sheet
        // without pairs is only named in the single message.
        h.dialogs.nextFile = QStringLiteral(QUILLORY_WORKBOOKS "/sheets-openpyxl.xlsx");
        h.click("LoadTestFile");
        QCOMPARE(h.dialogs.messages,
                 QStringList{"Imported from \"sheets-openpyxl.xlsx\": \"Rivers\", "
                             "\"Mountains of th\".\nThe sheet \"Notes\" holds no pairs and was "
                             "skipped."});
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nNo,Rivers\nNo,Mountains of th\n"));
        QCOMPARE(h.tests()->rowCount(), 3);
        verifyIndexMatchesFiles(h);
    }

    void importCancelledOrVanished()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Rivers\n");
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        h.open();
        const QByteArray before = snapshotFolder(h.lib.folder());
        h.choose(QStringLiteral("Rivers"));
        // No file is queued, so the dialog is treated as cancelled. The editor is emptied even so.
        h.click("LoadTestFile"); // Cancel
        QVERIFY(h.testName()->text().isEmpty());
        // A file that no longer exists is passed over silently: no message, and no change on disk.
        h.dialogs.nextFile = h.lib.prefsRoot() + QStringLiteral("/Gone.txt");
        h.click("LoadTestFile");
        QVERIFY(h.dialogs.messages.isEmpty());
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
        QCOMPARE(h.tests()->rowCount(), 2);
        // Where the dialog starts: /Documents, else the user's documents folder if there
        // is one, else the home folder.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString expected = QFileInfo(QStringLiteral("/Documents")).isDir()
                                     ? QStringLiteral("/Documents")
                                 : QFileInfo(documents).isDir() ? documents
                                                                : QDir::homePath();
        // Each of the two clicks opened the dialog at the same folder.
        QCOMPARE(h.dialogs.openFileFolders, (QStringList{expected, expected}));
    }

    // Whatever is done in whatever order, the index names exactly the tests on disk.
    void indexFollowsEverySequence()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        QTemporaryDir documents;
        h.open();
        // A fixed seed makes the same sequence run every time, so a failure can be repeated.
        QRandomGenerator rng(20261213);
        // Names that differ only in letter case drive saves into replacements and imports into
        // "already used" refusals.
        const QStringList names{"Alpha", "beta", "ALPHA", "Gamma", "Beta"};
        for (int step = 0; step < 60; ++step) {
            const QString name = names.at(rng.bounded(int(names.size())));
            switch (rng.bounded(3)) {
            case 0: // save
                h.click("ClearInfo");
                // bounded(26) gives 0 to 25, so a saved test has 1 to 26 pairs.
                h.buildTest(name, 1, 1 + rng.bounded(26));
                h.click("SaveTest");
                break;
            case 1: { // delete
                // Row 0 is the default test. Deletion picks one of the rows after it, and only
                // when at least one such row exists.
                if (h.tests()->rowCount() < 2)
                    break;
                WindowDriver::clickRow(h.tests(), 1 + rng.bounded(h.tests()->rowCount() - 1));
                h.click("DeleteTest");
                break;
            }
            case 2: { // import
                QFile f(documents.filePath(name + QStringLiteral(".txt")));
                QVERIFY(f.open(QIODevice::WriteOnly));
                // 1 to 30 lines are written, so some imports are cut to 25 pairs.
                f.write(numberedPairs(1, 1 + rng.bounded(30)));
                f.close();
                h.dialogs.nextFile = f.fileName();
                h.click("LoadTestFile");
                break;
            }
            }
            verifyIndexMatchesFiles(h);
            // A failed check inside verifyIndexMatchesFiles returns only from that helper. This
            // check stops the loop at the first failure instead of piling up more.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestMaintenanceFiles)
#include "tst_maintenancefiles.moc"
