// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// What the Maintenance window shows after a test goes, and where its import dialog opens.
#include "MaintenanceHarness.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

class TestMaintenanceSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deleteLeavesNoRowHighlighted_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("a middle row") << "Rivers" << QStringList{"Inventions", "Planets", "Lakes"};
        QTest::newRow("the last row") << "Lakes" << QStringList{"Inventions", "Planets", "Rivers"};
    }
    void deleteLeavesNoRowHighlighted()
    {
        QFETCH(QString, deleted);
        QFETCH(QStringList, left);
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Planets\nYes,Rivers\nNo,Lakes\n");
        h.lib.write(QStringLiteral("Planets.txt"), numberedPairs(1, 2));
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 25));
        h.lib.write(QStringLiteral("Lakes.txt"), numberedPairs(1, 7));
        h.open();
        h.choose(deleted);
        h.click("DeleteTest");
        QTableWidget *tests = h.tests();
        QCOMPARE(MaintenanceHarness::column(tests, 1), left);
        QCOMPARE(MaintenanceHarness::selectedRow(tests), -1);
        QVERIFY(tests->selectionModel()->selectedIndexes().isEmpty());
        // Nothing of a neighbour was loaded on the way: the count is the deleted test's.
        QCOMPARE(h.text("QACount"),
                 deleted == u"Rivers" ? QStringLiteral("25") : QStringLiteral("7"));
        QVERIFY(h.testName()->text().isEmpty());
        QCOMPARE(h.pairList()->rowCount(), 0);

        // A second Delete Test has nothing to offer.
        h.click("DeleteTest");
        QCOMPARE(h.dialogs.confirmations.size(), 1);
        QCOMPARE(h.dialogs.messages, QStringList{QStringLiteral("First, select a Test!")});
        QCOMPARE(MaintenanceHarness::column(tests, 1), left);
    }

    void importDialogOpensInAFolderThatIsThere()
    {
        if (QFileInfo(QStringLiteral("/Documents")).isDir())
            QSKIP("this machine has a /Documents folder, where the dialog always starts");
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        const QString documents = QDir::homePath() + QStringLiteral("/Documents");
        QVERIFY(!QFileInfo::exists(documents));
        h.open();
        h.click("LoadTestFile"); // Cancel
        QVERIFY(QDir(documents).mkpath(QStringLiteral(".")));
        h.click("LoadTestFile");
        QDir(documents).removeRecursively();
        QCOMPARE(h.dialogs.openFileFolders, (QStringList{QDir::homePath(), documents}));

        // The dialog opened on the folder chosen without a Documents folder starts there
        // with nothing typed in its name box.
        QFileDialog dialog(h.window, QStringLiteral("Select a Text file"),
                           h.dialogs.openFileFolders.first());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(QDir::homePath()).canonicalPath());
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QString());
    }
};

QTEST_MAIN(TestMaintenanceSelection)
#include "tst_maintenanceselection.moc"
