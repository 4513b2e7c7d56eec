// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "MaintenanceHarness.h"
#include "library/LibraryFolder.h"
#include "library/TestImport.h"

#include <QTemporaryDir>

// The Maintenance window beside another writer of the library (the command line's import):
// what the other wrote is kept by every change the window makes, and by its close step.

using namespace quillory;

namespace {

QStringList names(const TestIndex &index)
{
    QStringList out;
    for (const TestIndexEntry &e : index)
        out << e.name;
    return out;
}

QStringList indexNames(const MaintenanceHarness &h)
{
    return names(readIndex(h.lib.folder()).value_or(TestIndex{}));
}

// Imports a test of 25 pairs as the command line does, while the window is open.
void importElsewhere(const QString &name)
{
    QTemporaryDir documents;
    QFile file(documents.filePath(name + QStringLiteral(".txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(numberedPairs(1, 25));
    file.close();
    TestIndex index = readIndex(libraryFolder()).value_or(TestIndex{});
    QString error;
    QVERIFY2(importTestFile(file.fileName(), index, nullptr, &error), qPrintable(error));
}

} // namespace

class TestMaintenanceWriters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importBesideTheWindowIsKept_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Save Test") << "save";
        QTest::newRow("Delete Test") << "delete";
        QTest::newRow("Load Test File") << "import";
        QTest::newRow("closing alone") << "close";
    }
    void importBesideTheWindowIsKept()
    {
        QFETCH(QString, action);
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Rivers\n");
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        QTemporaryDir documents;
        const QString lakes = documents.filePath(QStringLiteral("Lakes.txt"));
        {
            QFile file(lakes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(numberedPairs(1, 3));
        }
        h.open();
        importElsewhere(QStringLiteral("Seas"));

        if (action == u"save") {
            h.buildTest(QStringLiteral("Lakes"), 1, 3);
            h.click("SaveTest");
        } else if (action == u"delete") {
            h.choose(QStringLiteral("Rivers"));
            h.click("DeleteTest");
        } else if (action == u"import") {
            h.dialogs.nextFile = lakes;
            h.click("LoadTestFile");
        }
        // Only the import says what it made.
        QCOMPARE(h.dialogs.messages,
                 action == u"import"
                     ? QStringList{QStringLiteral("The test \"Lakes\" was imported.")}
                     : QStringList());
        QVERIFY(indexNames(h).contains(QStringLiteral("Seas")));
        // After a change of its own, the window lists what the library lists.
        if (action != u"close")
            QCOMPARE(h.window->testList(), *readIndex(h.lib.folder()));
        QCOMPARE(indexNames(h).contains(QStringLiteral("Lakes")),
                 action == u"save" || action == u"import");
        QCOMPARE(indexNames(h).contains(QStringLiteral("Rivers")), action != u"delete");

        const QByteArray before = h.index();
        h.window->close();
        QCOMPARE(h.index(), before);
        QVERIFY(h.closedWith);
        QCOMPARE(*h.closedWith, *readIndex(h.lib.folder()));
    }

    // A test of the same name saved elsewhere since the window listed the tests is not
    // written over unasked: the save says so, and the next save asks to replace it.
    void nameTakenMeanwhileIsNotWrittenOver()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        importElsewhere(QStringLiteral("Seas"));
        const QByteArray theirs = h.lib.read(QStringLiteral("Seas.txt"));

        h.buildTest(QStringLiteral("Seas"), 1, 3);
        h.click("SaveTest");
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY(h.dialogs.messages.first().contains(QStringLiteral("meanwhile")));
        QCOMPARE(h.lib.read(QStringLiteral("Seas.txt")), theirs);
        QCOMPARE(names(h.window->testList()),
                 (QStringList{QStringLiteral("Inventions"), QStringLiteral("Seas")}));
        QCOMPARE(h.pairList()->rowCount(), 3);

        h.click("SaveTest");
        QCOMPARE(h.dialogs.confirmations.size(), 1);
        QCOMPARE(h.lib.read(QStringLiteral("Seas.txt")), numberedPairs(1, 3));
        QCOMPARE(indexNames(h),
                 (QStringList{QStringLiteral("Inventions"), QStringLiteral("Seas")}));
    }

    // An index longer than is read is never written back without its last entries.
    void overlongIndexIsNotWrittenBackCut()
    {
        MaintenanceHarness h;
        QByteArray index = "Yes,Inventions\n";
        for (int i = 1; i <= int(kMaxIndexEntries); ++i)
            index += "No,Test " + QByteArray::number(i) + '\n';
        h.lib.make(index);
        h.open();
        h.window->close();
        QCOMPARE(h.index(), index);
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY(h.dialogs.messages.first().contains(QStringLiteral("more than 10000 tests")));
    }
};

QTEST_MAIN(TestMaintenanceWriters)
#include "tst_maintenancewriters.moc"
