// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "FileSizeLimit.h"
#include "TempLibrary.h"
#include "library/Module1.h"
#include "library/SaveLeftovers.h"
#include "library/TestFile.h"
#include "library/TestIndex.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillory;

namespace {

// The errno value that both failing disk calls report. It is set just before they are installed,
// so each row picks its own error.
int g_failWith = 0;
// Stands in for the sync call. Nothing is flushed, the descriptor is left open and the call fails
// with g_failWith.
int failingSync(int)
{
    errno = g_failWith;
    return -1;
}
// Stands in for close. The descriptor really is closed, so none stays open, and only then is the
// failure reported.
int failingClose(int fd)
{
    ::close(fd);
    errno = g_failWith;
    return -1;
}
// Calls fsync directly, for the rows where only close is to fail.
int realSync(int fd)
{
    return ::fsync(fd);
}

// Two fixed pairs, which give each save some content to write.
QAPairs twoPairs()
{
    return {{QStringLiteral("Q1"), QStringLiteral("A1")},
            {QStringLiteral("Q2"), QStringLiteral("A2")}};
}

} // namespace

// The library's files stay whole whatever the disk, the names or the files in the folder.
class TestLibrarySafety : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failedFlushToDiskKeepsOldFile_data();
    void failedFlushToDiskKeepsOldFile();
    void fullDiskGivesTheSystemsReason();
    void reservedNamesAreRefused_data();
    void reservedNamesAreRefused();
    void oddFilesAreUnreadableAtOnce_data();
    void oddFilesAreUnreadableAtOnce();
    void hugeIndexIsReadQuickly();
    void indexNamesInWindows1252KeepTheirLetters();
    void saveLeftoversAreRemovedAndNothingElse();
};

// Rows with atClose false make the sync call fail, and rows with atClose true make the close fail,
// each with the errno in error.
void TestLibrarySafety::failedFlushToDiskKeepsOldFile_data()
{
    QTest::addColumn<bool>("atClose");
    QTest::addColumn<int>("error");
    QTest::newRow("fsync: quota") << false << int(EDQUOT);
    QTest::newRow("fsync: I/O error") << false << int(EIO);
    QTest::newRow("close: quota") << true << int(EDQUOT);
    QTest::newRow("close: no space") << true << int(ENOSPC);
}

// Network home folders report a full quota only when the data reaches the server.
void TestLibrarySafety::failedFlushToDiskKeepsOldFile()
{
    QFETCH(bool, atClose);
    QFETCH(int, error);
    TempLibrary lib;
    Module1::CheckFolder();
    TestIndex index{{QStringLiteral("Yes"), QStringLiteral("Inventions")}};
    // This first save runs with the real disk calls and adds Rivers to the one-entry index, which
    // is why the index holds 2 entries at the end.
    QVERIFY(Module1::saveFileData(QStringLiteral("Rivers"), twoPairs(), index, nullptr));
    // A byte snapshot of the folder, compared at the end. A failed save may neither change a file
    // nor leave a temporary file behind.
    const QByteArray before = snapshotFolder(lib.folder());

    g_failWith = error;
    // DiskCalls is built as {sync, close}. The call returns the pair that was installed before,
    // which is kept in old.
    const DiskCalls old = setDiskCallsForTesting(atClose ? DiskCalls{realSync, failingClose}
                                                         : DiskCalls{failingSync, ::close});
    QString why;
    // Both saving a new test and overwriting an existing file go through the failing calls. Both
    // fail with the same errno, so why is checked once.
    const bool saved = Module1::saveFileData(QStringLiteral("Lakes"), twoPairs(), index, &why);
    const bool written = writeFileAtomically(lib.path(QStringLiteral("Rivers.txt")), "new", &why);
    // The real calls are put back before any check, because a failing QVERIFY returns from the
    // test at once and would leave the failing calls installed for later tests.
    setDiskCallsForTesting(old);

    QVERIFY(!saved);
    QVERIFY(!written);
    // The message is the system's own text for that errno.
    QCOMPARE(why, systemErrorText(error));
    // Lakes was not added to the index when its save failed.
    QCOMPARE(index.size(), 2);
    QCOMPARE(snapshotFolder(lib.folder()), before);
}

