// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "FileSizeLimit.h"
#include "TempLibrary.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestIndex.h"

#include <QDir>
#include <QtTest>

using namespace quillory;

class TestIndexTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void libraryFolderFollowsXdg();
    void firstStartCreatesLibrary();
    void laterStartChangesNothing();
    void existingFolderWithoutIndexIsLeftAlone();
    void readsLines_data();
    void readsLines();
    void emptyLineEndsIndexAndNextWriteDropsRest();
    void lineEndSplitAcrossReadBlocks();
    void writeFailureLeavesIndexAsItWas();
    void writeToMissingFolderFails();
};

void TestIndexTest::libraryFolderFollowsXdg()
{
    TempLibrary lib;
    QCOMPARE(libraryFolder(), lib.prefsRoot() + QStringLiteral("/Quillory"));
}

void TestIndexTest::firstStartCreatesLibrary()
{
    TempLibrary lib;
    Module1::CheckFolder();
    QCOMPARE(lib.read(QStringLiteral("testindex.txt")), QByteArray("Yes,Inventions"));
    QCOMPARE(QDir(lib.folder()).entryList(QDir::Files),
             QStringList{QStringLiteral("testindex.txt")});
    const auto index = readIndex(lib.folder());
    QVERIFY(index);
    QCOMPARE(*index, (TestIndex{{QStringLiteral("Yes"), QStringLiteral("Inventions")}}));
}

void TestIndexTest::laterStartChangesNothing()
{
    TempLibrary lib;
    Module1::CheckFolder();
    lib.write(QStringLiteral("testindex.txt"), "Yes,Inventions\nNo,Planets\n");
    const QByteArray before = snapshotFolder(lib.folder());
    Module1::CheckFolder();
    QCOMPARE(snapshotFolder(lib.folder()), before);
}

void TestIndexTest::existingFolderWithoutIndexIsLeftAlone()
{
    TempLibrary lib;
    lib.make();
    Module1::CheckFolder();
    QVERIFY(!QFile::exists(lib.path(QStringLiteral("testindex.txt"))));
    QVERIFY(!readIndex(lib.folder()));
    // The next write creates the file with whatever the list holds: here nothing.
    QVERIFY(writeIndex(lib.folder(), {}));
    QCOMPARE(lib.read(QStringLiteral("testindex.txt")), QByteArray(""));
    QVERIFY(QFile::exists(lib.path(QStringLiteral("testindex.txt"))));
}

void TestIndexTest::readsLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("names");
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    QTest::newRow("name with a comma")
        << QByteArray("Yes,Inventions\nYes,Smith, Jones\n") << QStringList{s("Yes"), s("Yes")}
        << QStringList{s("Inventions"), s("Smith, Jones")};
    QTest::newRow("flag only and empty flag")
        << QByteArray("Yes\n,Rivers\n") << QStringList{s("Yes"), s("")}
        << QStringList{s(""), s("Rivers")};
    QTest::newRow("CRLF, BOM, no last line end")
        << QByteArray("\xEF\xBB\xBFYes,Inventions\r\nNo,Caf\xC3\xA9")
        << QStringList{s("Yes"), s("No")} << QStringList{s("Inventions"), s("Café")};
    // The mark is no line of its own: the empty line after it ends the index at once.
    QTest::newRow("BOM, then an empty line")
        << QByteArray("\xEF\xBB\xBF\nYes,Inventions\n") << QStringList() << QStringList();
    QTest::newRow("spaces kept") << QByteArray(" Yes , A \n") << QStringList{s(" Yes ")}
                                 << QStringList{s(" A ")};
}

