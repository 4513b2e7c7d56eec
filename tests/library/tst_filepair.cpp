// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Two files put in place as a pair, under a kill at each step and a failure of the second.
#include "library/FilePair.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using quillory::FilePair;
using Step = FilePair::Step;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestFilePair : public QObject
{
    Q_OBJECT

    QString teacher() const { return m_dir->filePath(QStringLiteral("week-teacher.pdf")); }
    QString students() const { return m_dir->filePath(QStringLiteral("week-students.pdf")); }
    QStringList everything() const
    {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    std::pair<QByteArray, QByteArray> pair() const
    {
        return {readFile(teacher()), readFile(students())};
    }

    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // Files made as they are written, a piece at a time. Contents that cannot be made,
    // the first file's or the second's, at once or part-way: the reason names the file,
    // nothing is left staged, and the old pair stays.
    void contentsMadeAsWritten_data()
    {
        QTest::addColumn<int>("failing"); // the file whose contents fail, or -1
        QTest::addColumn<bool>("partWay");
        QTest::newRow("both made") << -1 << false;
        QTest::newRow("first fails at once") << 0 << false;
        QTest::newRow("first fails part-way") << 0 << true;
        QTest::newRow("second fails at once") << 1 << false;
        QTest::newRow("second fails part-way") << 1 << true;
    }
    void contentsMadeAsWritten()
    {
        QFETCH(int, failing);
        QFETCH(bool, partWay);
        writeFile(teacher(), "old teacher");
        writeFile(students(), "old students");
        const QStringList before = everything();
        const auto made = [](const char *name) -> FilePair::Contents {
            return [name](const FilePair::Put &put, QString *) { return put("new ") && put(name); };
        };
        const FilePair::Contents fails = [partWay](const FilePair::Put &put, QString *reason) {
            if (partWay && !put("half of it"))
                return false;
            *reason = QStringLiteral("the pages could not be made");
            return false;
        };
        FilePair run(teacher(), students());
        QString error;
        const bool staged = run.stage(failing == 0 ? fails : made("teacher"),
                                      failing == 1 ? fails : made("students"), &error);
        if (failing < 0) {
            QVERIFY2(staged && run.place(&error), qPrintable(error));
            QCOMPARE(pair(), std::pair(QByteArray("new teacher"), QByteArray("new students")));
            QCOMPARE(everything(), before);
            return;
        }
        QVERIFY(!staged);
        QCOMPARE(error, QDir::toNativeSeparators(failing == 0 ? teacher() : students()) +
                            QStringLiteral(": the pages could not be made"));
        QCOMPARE(everything(), before);
        QVERIFY(!run.place());
        QCOMPARE(pair(), std::pair(QByteArray("old teacher"), QByteArray("old students")));
    }

    // A run killed after each step, then the next run's clean-up: the old pair or the new
    // one, nothing else left, whether or not there was an old pair.
    void killedRunIsSettled_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("oldPair");
        QTest::addColumn<bool>("newPairAfter");
        const QList<std::pair<Step, const char *>> steps{{Step::FirstStaged, "first staged"},
                                                         {Step::SecondStaged, "second staged"},
                                                         {Step::OldFirstKept, "old first kept"},
                                                         {Step::FirstPlaced, "first placed"},
                                                         {Step::SecondPlaced, "second placed"}};
        for (const auto &[step, name] : steps) {
            const bool placed = step == Step::FirstPlaced || step == Step::SecondPlaced;
            QTest::addRow("%s, over an old pair", name) << int(step) << true << placed;
            QTest::addRow("%s, no old pair", name) << int(step) << false << placed;
        }
    }
    void killedRunIsSettled()
    {
        QFETCH(int, step);
        QFETCH(bool, oldPair);
        QFETCH(bool, newPairAfter);
        if (oldPair) {
            writeFile(teacher(), "old teacher");
            writeFile(students(), "old students");
        }
        const auto before = pair();
        {
            FilePair run(teacher(), students());
            run.setAfterStepForTesting([step](Step s) { return int(s) != step; });
            if (run.stage("new teacher", "new students"))
                run.place();
        }
        FilePair next(teacher(), students());
        next.settleLeftovers();
        const std::pair<QByteArray, QByteArray> fresh{"new teacher", "new students"};
        QCOMPARE(pair(), newPairAfter ? fresh : before);
        QStringList expected;
        if (oldPair || newPairAfter)
            expected = QStringList{QStringLiteral("week-students.pdf"),
                                   QStringLiteral("week-teacher.pdf")};
        QCOMPARE(everything(), expected);
    }

    // Should the second file not go in place, the first goes back to what it was: the
    // old Teacher's Crib is never lost, no new one is left alone.
    void secondFailingKeepsTheOldPair()
    {
        for (const bool oldPair : {true, false}) {
            init();
            if (oldPair) {
                writeFile(teacher(), "old teacher");
                writeFile(students(), "old students");
            }
            const auto before = pair();
            FilePair run(teacher(), students());
            // A folder takes the second file's place after staging: the rename fails.
            run.setAfterStepForTesting([this](Step s) {
                if (s == Step::FirstPlaced) {
                    QFile::remove(students());
                    QDir().mkpath(students() + QStringLiteral("/inside"));
                }
                return true;
            });
            QVERIFY(run.stage("new teacher", "new students"));
            QString error;
            QVERIFY(!run.place(&error));
            QVERIFY2(error.startsWith(students() + QStringLiteral(": ")), qPrintable(error));
            QCOMPARE(readFile(teacher()), before.first);
            const QStringList left = oldPair ? QStringList{QStringLiteral("week-students.pdf"),
                                                           QStringLiteral("week-teacher.pdf")}
                                             : QStringList{QStringLiteral("week-students.pdf")};
            QCOMPARE(everything(), left);
        }
    }

    // A leftover is completed only over the first file of its own run, and a run still
    // going is never disturbed by another's clean-up.
    void settlingLeavesOtherRunsAlone()
    {
        writeFile(teacher(), "old teacher");
        writeFile(students(), "old students");
        {
            FilePair killed(teacher(), students());
            killed.setAfterStepForTesting([](Step s) { return s != Step::FirstPlaced; });
            QVERIFY(killed.stage("killed teacher", "killed students"));
            QVERIFY(!killed.place());
        }
        // A later run's Teacher's Crib took the place since: the leftover goes unused.
        writeFile(teacher(), "later teacher");
        QCOMPARE(FilePair(teacher(), students()).settleLeftovers().size(), 2);
        const std::pair<QByteArray, QByteArray> later{"later teacher", "old students"};
        QCOMPARE(pair(), later);

        {
            FilePair killed(teacher(), students());
            killed.setAfterStepForTesting([](Step s) { return s != Step::SecondStaged; });
            QVERIFY(!killed.stage("killed teacher", "killed students"));
        }
        QStringList settledMeanwhile{QStringLiteral("(not called)")};
        FilePair run(teacher(), students());
        run.setAfterStepForTesting([&](Step s) {
            if (s == Step::FirstPlaced)
                settledMeanwhile = FilePair(teacher(), students()).settleLeftovers();
            return true;
        });
        QVERIFY(run.stage("going teacher", "going students"));
        QVERIFY(run.place());
        // The killed run's files went; the going run's were untouched.
        QCOMPARE(settledMeanwhile.size(), 2);
        const std::pair<QByteArray, QByteArray> going{"going teacher", "going students"};
        QCOMPARE(pair(), going);
        QCOMPARE(everything().size(), 2);
    }

    // A link where a file would go is refused before anything is written.
    void linkIsNotReplaced()
    {
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere.pdf"));
        writeFile(elsewhere, "not ours");
        QVERIFY(QFile::link(elsewhere, students()));
        FilePair run(teacher(), students());
        QString error;
        QVERIFY(!run.stage("t", "s", &error));
        QVERIFY2(error.startsWith(students()), qPrintable(error));
        QCOMPARE(readFile(elsewhere), QByteArray("not ours"));
        QCOMPARE(everything().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestFilePair)
#include "tst_filepair.moc"
