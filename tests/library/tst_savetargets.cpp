// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "TempLibrary.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestImport.h"
#include "library/TestIndex.h"
#include "library/TextFiles.h"
#include "settings/prefModule.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// A save never writes through a link, nor replaces a device, a FIFO or a folder found
// under the file's name; and once a file is renamed into place its folder is synced.

using namespace quillory;

namespace {

// Checks that replacing a test file, rewriting the index, saving preferences and importing a test
// each refuse a target that is a link, FIFO, device node or folder. The target itself, the file a
// link points to and the index must all stay as they were. pairsText and pairs give the same
// numbered pairs as file bytes and as QAPairs. describe records what a path is, so the state
// before and after a refused save can be compared. A second slot routes sync calls through
// recordingSync to check when the folder is synced.
QByteArray pairsText(int n)
{
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += "Q" + QByteArray::number(i) + "\tA" + QByteArray::number(i) + '\n';
    return out;
}

QAPairs pairs(int n)
{
    QAPairs out;
    for (int i = 1; i <= n; ++i)
        out.append({QStringLiteral("Q%1").arg(i), QStringLiteral("A%1").arg(i)});
    return out;
}

// What the file at path is, to see that a refused save left it alone.
QByteArray describe(const QString &path)
{
    // lstat describes a link itself rather than what it points to. Any replacement of the path
    // changes its mode or inode.
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "missing";
    QByteArray out =
        QByteArray::number(uint(info.st_mode)) + ':' + QByteArray::number(qulonglong(info.st_ino));
    // The link target is included, so pointing the link somewhere else also counts as a change.
    if (S_ISLNK(info.st_mode))
        out += ':' + QFile::symLinkTarget(path).toUtf8();
    return out;
}

// These globals are shared with recordingSync, which runs inside the code under test and has no
// other way to report back.
QList<int> g_synced;
bool g_renamedBeforeFolderSync = false;
QString g_watched;
// Records only syncs of folders. If the file at g_watched already has content when its folder is
// synced, the rename came first. The real fsync is still called, so the write itself proceeds.
int recordingSync(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        g_synced.append(fd);
        g_renamedBeforeFolderSync = QFile(g_watched).size() > 0;
    }
    return ::fsync(fd);
}

} // namespace

class TestSaveTargets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oddTargetsAreNotWritten_data();
    void oddTargetsAreNotWritten();
    void folderIsSyncedAfterTheRename();
};

void TestSaveTargets::oddTargetsAreNotWritten_data()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("target");
    // Four saves times five targets gives 20 rows, each with a fresh library.
    for (const char *save : {"test file", "index", "preferences", "import"}) {
        for (const char *target :
             {"link to a file outside", "link inside", "FIFO", "device", "folder"})
            QTest::addRow("%s: %s", save, target) << save << target;
    }
}

void TestSaveTargets::oddTargetsAreNotWritten()
{
    QFETCH(QString, save);
    QFETCH(QString, target);
    TempLibrary lib;
    // The index lists Inventions as valid and Rivers as not valid.
    lib.make("Yes,Inventions\nNo,Rivers\n");
    lib.write(QStringLiteral("Rivers.txt"), pairsText(2));
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath(QStringLiteral("precious.txt"));
    {
        QFile f(outsideFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    const QString fileName = save == u"index"         ? kIndexFileName
                             : save == u"preferences" ? kPrefsFileName
                             : save == u"import"      ? QStringLiteral("Seas.txt")
                                                      : QStringLiteral("Rivers.txt");
    const QString path = lib.path(fileName);
    // For the index save, the current index text is kept, so that the inside link points at a copy
    // of it.
    QByteArray index;
    if (save == u"index")
        index = lib.read(kIndexFileName);
    // The real file is removed so that the odd target can take its name.
    QFile::remove(path);
    const QByteArray native = QFile::encodeName(path);
    if (target == u"link to a file outside") {
        QVERIFY(QFile::link(outsideFile, path));
    } else if (target == u"link inside") {
        lib.write(QStringLiteral("other"), index.isEmpty() ? pairsText(2) : index);
        QVERIFY(QFile::link(lib.path(QStringLiteral("other")), path));
    } else if (target == u"FIFO") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (target == u"device") {
        // Making a device node needs privileges, so without them the row is skipped instead of
        // failing.
        if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("only root makes a device node");
    } else {
        QVERIFY(QDir().mkdir(path));
    }
    const QByteArray before = describe(path);

    QString message;
    bool saved = false;
    if (save == u"test file") {
        TestIndex list = *readIndex(lib.folder());
        saved = Module1::replaceTest(QStringLiteral("Rivers"), pairs(25), list,
                                     {QStringLiteral("Rivers")}, nullptr, &message);
    } else if (save == u"index") {
        // With the index itself odd, what is written is the window's own list.
        TestIndex list{{QStringLiteral("Yes"), QStringLiteral("Inventions")}};
        saved = Module1::rewriteIndex(list, &message);
    } else if (save == u"preferences") {
        // For preferences, both the atomic write and savePrefs are tried on the odd path, and each
        // must refuse.
        saved = writeFileAtomically(path, "#TestNo 2\n", &message);
        QCOMPARE(prefModule::savePrefs(1, 2, QStringLiteral("3"), QStringLiteral("4")), false);
    } else {
        QTemporaryDir documents;
        const QString source = documents.filePath(QStringLiteral("Seas.txt"));
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pairsText(25));
        f.close();
        TestIndex list = *readIndex(lib.folder());
        saved = importTestFile(source, list, nullptr, &message);
    }
    QVERIFY(!saved);
    // The message must name the file, so the user can tell which target was refused.
    QVERIFY2(message.contains(fileName), qPrintable(message));
    QCOMPARE(describe(path), before);
    {
        QFile f(outsideFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("precious"));
    }
    // A refused test-file save must not change the index row for Rivers either.
    if (save == u"test file")
        QCOMPARE(lib.read(kIndexFileName), QByteArray("Yes,Inventions\nNo,Rivers\n"));
}

void TestSaveTargets::folderIsSyncedAfterTheRename()
{
    TempLibrary lib;
    lib.make("Yes,Inventions\n");
    g_watched = lib.path(kIndexFileName);
    QFile::remove(g_watched);
    // Routes each sync through recordingSync, and the old calls are restored before any check that
    // could end the slot early.
    const DiskCalls old = setDiskCallsForTesting({recordingSync, ::close});
    const bool written =
        writeIndex(lib.folder(), {{QStringLiteral("Yes"), QStringLiteral("Inventions")}});
    setDiskCallsForTesting(old);
    QVERIFY(written);
    QCOMPARE(g_synced.size(), 1);
    QVERIFY(g_renamedBeforeFolderSync);
}

QTEST_GUILESS_MAIN(TestSaveTargets)
#include "tst_savetargets.moc"