void TestLibrarySafety::fullDiskGivesTheSystemsReason()
{
    TempLibrary lib;
    lib.make();
    lib.write(QStringLiteral("Old.txt"), "old");
    QString why;
    {
        // The first bytes fit, the rest do not: a short write, then the failure.
        FileSizeLimit full(40);
        QVERIFY(
            !writeFileAtomically(lib.path(QStringLiteral("Old.txt")), QByteArray(100, 'x'), &why));
    }
    // Writing past the size limit yields EFBIG, and the system's text for it is passed on.
    QCOMPARE(why, systemErrorText(EFBIG));
    QCOMPARE(lib.read(QStringLiteral("Old.txt")), QByteArray("old"));
    // Hidden entries are listed too, so a stray temporary file left by the failed write would show
    // up here.
    QCOMPARE(QDir(lib.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Old.txt"});
}

void TestLibrarySafety::reservedNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // The rows differ only in case, so the name is refused whatever its capitals.
    QTest::newRow("the index") << "testindex";
    QTest::newRow("the index in capitals") << "TESTINDEX";
    QTest::newRow("the index in mixed case") << "TestIndex";
}

// A test whose file would be the index must never overwrite, show or delete it.
void TestLibrarySafety::reservedNamesAreRefused()
{
    QFETCH(QString, name);
    TempLibrary lib;
    lib.make("Yes,Inventions\nNo,Rivers\n");
    const QByteArray before = snapshotFolder(lib.folder());
    // Reads the two entries that lib.make wrote, so that a refused save can be seen not to add
    // one.
    TestIndex index = *readIndex(lib.folder());
    QString why;
    QVERIFY(isReservedTestName(name));
    QVERIFY(!isSafeTestName(name));
    // A refused save leaves why set to the reserved-name message, which mentions the program's own
    // files.
    QVERIFY(!Module1::saveFileData(name, twoPairs(), index, &why));
    QCOMPARE(why, reservedNameMessage(name));
    QVERIFY(why.contains(QStringLiteral("own files")));
    QVERIFY(!removeTestFile(lib.folder(), name, &why));
    // No path is given out for a reserved name, so nothing can reach the file through
    // testFilePath.
    QVERIFY(testFilePath(lib.folder(), name).isEmpty());
    // Loading for cribs also fails when the name arrives as an index entry.
    QVERIFY(!loadTestForCribs(lib.folder(), {QStringLiteral("Yes"), name}));
    QCOMPARE(index.size(), 2);
    // The folder is byte for byte as it was, so nothing was written, overwritten or deleted.
    QCOMPARE(snapshotFolder(lib.folder()), before);
    // Names that only look alike are ordinary tests.
    for (const QString &fine : {QStringLiteral("testindex2"), QStringLiteral("testindex.txt"),
                                QStringLiteral("quillory")})
        QVERIFY2(isSafeTestName(fine), qPrintable(fine));
}

void TestLibrarySafety::oddFilesAreUnreadableAtOnce_data()
{
    // Each kind is made both as the index file and as a test file, so every reader below meets
    // one.
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("folder") << "folder";
}

// None of these may be opened for a blocking or endless read: a FIFO with no writer
// would hang the Control Panel, /dev/zero never ends.
void TestLibrarySafety::oddFilesAreUnreadableAtOnce()
{
    QFETCH(QString, kind);
    TempLibrary lib;
    lib.make();
    // Creates the odd entry at fileName inside the library folder. A step that fails is recorded
    // as a test failure.
    auto makeOdd = [&](const QString &fileName) {
        const QString path = lib.path(fileName);
        if (kind == u"fifo")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(QDir().mkdir(path));
    };
    makeOdd(QStringLiteral("testindex.txt"));
    makeOdd(QStringLiteral("Odd.txt"));
    // One timer spans all the reads and the save, so any single call that blocks or reads on
    // breaks the one-second bound.
    QElapsedTimer timer;
    timer.start();
    // The index reader, the pair reader, the cribs load and the line reader must all give up on
    // the odd entry instead of reading it.
    QVERIFY(!readIndex(lib.folder()));
    QVERIFY(readTestPairs(lib.path(QStringLiteral("Odd.txt"))).isEmpty());
    QVERIFY(!loadTestForCribs(lib.folder(), {QStringLiteral("Yes"), QStringLiteral("Odd")}));
    QString why;
    LineReader reader(lib.path(QStringLiteral("Odd.txt")));
    QVERIFY(!reader.open(&why));
    QVERIFY(!why.isEmpty());
    // Saving over such a file fails cleanly rather than reading it for a backup.
    TestIndex index{{QStringLiteral("Yes"), QStringLiteral("Inventions")}};
    QVERIFY(!Module1::saveFileData(QStringLiteral("Odd"), twoPairs(), index, &why));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestLibrarySafety::hugeIndexIsReadQuickly()
{
    TempLibrary lib;
    lib.make();
    {
        QFile index(lib.path(QStringLiteral("testindex.txt")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // "No,Test\n" is 8 bytes, so each block is 800,000 bytes, and the three blocks put 300,000
        // lines in the index.
        const QByteArray block = QByteArray("No,Test\n").repeated(100000);
        for (int i = 0; i < 3; ++i)
            QVERIFY(index.write(block) == block.size());
    }
    QElapsedTimer timer;
    timer.start();
    auto entries = readIndex(lib.folder());
    QVERIFY(entries);
    // Only the first kMaxIndexEntries of the 300,000 lines are kept.
    QCOMPARE(entries->size(), kMaxIndexEntries);

    // Eight gigabytes without a single line end (sparse, so it costs no disk).
    QFile sparse(lib.path(QStringLiteral("testindex.txt")));
    QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 8 × 1024³ = 8,589,934,592 bytes. The qint64 cast keeps the product from overflowing int.
    QVERIFY(sparse.resize(qint64(8) * 1024 * 1024 * 1024));
    sparse.close();
    entries = readIndex(lib.folder());
    QVERIFY(entries);
    // A file of NULs with no line end gives one entry at most. The timer, started before the first
    // read, bounds both reads together.
    QVERIFY(entries->size() <= 1);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestLibrarySafety::indexNamesInWindows1252KeepTheirLetters()
{
    TempLibrary lib;
    // The second line is not valid UTF-8 and the third is, so the decoding is chosen line by line.
    lib.make("Yes,Inventions\nNo,Caf\xE9 \x93"
             "quiz\x94\nNo,Cr\xC3\xA8me\n");
    const auto index = readIndex(lib.folder());
    QVERIFY(index);
    QCOMPARE(index->at(1).name, QStringLiteral("Café “quiz”"));
    QCOMPARE(index->at(2).name, QStringLiteral("Crème")); // valid UTF-8 stays UTF-8
    // Writing the index back and reading it again gives the same entries, so the decoded names
    // survive a round trip.
    QVERIFY(writeIndex(lib.folder(), *index));
    QCOMPARE(*readIndex(lib.folder()), *index);
}

void TestLibrarySafety::saveLeftoversAreRemovedAndNothingElse()
{
    TempLibrary lib;
    lib.make("Yes,Inventions\nNo,Rivers\n");
    // Each leftover is a name that removeSaveLeftovers must delete. Each name in keep differs from
    // a leftover by one detail, such as the suffix length, a digit, a name not in the index or a
    // missing .txt.
    const QStringList leftovers{
        QStringLiteral("testindex.txt.AbCdEf"), QStringLiteral("quillory.txt\r.QwErTy"),
        QStringLiteral("Rivers.txt.ZxCvBn"), QStringLiteral(".backup-kLmNoP")};
    const QStringList keep{
        QStringLiteral("testindex.txt"),         QStringLiteral("Rivers.txt"),
        QStringLiteral("quillory.txt\r"),        QStringLiteral("Notes.txt.AbCdEf"), // not listed
        QStringLiteral("testindex.txt.AbCd3f"), // a digit: not Qt's
        QStringLiteral("testindex.txt.AbCdEfG"), QStringLiteral("testindex.txt.bak"),
        QStringLiteral("Rivers.txt.Fresh1"),     QStringLiteral(".backup-AbC"),
        QStringLiteral("testindex.AbCdEf")};
    // Files that lib.make already wrote, such as the index, are not overwritten with "x".
    for (const QString &name : leftovers + keep) {
        if (!QFile::exists(lib.path(name)))
            lib.write(name, "x");
    }
    // A save running right now in another copy of the program is left alone.
    lib.write(QStringLiteral("Rivers.txt.YoUnGg"), "x");
    // A folder and a link with leftover-shaped names. The test expects both to remain.
    QVERIFY(QDir(lib.folder()).mkdir(QStringLiteral("testindex.txt.FoLdEr")));
    QVERIFY(QFile::link(lib.path(QStringLiteral("Rivers.txt")),
                        lib.path(QStringLiteral("testindex.txt.LiNkEd"))));
    // Every leftover and kept file is dated an hour back, so age alone cannot spare a leftover.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString &name : leftovers + keep) {
        QFile f(lib.path(name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }

    // Returns the names it removed. Both lists are sorted because the order of removal is not part
    // of the result.
    QStringList removed = removeSaveLeftovers(lib.folder());
    removed.sort();
    QStringList expected = leftovers;
    expected.sort();
    QCOMPARE(removed, expected);
    // Everything else must still be in the folder, with hidden and system entries included.
    QStringList left =
        QDir(lib.folder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList all = keep + QStringList{QStringLiteral("Rivers.txt.YoUnGg"),
                                         QStringLiteral("testindex.txt.FoLdEr"),
                                         QStringLiteral("testindex.txt.LiNkEd")};
    left.sort();
    all.sort();
    QCOMPARE(left, all);
}

QTEST_GUILESS_MAIN(TestLibrarySafety)
#include "tst_librarysafety.moc"
