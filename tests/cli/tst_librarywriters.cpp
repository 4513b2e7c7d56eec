// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "TempLibrary.h"
#include "library/TestIndex.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

// Copies of the real program that change the library side by side: each change is made
// on the index as it is on disk, so none is lost to another.

namespace {

// Builds a full test of 25 lines, "stem k?" then a tab then "Answer k". For example, the stem Seas
// gives "Seas1?\tAnswer 1" up to "Seas25?\tAnswer 25".
QByteArray numberedTest(const char *stem)
{
    QByteArray out;
    for (int k = 1; k <= 25; ++k)
        out += stem + QByteArray::number(k) + "?\tAnswer " + QByteArray::number(k) + '\n';
    return out;
}

// Starts the program in the library's preferences folder, without a display.
std::unique_ptr<QProcess> start(const QStringList &args, const QString &prefsRoot,
                                const QString &workDir)
{
    // Each process is owned through a unique_ptr and started without waiting, so callers can run
    // several at once and then wait on each.
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME points the child at the TempLibrary's preferences instead of the user's.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), prefsRoot);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p->setProcessEnvironment(env);
    // Relative arguments such as Seas.txt or cards.pdf resolve in workDir.
    p->setWorkingDirectory(workDir);
    p->start(QStringLiteral(QUILLORY_EXE), args);
    return p;
}

QStringList indexNames(const QString &folder)
{
    QStringList names;
    for (const quillory::TestIndexEntry &e :
         quillory::readIndex(folder).value_or(quillory::TestIndex{}))
        names.append(e.name);
    return names;
}

} // namespace

// Each slot makes its own TempLibrary and work folder and runs the real program against them, so
// nothing carries over from one test to the next.
class TestLibraryWriters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importsSideBySideAreAllListed();
    void damagedLockFilesDoNotHang();
    void outputIsNeverWrittenThrough_data();
    void outputIsNeverWrittenThrough();
};

void TestLibraryWriters::importsSideBySideAreAllListed()
{
    // Started together, round after round: a lost entry showed in most rounds.
    const QStringList files{QStringLiteral("Seas.txt"), QStringLiteral("Bays.txt"),
                            QStringLiteral("Gulfs.txt")};
    // Every round starts from a fresh library, which gives the concurrent imports eight separate
    // chances to lose an entry.
    for (int round = 0; round < 8; ++round) {
        TempLibrary lib;
        // The index starts with one entry, which is why the count expected below is 1 plus the
        // number of files.
        lib.make("Yes,Inventions");
        QTemporaryDir work;
        for (const QString &f : files) {
            QFile out(work.filePath(f));
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The stem is the whole file name, so Seas.txt holds questions such as "Seas.txt1?".
            out.write(numberedTest(f.toUtf8().constData()));
        }
        std::vector<std::unique_ptr<QProcess>> runs;
        for (const QString &f : files)
            runs.push_back(start({QStringLiteral("import"), f}, lib.prefsRoot(), work.path()));
        for (const auto &p : runs) {
            // A 30-second limit turns a hang into a failure instead of a blocked test run.
            QVERIFY(p->waitForFinished(30000));
            QCOMPARE(p->exitCode(), 0);
        }
        const QStringList names = indexNames(lib.folder());
        QCOMPARE(names.size(), 1 + files.size());
        // chopped(4) drops ".txt" and gives the name each import should list, e.g. Seas.txt
        // becomes Seas.
        for (const QString &f : files)
            QVERIFY2(names.contains(f.chopped(4)),
                     qPrintable(QStringLiteral("round %1: %2 is missing from %3")
                                    .arg(round)
                                    .arg(f, names.join(u','))));
    }
}

// A FIFO or a link to an endless device in place of a lock file once hung the program.
void TestLibraryWriters::damagedLockFilesDoNotHang()
{
    TempLibrary lib;
    lib.make("Yes,Inventions");
    QTemporaryDir work;
    // The lock file becomes a link to /dev/zero, and reading it never reaches an end of file.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lib.path(QStringLiteral("testindex.lock"))));
    QCOMPARE(
        ::mkfifo(QFile::encodeName(lib.path(QStringLiteral("preferences.lock"))).constData(), 0600),
        0);
    {
        QFile out(work.filePath(QStringLiteral("Seas.txt")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(numberedTest("Seas"));
    }
    // The 15-second bound on both runs together is lower than the 20 seconds each may take, so a
    // program that waited on a lock until some timeout fails here.
    QElapsedTimer clock;
    clock.start();
    // The second command prints cribs for the test that the first one imports, so it only passes
    // once the import has listed Seas.
    for (const QStringList &args :
         {QStringList{QStringLiteral("import"), QStringLiteral("Seas.txt")},
          QStringList{QStringLiteral("print"), QStringLiteral("cribs"), QStringLiteral("--test"),
                      QStringLiteral("Seas"), QStringLiteral("--output"),
                      QStringLiteral("week")}}) {
        const auto p = start(args, lib.prefsRoot(), work.path());
        QVERIFY(p->waitForFinished(20000));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    QVERIFY(clock.elapsed() < 15000);
    QVERIFY(indexNames(lib.folder()).contains(QStringLiteral("Seas")));
    // Print cribs with --output week writes week-teacher.pdf in the work folder.
    QVERIFY(QFileInfo(work.filePath(QStringLiteral("week-teacher.pdf"))).isFile());
}

void TestLibraryWriters::outputIsNeverWrittenThrough_data()
{
    // Each row puts something other than a plain file at the output path.
    QTest::addColumn<QString>("target");
    QTest::newRow("link to a file") << "link";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("folder") << "folder";
}

void TestLibraryWriters::outputIsNeverWrittenThrough()
{
    QFETCH(QString, target);
    TempLibrary lib;
    lib.make("Yes,Inventions");
    QTemporaryDir work;
    const QString precious = work.filePath(QStringLiteral("precious.txt"));
    {
        QFile f(precious);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    const QString path = work.filePath(QStringLiteral("cards.pdf"));
    const QByteArray native = QFile::encodeName(path);
    // When mknod succeeds, the device condition is false and the folder test after it is false
    // too, so no other branch runs.
    if (target == u"link")
        QVERIFY(QFile::link(precious, path));
    else if (target == u"fifo")
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    else if (target == u"device" && ::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("only root makes a device node");
    else if (target == u"folder")
        QVERIFY(QDir().mkdir(path));
    // Kept so the kind of entry at the path can be compared after the run.
    const QFileInfo before(path);

    const auto p = start({QStringLiteral("print"), QStringLiteral("cards"),
                          QStringLiteral("--output"), QStringLiteral("cards.pdf")},
                         lib.prefsRoot(), work.path());
    QVERIFY(p->waitForFinished(20000));
    // Status 1 with the file named on standard error: the program refuses instead of writing.
    QCOMPARE(p->exitCode(), 1);
    QVERIFY(
        QString::fromLocal8Bit(p->readAllStandardError()).contains(QStringLiteral("cards.pdf")));
    const QFileInfo after(path);
    // The path must keep its kind: a link stays a link, a folder stays a folder, and nothing
    // becomes a plain file.
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isFile(), before.isFile());
    QFile f(precious);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The link's target still holds its eight bytes, so nothing was written through the link.
    QCOMPARE(f.readAll(), QByteArray("precious"));
}

QTEST_GUILESS_MAIN(TestLibraryWriters)
#include "tst_librarywriters.moc"
