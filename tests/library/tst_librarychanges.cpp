// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "TempLibrary.h"
#include "library/Module1.h"
#include "library/PairText.h"
#include "library/TestFile.h"
#include "library/TestImport.h"
#include "library/TestIndex.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QtTest>
#include <cerrno>

// Saving over a test whose name differs only in letter case, deleting a test and importing
// one: the library's own rules, checked on a library in a temporary folder.

using namespace quillory;

namespace {

QByteArray pairLines(const char *stem, int n)
{
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += stem + QByteArray::number(i) + '\t' + "A" + QByteArray::number(i) + '\n';
    return out;
}

QAPairs pairsOf(const QByteArray &lines)
{
    QAPairs pairs;
    for (const QByteArray &line : lines.split('\n')) {
        if (!line.isEmpty())
            pairs.append(splitPair(QString::fromUtf8(line)));
    }
    return pairs;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A library holding the default test and the tests named, each file with three pairs.
void makeLibrary(const TempLibrary &lib, const QStringList &tests)
{
    QByteArray index = "Yes,Inventions\n";
    for (const QString &name : tests) {
        index += "No," + name.toUtf8() + '\n';
    }
    lib.make(index);
    for (const QString &name : tests)
        lib.write(name + QStringLiteral(".txt"), pairLines("Old", 3));
}

} // namespace

class LibraryChangesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replacesOtherSpellings_data();
    void replacesOtherSpellings();
    void failedReplaceKeepsOldTests();
    void deletesIndexFirstThenFile_data();
    void deletesIndexFirstThenFile();
    void failedDeleteKeepsTheTest();
    void importsOrSaysWhy_data();
    void importsOrSaysWhy();
};

void LibraryChangesTest::replacesOtherSpellings_data()
{
    QTest::addColumn<QStringList>("tests");      // in the library before the save
    QTest::addColumn<QString>("name");           // saved under this name
    QTest::addColumn<QStringList>("replaced");   // what sameNameTests finds
    QTest::addColumn<QStringList>("indexAfter"); // names in the index after the save
    QTest::addColumn<QStringList>("filesAfter");

    const QString idx = QStringLiteral("testindex.txt");
    QTest::newRow("new name") << QStringList{QStringLiteral("Lakes")} << "Rivers" << QStringList()
                              << QStringList{QStringLiteral("Inventions"), QStringLiteral("Lakes"),
                                             QStringLiteral("Rivers")}
                              << QStringList{QStringLiteral("Lakes.txt"),
                                             QStringLiteral("Rivers.txt"), idx};
    QTest::newRow("same name goes to the end")
        << QStringList{QStringLiteral("Rivers"), QStringLiteral("Lakes")} << "Rivers"
        << QStringList{QStringLiteral("Rivers")}
        << QStringList{QStringLiteral("Inventions"), QStringLiteral("Lakes"),
                       QStringLiteral("Rivers")}
        << QStringList{QStringLiteral("Lakes.txt"), QStringLiteral("Rivers.txt"), idx};
    QTest::newRow("other case: old file goes")
        << QStringList{QStringLiteral("rivers"), QStringLiteral("Lakes")} << "Rivers"
        << QStringList{QStringLiteral("rivers")}
        << QStringList{QStringLiteral("Inventions"), QStringLiteral("Lakes"),
                       QStringLiteral("Rivers")}
        << QStringList{QStringLiteral("Lakes.txt"), QStringLiteral("Rivers.txt"), idx};
    QTest::newRow("two other spellings")
        << QStringList{QStringLiteral("RIVERS"), QStringLiteral("rivers")} << "Rivers"
        << QStringList{QStringLiteral("RIVERS"), QStringLiteral("rivers")}
        << QStringList{QStringLiteral("Inventions"), QStringLiteral("Rivers")}
        << QStringList{QStringLiteral("Rivers.txt"), idx};
}

void LibraryChangesTest::replacesOtherSpellings()
{
    QFETCH(QStringList, tests);
    QFETCH(QString, name);
    QFETCH(QStringList, replaced);
    QFETCH(QStringList, indexAfter);
    QFETCH(QStringList, filesAfter);
    TempLibrary lib;
    makeLibrary(lib, tests);
    TestIndex index = *readIndex(lib.folder());

    QCOMPARE(Module1::sameNameTests(index, name), replaced);
    const QAPairs pairs = pairsOf(pairLines("New", 25));
    QStringList leftOver;
    QString error;
    QVERIFY2(Module1::replaceTest(name, pairs, index, replaced, &leftOver, &error),
             qPrintable(error));
    QVERIFY(leftOver.isEmpty());

    QStringList names;
    for (const TestIndexEntry &e : index)
        names << e.name;
    QCOMPARE(names, indexAfter);
    QCOMPARE(*readIndex(lib.folder()), index);
    QCOMPARE(index.last(), (TestIndexEntry{QStringLiteral("Yes"), name}));
    QCOMPARE(filesIn(lib.folder()), filesAfter);
    QCOMPARE(readTestPairs(lib.path(name + QStringLiteral(".txt"))), pairs);
}

