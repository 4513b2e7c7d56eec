// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "TempLibrary.h"
#include "library/LibraryLock.h"
#include "library/LockFile.h"
#include "settings/PrefsLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// The lock files that copies of the program share: whatever is found in their place, a
// lock is taken or refused in bounded time, and a refusal says what is in the way.

using namespace quillory;

namespace {

// Takes the lock named which: the library's or the preferences'.
struct AnyLock
{
    // Takes the lock at once. The other unique_ptr stays null, and any which other than "library"
    // means the preferences lock.
    explicit AnyLock(const QString &which)
    {
        if (which == u"library") {
            library = std::make_unique<LibraryLock>();
            locked = library->lock(&lockError);
        } else {
            prefs = std::make_unique<prefModule::PrefsLock>();
            locked = prefs->lock(&lockError);
        }
    }
    bool isLocked() const { return locked; }
    QString error() const { return lockError; }
    // The lock is held as long as the AnyLock lives, so destroying the AnyLock lets the lock go.
    std::unique_ptr<LibraryLock> library;
    std::unique_ptr<prefModule::PrefsLock> prefs;
    bool locked = false;
    QString lockError;
};

// The lock file's path, for the same which values that AnyLock accepts.
QString lockPathOf(const QString &which)
{
    return which == u"library" ? libraryLockPath() : prefModule::prefsLockPath();
}

} // namespace

class TestLockFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Sets the lock wait once before all tests, so that refusals come within the 2000 ms bounds
    // checked below.
    void initTestCase() { setLockWaitForTesting(300); }

    void damagedLockFiles_data();
    void damagedLockFiles();
    void heldLockNamesItsHolder_data();
    void heldLockNamesItsHolder();
    void unreadableLockFileIsNamed();
};

// A lock file the user may not open (another user's, or one made unreadable) is named
// as the fault; the folder, which takes files, is not blamed.
void TestLockFiles::unreadableLockFileIsNamed()
{
    if (::geteuid() == 0)
        QSKIP("root opens any file; run as an ordinary user (see the unprivileged test)");
    for (const char *which : {"library", "preferences"}) {
        TempLibrary lib;
        lib.make("Yes,Inventions");
        const QString path = lockPathOf(QString::fromLatin1(which));
        // lib.write takes only the file name, so the lock file lies in the library folder. Content
        // is written first, so that removing every permission is the only obstacle.
        lib.write(QFileInfo(path).fileName(), "1\nquillory\nhere\n");
        QVERIFY(QFile::setPermissions(path, {}));
        const AnyLock lock(QString::fromLatin1(which));
        QVERIFY(!lock.isLocked());
        QVERIFY2(lock.error().contains(QStringLiteral("the lock file %1 cannot be read").arg(path)),
                 qPrintable(lock.error()));
        QVERIFY(!lock.error().contains(QStringLiteral("folder")));
        // Read and write permission are given back before the next round.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
}

void TestLockFiles::damagedLockFiles_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("recovers");
    // Seven damages the lock recovers from, for each of the two locks, plus one it refuses, which
    // makes 16 rows.
    for (const char *which : {"library", "preferences"}) {
        for (const char *damage : {"fifo", "link to /dev/zero", "link to nowhere", "huge", "empty",
                                   "empty folder", "left by a dead copy"})
            QTest::addRow("%s: %s", which, damage) << which << damage << true;
        QTest::addRow("%s: folder with a file in it", which) << which << "full folder" << false;
    }
}

void TestLockFiles::damagedLockFiles()
{
    QFETCH(QString, which);
    QFETCH(QString, damage);
    QFETCH(bool, recovers);
    TempLibrary lib;
    lib.make("Yes,Inventions");
    const QString path = lockPathOf(which);
    const QByteArray native = QFile::encodeName(path);
    // Each branch puts a different thing at the lock path before the lock is tried.
    if (damage == u"fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (damage == u"link to /dev/zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (damage == u"link to nowhere") {
        QVERIFY(QFile::link(lib.path(QStringLiteral("nowhere")), path));
    } else if (damage == u"huge") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 2 × 1024³ = 2,147,483,648 is one more than the largest int, so the size needs qint64.
        QVERIFY(f.resize(qint64(2) * 1024 * 1024 * 1024)); // sparse: no line end in 2 GB
    } else if (damage == u"empty") {
        lib.write(QFileInfo(path).fileName(), QByteArray());
    } else if (damage == u"left by a dead copy") {
        // Lock-file content whose named holder the row calls a dead copy. The lock must take over
        // from it.
        lib.write(QFileInfo(path).fileName(), "999999999\nquillory\nsomewhere\n");
    } else {
        // Both "empty folder" and "full folder" reach this branch, and only the full one gets a
        // file inside.
        QVERIFY(QDir().mkpath(path));
        if (damage == u"full folder")
            lib.write(QFileInfo(path).fileName() + QStringLiteral("/keep"), "x");
    }

    QElapsedTimer clock;
    clock.start();
    {
        // The braces end the lock's life before the checks that follow them.
        const AnyLock lock(which);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(lock.isLocked(), recovers);
        if (recovers) {
            QVERIFY2(lock.error().isEmpty(), qPrintable(lock.error()));
            const QFileInfo info(path);
            // A recovered lock leaves a small plain file at the path, in place of the FIFO, link,
            // folder or huge file.
            QVERIFY(info.isFile() && !info.isSymLink() && info.size() < 1024);
        } else {
            // A refusal names the path and calls it damaged.
            QVERIFY2(lock.error().contains(path) &&
                         lock.error().contains(QStringLiteral("damaged")),
                     qPrintable(lock.error()));
        }
    }
    // What the link pointed to is untouched, and a lock let go leaves nothing behind.
    QVERIFY(QFileInfo(QStringLiteral("/dev/zero")).exists());
    // The path is gone once a recovered lock is released. A full folder stays where it was.
    QCOMPARE(QFileInfo::exists(path), !recovers);
}

void TestLockFiles::heldLockNamesItsHolder_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("what");
    QTest::newRow("library") << "library"
                             << "the test library";
    QTest::newRow("preferences") << "preferences"
                                 << "the preferences";
}

void TestLockFiles::heldLockNamesItsHolder()
{
    QFETCH(QString, which);
    QFETCH(QString, what);
    TempLibrary lib;
    lib.make("Yes,Inventions");
    // The holder is a LockFile in this same process, so the refusal names the test's own process
    // id.
    LockFile holder(lockPathOf(which));
    QVERIFY(holder.tryLock(0));

    QElapsedTimer clock;
    clock.start();
    {
        const AnyLock lock(which);
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(!lock.isLocked());
        QCOMPARE(lock.error(),
                 QStringLiteral("another copy of Quillory (process %1) keeps %2 locked")
                     .arg(QCoreApplication::applicationPid())
                     .arg(what));
    }
    // Let go, it is free at once.
    holder.unlock();
    // Once the holder unlocks, a new AnyLock takes the lock.
    const AnyLock lock(which);
    QVERIFY(lock.isLocked());
}

QTEST_GUILESS_MAIN(TestLockFiles)
#include "tst_lockfiles.moc"
