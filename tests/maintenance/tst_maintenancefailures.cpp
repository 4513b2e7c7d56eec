// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "FileSizeLimit.h"
#include "MaintenanceHarness.h"
#include "library/TestImport.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

using namespace quillory;

// When the library cannot be written, every file stays as it was and the teacher is told.
class TestMaintenanceFailures : public QObject
{
    Q_OBJECT

private:
    // A library of two tests, the window open on it, and then the index made unwritable:
    // a folder stands where the file was, which stops even a process that may write
    // anywhere.
    static void openWithBlockedIndex(MaintenanceHarness &h)
    {
        // The index lists the default test and two others; only Planets (10 pairs) and Rivers (2
        // pairs) get files, so both are flagged No.
        h.lib.make("Yes,Inventions\nNo,Planets\nNo,Rivers\n");
        h.lib.write(QStringLiteral("Planets.txt"), numberedPairs(1, 10));
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        h.open();
        // The window is opened first so that it has already read the index. Only then is the file
        // swapped for a folder of the same name, so every later write of the index fails.
        QVERIFY(QFile::remove(h.lib.path(QStringLiteral("testindex.txt"))));
        QVERIFY(QDir(h.lib.folder()).mkdir(QStringLiteral("testindex.txt")));
    }
    // Column 1 of the test table holds the names; column 0 holds the Yes/No flags.
    static QStringList names(const MaintenanceHarness &h)
    {
        return WindowDriver::column(h.tests(), 1);
    }

private Q_SLOTS:
    // An empty chosen value means no test is selected before the name is typed, so the save makes
    // a new test. The other rows replace an existing test, once under its own name and once in
    // other letter case.
    void saveWhenTheIndexCannotBeWritten_data()
    {
        QTest::addColumn<QString>("chosen"); // the test chosen first, if any
        QTest::addColumn<QString>("name");
        QTest::newRow("new test") << QString() << QStringLiteral("Lakes");
        QTest::newRow("replacing, same name")
            << QStringLiteral("Planets") << QStringLiteral("Planets");
        QTest::newRow("replacing, other letter case")
            << QStringLiteral("Rivers") << QStringLiteral("RIVERS");
    }
    void saveWhenTheIndexCannotBeWritten()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, name);
        MaintenanceHarness h;
        openWithBlockedIndex(h);
        if (!chosen.isEmpty())
            h.choose(chosen);
        h.testName()->setText(name);
        // Five pairs, Q30 to Q34, are added to whatever the editor already holds. A chosen Planets
        // gives 15 pairs and a chosen Rivers gives 7.
        for (int i = 30; i < 35; ++i)
            h.typePair(QStringLiteral("Q%1").arg(i), QStringLiteral("A%1").arg(i));
        // The snapshot is taken after typing and just before the save. An equal snapshot
        // afterwards shows that neither a test file nor the blocking folder was touched.
        const QByteArray before = snapshotFolder(h.lib.folder());
        // The pair count is kept so the editor can be checked after the refusal.
        const int pairs = h.pairList()->rowCount();

        h.click("SaveTest");
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY2(h.dialogs.messages.first().contains(QStringLiteral("was not saved")),
                 qPrintable(h.dialogs.messages.first()));
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
        QCOMPARE(names(h), (QStringList{"Inventions", "Planets", "Rivers"}));
        // The editor keeps the test, so that it can be saved once the trouble is mended.
        QCOMPARE(h.testName()->text(), name);
        QCOMPARE(h.pairList()->rowCount(), pairs);
    }

    // Because the whole folder must match the snapshot, Rivers.txt must still exist. A delete
    // whose index cannot be written leaves the test file in place too.
    void deleteWhenTheIndexCannotBeWritten()
    {
        MaintenanceHarness h;
        openWithBlockedIndex(h);
        const QByteArray before = snapshotFolder(h.lib.folder());
        h.choose(QStringLiteral("Rivers"));
        h.click("DeleteTest");
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY(h.dialogs.messages.first().contains(QStringLiteral("Rivers\" was not deleted")));
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
        QCOMPARE(names(h), (QStringList{"Inventions", "Planets", "Rivers"}));
    }

    // A 25-pair file is imported into the blocked library. Lakes.txt must not be left behind in
    // the library folder, and the table keeps its three rows.
    void importWhenTheIndexCannotBeWritten()
    {
        MaintenanceHarness h;
        openWithBlockedIndex(h);
        QTemporaryDir documents;
        QFile file(documents.filePath(QStringLiteral("Lakes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(numberedPairs(1, 25));
        file.close();
        const QByteArray before = snapshotFolder(h.lib.folder());
        h.dialogs.nextFile = file.fileName();
        h.click("LoadTestFile");
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY(h.dialogs.messages.first().contains(QStringLiteral("Lakes\" was not saved")));
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
        QCOMPARE(h.tests()->rowCount(), 3);
    }

    // Closing writes the index. The failure is reported, yet the callback still runs exactly once,
    // with all three entries.
    void closeWhenTheIndexCannotBeWritten()
    {
        MaintenanceHarness h;
        openWithBlockedIndex(h);
        h.window->close();
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY(h.dialogs.messages.first().startsWith(
            QStringLiteral("The test index could not be saved")));
        QCOMPARE(h.closings, 1); // the Control Panel still gets the list
        QCOMPARE(h.closedWith->size(), 3);
    }

    // A folder named Blocked.txt stands where the new test's file would go. The save fails before
    // the index gains a Blocked line, as the unchanged snapshot shows.
    void saveWhenTheTestFileCannotBeWritten()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        QVERIFY(QDir(h.lib.folder()).mkdir(QStringLiteral("Blocked.txt")));
        h.open();
        const QByteArray before = snapshotFolder(h.lib.folder());
        h.testName()->setText(QStringLiteral("Blocked"));
        h.typePair(QStringLiteral("Q"), QStringLiteral("A"));
        h.click("SaveTest");
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY(h.dialogs.messages.first().contains(QStringLiteral("Blocked\" was not saved")));
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
        QCOMPARE(h.tests()->rowCount(), 1);
    }

    // The system's words, in one sentence: never "Unknown error", never a sentence
    // inside another that says the same.
    void fullDiskSaysWhy()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        const QByteArray before = snapshotFolder(h.lib.folder());
        h.testName()->setText(QStringLiteral("Blocked"));
        for (int i = 1; i <= 25; ++i)
            h.typePair(QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i));
        {
            // The limit object lives only inside this block, so only the save's writes run under
            // it. The expected message shows that those writes end with EFBIG.
            FileSizeLimit full(40);
            h.click("SaveTest");
        }
        // An exact comparison against the one composed message rules out an added or doubled
        // sentence.
        QCOMPARE(h.dialogs.messages,
                 QStringList{notSavedMessage(QStringLiteral("Blocked"), systemErrorText(EFBIG))});
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
    }

    void readOnlyLibraryFolder()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Rivers\n");
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        h.open();
        // The owner may read and enter the folder but not create or remove files in it.
        QFile::setPermissions(h.lib.folder(), QFile::ReadOwner | QFile::ExeOwner);
        {
            // The probe detects a user whose writes ignore the folder's permissions. For that user
            // the refusals cannot happen, so the test is skipped.
            QFile probe(h.lib.path(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user may write into read-only folders");
            }
        }
        const QByteArray before = snapshotFolder(h.lib.folder());
        // First Rivers is saved again with one more pair, then Rivers is chosen afresh and
        // deleted. Each action is refused with one message, so exactly two messages are expected.
        h.choose(QStringLiteral("Rivers"));
        h.typePair(QStringLiteral("Q"), QStringLiteral("A"));
        h.click("SaveTest");
        h.choose(QStringLiteral("Rivers"));
        h.click("DeleteTest");
        QCOMPARE(h.dialogs.messages.size(), 2);
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
        QCOMPARE(h.tests()->rowCount(), 2);
    }

    // The whole library folder is removed while the window is open.
    void libraryFolderGone()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        QVERIFY(QDir(h.lib.folder()).removeRecursively());
        h.testName()->setText(QStringLiteral("Lakes"));
        h.typePair(QStringLiteral("Q"), QStringLiteral("A"));
        h.click("SaveTest");
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY(h.dialogs.messages.first().contains(QStringLiteral("Lakes\" was not saved")));
        QCOMPARE(h.tests()->rowCount(), 1);
        h.window->close();
        // Closing reports the missing index, and the check that follows shows the folder is not
        // recreated.
        QCOMPARE(h.dialogs.messages.last(), QStringLiteral("There is no Test Index file!"));
        QVERIFY(!QFileInfo::exists(h.lib.folder()));
    }
};

QTEST_MAIN(TestMaintenanceFailures)
#include "tst_maintenancefailures.moc"