void LibraryChangesTest::failedReplaceKeepsOldTests()
{
    TempLibrary lib;
    makeLibrary(lib, {QStringLiteral("rivers")});
    TestIndex index = *readIndex(lib.folder());
    const TestIndex indexBefore = index;
    const QStringList replaced{QStringLiteral("rivers")};
    const QAPairs pairs = pairsOf(pairLines("New", 25));

    // The default test's name is never saved over.
    QString error;
    QVERIFY(!Module1::replaceTest(QStringLiteral("inventions"), pairs, index, {}, nullptr, &error));
    QCOMPARE(error, QStringLiteral("You cannot replace the Default Test!"));

    // The index cannot be rewritten: the other spelling's file and row stay.
    QVERIFY(
        QFile::rename(lib.path(QStringLiteral("testindex.txt")), lib.path(QStringLiteral("keep"))));
    QDir(lib.folder()).mkdir(QStringLiteral("testindex.txt"));
    const QByteArray before = snapshotFolder(lib.folder());
    QVERIFY(
        !Module1::replaceTest(QStringLiteral("Rivers"), pairs, index, replaced, nullptr, &error));
    QVERIFY(error.contains(QStringLiteral("test index")));
    QCOMPARE(index, indexBefore);
    QCOMPARE(snapshotFolder(lib.folder()), before);
    QDir(lib.folder()).rmdir(QStringLiteral("testindex.txt"));
    QVERIFY(
        QFile::rename(lib.path(QStringLiteral("keep")), lib.path(QStringLiteral("testindex.txt"))));

    // The old file cannot be removed: the save stands, and the user hears of the file.
    QFile::remove(lib.path(QStringLiteral("rivers.txt")));
    QDir(lib.folder()).mkpath(QStringLiteral("rivers.txt/inside"));
    QVERIFY2(
        Module1::replaceTest(QStringLiteral("Rivers"), pairs, index, replaced, nullptr, &error),
        qPrintable(error));
    QCOMPARE(index.size(), 2);
    QCOMPARE(index.last().name, QStringLiteral("Rivers"));
    QCOMPARE(readTestPairs(lib.path(QStringLiteral("Rivers.txt"))), pairs);
}

void LibraryChangesTest::deletesIndexFirstThenFile_data()
{
    QTest::addColumn<QStringList>("tests");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("filesAfter");

    const QString idx = QStringLiteral("testindex.txt");
    QTest::newRow("middle row") << QStringList{QStringLiteral("Lakes"), QStringLiteral("Rivers"),
                                               QStringLiteral("Seas")}
                                << 2
                                << QStringList{QStringLiteral("Lakes.txt"),
                                               QStringLiteral("Seas.txt"), idx};
    QTest::newRow("last row") << QStringList{QStringLiteral("Lakes"), QStringLiteral("Rivers")} << 2
                              << QStringList{QStringLiteral("Lakes.txt"), idx};
    // Letter case picks the file: "lakes.txt" stays where the index says "Lakes".
    QTest::newRow("only the exact file")
        << QStringList{QStringLiteral("Lakes"), QStringLiteral("lakes")} << 1
        << QStringList{QStringLiteral("lakes.txt"), idx};
}

void LibraryChangesTest::deletesIndexFirstThenFile()
{
    QFETCH(QStringList, tests);
    QFETCH(int, row);
    QFETCH(QStringList, filesAfter);
    TempLibrary lib;
    makeLibrary(lib, tests);
    TestIndex index = *readIndex(lib.folder());
    TestIndex expected = index;
    expected.removeAt(row);

    QStringList leftOver;
    QString error;
    QVERIFY2(Module1::deleteTest(index, row, &leftOver, &error), qPrintable(error));
    QVERIFY(leftOver.isEmpty());
    QCOMPARE(index, expected);
    QCOMPARE(*readIndex(lib.folder()), expected);
    QCOMPARE(filesIn(lib.folder()), filesAfter);
}

