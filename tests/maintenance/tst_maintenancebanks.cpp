// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "FixtureFile.h"
#include "MaintenanceHarness.h"
#include "library/PairText.h"
#include "seams/MenuBars.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace quillory;

// Question banks dropped on the Maintenance window, and tests written out from its menu.
class TestMaintenanceBanks : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_documents;
    QString document(const QString &name, const QByteArray &bytes)
    {
        return writeFixture(m_documents.filePath(name), bytes);
    }

    // Drags files onto the window and lets go, as from a file manager; whether the window
    // took the drag.
    static bool drop(QWidget *window, const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << (path.contains(u':') ? QUrl(path) : QUrl::fromLocalFile(path));
        data.setUrls(urls);
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &dropped);
        return dropped.isAccepted();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_documents.isValid()); }

    // Each dropped file is imported as Load Test File imports it, and the teacher is told
    // of each in one message.
    void droppedFilesAreImported()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Rivers\n");
        h.lib.write(QStringLiteral("Rivers.txt"), numberedPairs(1, 2));
        h.open();
        h.choose(QStringLiteral("Rivers"));
        QByteArray sheet;
        for (int i = 1; i <= 30; ++i)
            sheet +=
                "Question " + QByteArray::number(i) + ";Answer " + QByteArray::number(i) + "\r\n";
        const QStringList files = {
            document(QStringLiteral("Planets.csv"), sheet),
            document(QStringLiteral("rivers.txt"), "Q\tA\n"),
            document(QStringLiteral("Science.gift"),
                     "::Q1::Capital of France?{=Paris}\n\nThe Sun is a star.{T}\n"),
        };
        QVERIFY(drop(h.window, files));
        QCOMPARE(h.dialogs.messages,
                 QStringList{"Planets.csv:\nThe test \"Planets\" was imported.\nOnly the first "
                             "25 pairs were taken: the rest of the file was left out.\n\n"
                             "rivers.txt:\nThat name has already been used.  Try another name."
                             "\n\nScience.gift:\nThe test \"Science\" was imported.\n1 question "
                             "of a kind that has no single answer (such as essay, matching or "
                             "true/false) was skipped."});
        QCOMPARE(h.index(), QByteArray("Yes,Inventions\nNo,Rivers\nYes,Planets\nNo,Science\n"));
        QCOMPARE(WindowDriver::column(h.tests(), 1),
                 (QStringList{"Inventions", "Rivers", "Planets", "Science"}));
        QCOMPARE(readTestPairs(h.lib.path(QStringLiteral("Planets.txt"))).constLast(),
                 (QAPair{"Question 25", "Answer 25"}));
        QCOMPARE(h.lib.read(QStringLiteral("Science.txt")),
                 QByteArray("Capital of France?\tParis\n"));
        // As after Load Test File, the editor is emptied.
        QVERIFY(h.testName()->text().isEmpty());
        QCOMPARE(h.pairList()->rowCount(), 0);
    }

    // A drag that brings anything but files is not taken, and changes nothing.
    void dragsOfOtherThingsAreRefused()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\n");
        h.open();
        const QByteArray before = snapshotFolder(h.lib.folder());
        QVERIFY(!drop(h.window, {QStringLiteral("https://example.org/quiz.txt")}));
        QVERIFY(!drop(h.window, {}));
        QVERIFY(h.dialogs.messages.isEmpty());
        QCOMPARE(snapshotFolder(h.lib.folder()), before);
    }

    // Export Test... from the Maintenance menu, by its shortcut: the selected test as a file
    // that imports back as the same test.
    void exportTestFromTheMenu_data()
    {
        QTest::addColumn<QString>("chosen"); // the save dialog's answer
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow(".txt") << "Rivers.txt"
                              << QByteArray("Longest, by far?\tNile\n\"Wet\" river?\t\u00C9bre\n");
        QTest::newRow(".csv") << "Rivers.csv"
                              << QByteArray("\"Longest, by far?\",Nile\r\n\"\"\"Wet\"\" river?\","
                                            "\u00C9bre\r\n");
    }
    void exportTestFromTheMenu()
    {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, bytes);
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Rivers\n");
        h.lib.write(QStringLiteral("Rivers.txt"),
                    "Longest, by far?\tNile\n\"Wet\" river?\t\u00C9bre\n");
        h.open();
        // Its menu bar, shown as it is when the program gives it before the window is.
        h.window->setMenuBar(makeMaintenanceMenuBar(h.window));
        h.window->menuBar()->show();
        QAction *item = h.window->menuBar()
                            ->findChild<QMenu *>(QStringLiteral("MaintenanceMenu"))
                            ->actions()
                            .constLast();
        QCOMPARE(item->objectName(), QStringLiteral("MaintenanceExportTest"));
        QCOMPARE(item->text(), QStringLiteral("Export Test..."));

        // Nothing chosen: the teacher is told what to do first.
        // A click in the window brings it to the front, as the teacher's would.
        WindowDriver::clickBelowRows(h.tests());
        QTRY_COMPARE(QApplication::activeWindow(), h.window.data());
        QTest::keySequence(QApplication::focusWidget(), item->shortcut());
        QCOMPARE(h.dialogs.messages, QStringList{QStringLiteral("First, select a Test!")});
        QVERIFY(h.dialogs.saveFileTitles.isEmpty());

        h.dialogs.messages.clear();
        h.choose(QStringLiteral("Rivers"));
        h.dialogs.nextSaveFile = m_documents.filePath(chosen);
        QTest::keySequence(QApplication::focusWidget(), item->shortcut());
        QCOMPARE(h.dialogs.saveFileTitles, QStringList{QStringLiteral("Export Test")});
        QCOMPARE(QFileInfo(h.dialogs.saveFilePaths.constFirst()).fileName(),
                 QStringLiteral("Rivers.txt"));
        QCOMPARE(h.dialogs.messages, QStringList{QStringLiteral("The test \"Rivers\" was exported "
                                                                "to %1.")
                                                     .arg(m_documents.filePath(chosen))});
        QFile written(m_documents.filePath(chosen));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);

        // Imported into another library: the same test.
        MaintenanceHarness other;
        other.lib.make("Yes,Inventions\n");
        other.open();
        other.dialogs.nextFile = m_documents.filePath(chosen);
        other.click("LoadTestFile");
        QCOMPARE(other.lib.read(QStringLiteral("Rivers.txt")),
                 h.lib.read(QStringLiteral("Rivers.txt")));
    }

    // The default test is exported as any other; a test whose file is gone, or a name the
    // export cannot write, is refused with its reason and writes nothing.
    void exportRefusals()
    {
        MaintenanceHarness h;
        h.lib.make("Yes,Inventions\nNo,Gone\n");
        h.open();
        h.window->setMenuBar(makeMaintenanceMenuBar(h.window));
        h.choose(QStringLiteral("Inventions"));
        h.dialogs.nextSaveFile = m_documents.filePath(QStringLiteral("Inventions.doc"));
        MenuActions::instance().action(QStringLiteral("MaintenanceExportTest"))->trigger();
        QCOMPARE(h.dialogs.messages,
                 QStringList{"The test \"Inventions\" was not exported.\n\nReason: "
                             "\"Inventions.doc\" ends in neither .txt nor .csv: a test is "
                             "exported as a .txt or a .csv file."});
        QVERIFY(!QFile::exists(h.dialogs.nextSaveFile));

        h.dialogs.messages.clear();
        h.dialogs.nextSaveFile = m_documents.filePath(QStringLiteral("Inventions.txt"));
        MenuActions::instance().action(QStringLiteral("MaintenanceExportTest"))->trigger();
        QFile written(h.dialogs.nextSaveFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), formatTestFile(DefaultTest()));

        h.dialogs.messages.clear();
        h.choose(QStringLiteral("Gone"));
        const int asked = int(h.dialogs.saveFileTitles.size());
        MenuActions::instance().action(QStringLiteral("MaintenanceExportTest"))->trigger();
        QCOMPARE(h.dialogs.saveFileTitles.size(), asked);
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY2(h.dialogs.messages.constFirst().startsWith(
                     QStringLiteral("The file of the test \"Gone\" could not be read: ")),
                 qPrintable(h.dialogs.messages.constFirst()));
    }
};

QTEST_MAIN(TestMaintenanceBanks)
#include "tst_maintenancebanks.moc"