void TestIndexTest::readsLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, flags);
    QFETCH(QStringList, names);
    TempLibrary lib;
    lib.make(file);
    const auto index = readIndex(lib.folder());
    QVERIFY(index);
    QCOMPARE(index->size(), flags.size());
    for (qsizetype i = 0; i < flags.size(); ++i) {
        QCOMPARE(index->at(i).flag, flags[i]);
        QCOMPARE(index->at(i).name, names[i]);
    }
    // What was read writes back as the same lines, each with a line end.
    QVERIFY(writeIndex(lib.folder(), *index));
    QCOMPARE(readIndex(lib.folder()), index);
}

void TestIndexTest::emptyLineEndsIndexAndNextWriteDropsRest()
{
    TempLibrary lib;
    lib.make("Yes,Inventions\nNo,Planets\n\nYes,Rivers\n");
    const auto index = readIndex(lib.folder());
    QVERIFY(index);
    QCOMPARE(index->size(), 2);
    QCOMPARE(parseIndex({QStringLiteral("Yes,Inventions"), QStringLiteral("No,Planets"), QString(),
                         QStringLiteral("Yes,Rivers")}),
             *index);
    QVERIFY(writeIndex(lib.folder(), *index));
    QCOMPARE(lib.read(QStringLiteral("testindex.txt")), QByteArray("Yes,Inventions\nNo,Planets\n"));
}

void TestIndexTest::lineEndSplitAcrossReadBlocks()
{
    // The reader takes the file in blocks of 16 KiB. An index with Windows line ends whose
    // CR is the last byte of a block and whose LF is the first of the next must not read
    // as a line end followed by an empty line, which would end the index there. The
    // fixture puts a CR on the last byte of every 1 KiB block up to 64 KiB, so any
    // power-of-two block size in that range meets the same layout.
    constexpr qsizetype kStep = 1024;
    constexpr qsizetype kEnd = 64 * 1024;
    QByteArray file;
    TestIndex written;
    const auto add = [&](const QByteArray &name) {
        written.append({QStringLiteral("Yes"), QString::fromLatin1(name)});
        file += "Yes," + name + "\r\n";
    };
    for (qsizetype blockEnd = kStep; blockEnd <= kEnd; blockEnd += kStep) {
        // The CR of "Yes,<name>\r\n" lands 4 + the name's length after the line's start.
        while (blockEnd - 1 - file.size() - 4 > 40)
            add("Test " + QByteArray::number(written.size()));
        const qsizetype nameLength = blockEnd - 1 - file.size() - 4;
        add(("Padded " + QByteArray::number(written.size()) + ' ')
                .leftJustified(nameLength, 'x', true));
    }
    add("Last");
    QCOMPARE(file.at(16 * 1024 - 1), '\r');
    QCOMPARE(file.at(16 * 1024), '\n');
    QCOMPARE(file.at(kEnd - 1), '\r');

    TempLibrary lib;
    lib.make(file);
    const auto index = readIndex(lib.folder());
    QVERIFY(index);
    QCOMPARE(index->size(), written.size());
    QCOMPARE(*index, written);
}

void TestIndexTest::writeFailureLeavesIndexAsItWas()
{
    TempLibrary lib;
    const QByteArray old = "Yes,Inventions\nNo,Planets\n";
    lib.make(old);
    TestIndex bigger;
    for (int i = 0; i < 200; ++i)
        bigger.append({QStringLiteral("Yes"), QStringLiteral("Test %1").arg(i)});
    const QByteArray before = snapshotFolder(lib.folder());
    QString error;
    {
        FileSizeLimit full(64);
        QVERIFY(!writeIndex(lib.folder(), bigger, &error));
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(snapshotFolder(lib.folder()), before);
}

void TestIndexTest::writeToMissingFolderFails()
{
    TempLibrary lib;
    QString error;
    QVERIFY(
        !writeIndex(lib.folder(), {{QStringLiteral("Yes"), QStringLiteral("Inventions")}}, &error));
    QCOMPARE(error, kNoIndexMessage);
    QVERIFY(!QFileInfo::exists(lib.folder()));
}

QTEST_GUILESS_MAIN(TestIndexTest)
#include "tst_testindex.moc"