void LibraryChangesTest::failedDeleteKeepsTheTest()
{
    TempLibrary lib;
    makeLibrary(lib, {QStringLiteral("Lakes"), QStringLiteral("Rivers")});
    TestIndex index = *readIndex(lib.folder());
    const TestIndex indexBefore = index;

    // The default test, and a row that is not there, are refused.
    QString error;
    QVERIFY(!Module1::deleteTest(index, 0, nullptr, &error));
    QCOMPARE(error, QStringLiteral("You cannot delete the default Default Test!"));
    QVERIFY(!Module1::deleteTest(index, 3));
    QVERIFY(!Module1::deleteTest(index, -1));
    QCOMPARE(index, indexBefore);

    // The index cannot be rewritten: the test stays whole, its file included.
    QVERIFY(
        QFile::rename(lib.path(QStringLiteral("testindex.txt")), lib.path(QStringLiteral("keep"))));
    QDir(lib.folder()).mkdir(QStringLiteral("testindex.txt"));
    QVERIFY(!Module1::deleteTest(index, 1));
    QCOMPARE(index, indexBefore);
    QCOMPARE(lib.read(QStringLiteral("Lakes.txt")), pairLines("Old", 3));
    QDir(lib.folder()).rmdir(QStringLiteral("testindex.txt"));
    QVERIFY(
        QFile::rename(lib.path(QStringLiteral("keep")), lib.path(QStringLiteral("testindex.txt"))));

    // The folder is gone: the reason is the index's own message.
    {
        TempLibrary empty;
        TestIndex two = indexBefore;
        QVERIFY(!Module1::deleteTest(two, 1, nullptr, &error));
        QCOMPARE(error, kNoIndexMessage);
    }

    // The file cannot be removed: the test is out of the index, and the user hears why.
    QFile::remove(lib.path(QStringLiteral("Rivers.txt")));
    QDir(lib.folder()).mkpath(QStringLiteral("Rivers.txt/inside"));
    QStringList leftOver;
    QVERIFY2(Module1::deleteTest(index, 2, &leftOver, &error), qPrintable(error));
    QCOMPARE(leftOver.size(), 1);
    QVERIFY(leftOver.first().contains(QStringLiteral("Rivers")));
    QCOMPARE(index, indexBefore.mid(0, 2));
    QCOMPARE(*readIndex(lib.folder()), index);

    // A name that cannot be a file name leaves the index and touches no file.
    index.append({QStringLiteral("No"), QStringLiteral("../Lakes")});
    const QByteArray lakes = lib.read(QStringLiteral("Lakes.txt"));
    leftOver.clear();
    QVERIFY2(Module1::deleteTest(index, 2, &leftOver, &error) && leftOver.isEmpty(),
             qPrintable(error));
    QCOMPARE(index, indexBefore.mid(0, 2));
    QCOMPARE(lib.read(QStringLiteral("Lakes.txt")), lakes);
}

void LibraryChangesTest::importsOrSaysWhy_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents"); // null: there is no such file
    QTest::addColumn<QString>("error");       // empty: imported
    QTest::addColumn<bool>("vanished");

    const QByteArray test = pairLines("Q", 25);
    const QString unread = QStringLiteral("The file \"Seas.txt\" could not be imported: %1.");
    QTest::newRow("imported") << "Seas.txt" << test << QString() << false;
    QTest::newRow("name used, other letter case")
        << "rivers.txt" << test << kImportNameUsed << false;
    // Refused for its name before it is read: that its file has gone is not what counts.
    QTest::newRow("name used, file gone")
        << "Rivers.txt" << QByteArray() << kImportNameUsed << false;
    QTest::newRow("default test's name") << "INVENTIONS.txt" << test << kImportDefaultName << false;
    QTest::newRow("file gone") << "Seas.txt" << QByteArray() << unread.arg(systemErrorText(ENOENT))
                               << true;
    // A file that is there but cannot be read is refused aloud, not passed over as gone.
    QTest::newRow("not text") << "Seas.txt" << QByteArray("Q\0A\n", 4) << unread.arg(kNotTextFile)
                              << false;
}

// Whatever the outcome, the caller learns the test's name, the message for a refusal and
// whether the file had gone; a refusal leaves the library as it was, with or without
// anywhere to put the message.
void LibraryChangesTest::importsOrSaysWhy()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(QString, error);
    QFETCH(bool, vanished);
    TempLibrary lib;
    makeLibrary(lib, {QStringLiteral("Rivers")});
    const QString path = lib.prefsRoot() + u'/' + fileName;
    if (!contents.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    TestIndex index = *readIndex(lib.folder());
    const TestIndex indexBefore = index;
    const QByteArray before = snapshotFolder(lib.folder());

    if (!error.isEmpty()) {
        QVERIFY(!importTestFile(path, index));
        QCOMPARE(index, indexBefore);
        QCOMPARE(snapshotFolder(lib.folder()), before);
    }
    ImportDetails details;
    QString said;
    QCOMPARE(importTestFile(path, index, &details, &said), error.isEmpty());
    QCOMPARE(said, error);
    QCOMPARE(details.name, fileName.chopped(4));
    QCOMPARE(details.vanished, vanished);
    if (error.isEmpty()) {
        QCOMPARE(index.last(), (TestIndexEntry{QStringLiteral("Yes"), details.name}));
        QCOMPARE(*readIndex(lib.folder()), index);
        QCOMPARE(readTestPairs(lib.path(fileName)), pairsOf(contents));
    } else {
        QCOMPARE(index, indexBefore);
        QCOMPARE(snapshotFolder(lib.folder()), before);
    }
}

QTEST_GUILESS_MAIN(LibraryChangesTest)
#include "tst_librarychanges.moc"
