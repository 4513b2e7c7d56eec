// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "FileSizeLimit.h"
#include "TempLibrary.h"
#include "library/DefaultTest.h"
#include "library/Module1.h"
#include "library/TestFile.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QtTest>
#include <cerrno>

using namespace quillory;

namespace {

// Tests plain test files: splitting a tab line into a pair, saving a test with its Yes/No flag in
// the index, refusing unsafe names, and changing nothing when a write fails. It also covers
// loading 25 pairs for cribs, the bounded LineReader and the built-in default test. makePairs and
// linesOf give the pairs and the exact bytes a saved file must hold, so files can be compared byte
// for byte. Each slot builds its own TempLibrary, and slots that save through Module1 call
// Module1::CheckFolder first.
QAPairs makePairs(int n, const QString &stem = QStringLiteral("Q"))
{
    QAPairs pairs;
    for (int i = 1; i <= n; ++i)
        pairs.append({stem + QString::number(i), QStringLiteral("A") + QString::number(i)});
    return pairs;
}

// end lets a test write CRLF files, and no empty line is added after the last pair.
QByteArray linesOf(const QAPairs &pairs, const char *end = "\n")
{
    QByteArray out;
    for (const QAPair &p : pairs)
        out += p.question.toUtf8() + '\t' + p.answer.toUtf8() + end;
    return out;
}

// The built-in test, flagged valid, starts each index, so new rows are added after it.
const TestIndexEntry kDefaultEntry{QStringLiteral("Yes"), QStringLiteral("Inventions")};

} // namespace

class TestFileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void splitsLines_data();
    void splitsLines();
    void savesWithValidityFlag_data();
    void savesWithValidityFlag();
    void roundTripsThroughBothReaders();
    void refusesUnsafeNames_data();
    void refusesUnsafeNames();
    void keepsPrintableNames();
    void failedWriteChangesNothing();
    void cribLoadRefusals_data();
    void cribLoadRefusals();
    void cribLoadTakesFirst25Lines();
    void readerIsBounded();
    void markThenEmptyLineIsNoPair();
    void defaultTestFollowsItsRules();
    void defaultTestTeachesTheseFacts_data();
    void defaultTestTeachesTheseFacts();
};

void TestFileTest::splitsLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::newRow("pair") << "Capital of France?\tParis"
                          << "Capital of France?"
                          << "Paris";
    // Only the first tab splits the line, and text after a second tab is dropped.
    QTest::newRow("second tab dropped") << "Q\tA\tnote"
                                        << "Q"
                                        << "A";
    QTest::newRow("no tab") << "Just a question"
                            << "Just a question"
                            << "";
    QTest::newRow("empty answer") << "Q\t"
                                  << "Q"
                                  << "";
    // Nothing is trimmed: spaces, commas and semicolons stay as written.
    QTest::newRow("punctuation kept") << " Q, with comma \t A; b "
                                      << " Q, with comma "
                                      << " A; b ";
}

void TestFileTest::splitsLines()
{
    QFETCH(QString, line);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QCOMPARE(splitPair(line), (QAPair{question, answer}));
}

void TestFileTest::savesWithValidityFlag_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("flag");
    // Exactly 25 pairs make a test valid, so 24 and 26 are both flagged No.
    QTest::newRow("24") << 24 << "No";
    QTest::newRow("25") << 25 << "Yes";
    QTest::newRow("26") << 26 << "No";
}

void TestFileTest::savesWithValidityFlag()
{
    QFETCH(int, count);
    QFETCH(QString, flag);
    TempLibrary lib;
    Module1::CheckFolder();
    TestIndex index{kDefaultEntry};
    QString error;
    QVERIFY(Module1::saveFileData(QStringLiteral("Planets"), makePairs(count), index, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // QCount is expected at one less than the number saved, for example 24 after 25 pairs.
    QCOMPARE(Module1::QCount, count - 1);
    QCOMPARE(lib.read(QStringLiteral("Planets.txt")), linesOf(makePairs(count)));
    // The new row goes after the existing one, written as flag, comma, name.
    QCOMPARE(lib.read(QStringLiteral("testindex.txt")),
             QByteArray("Yes,Inventions\n" + flag.toUtf8() + ",Planets\n"));
    QCOMPARE(index.last(), (TestIndexEntry{flag, QStringLiteral("Planets")}));
}

void TestFileTest::roundTripsThroughBothReaders()
{
    TempLibrary lib;
    Module1::CheckFolder();
    QAPairs pairs = makePairs(25);
    // A question with non-ASCII letters, a comma and quotes, plus a comma in the test's name, must
    // come back unchanged through both readers.
    pairs[3] = {QStringLiteral("Naïve, \"quoted\"?"), QStringLiteral("Ünïcödé, yes")};
    pairs[4] = pairs[5]; // equal pairs survive
    TestIndex index{kDefaultEntry};
    QVERIFY(Module1::saveFileData(QStringLiteral("Smith, Jones"), pairs, index, nullptr));
    QCOMPARE(readTestPairs(testFilePath(lib.folder(), QStringLiteral("Smith, Jones"))), pairs);
    // The crib loader reads the same file through the index entry, and accepts it because the flag
    // for 25 pairs is Yes.
    QCOMPARE(loadTestForCribs(lib.folder(), index.last()), pairs);
}

void TestFileTest::refusesUnsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "../escape";
    QTest::newRow("plain slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("empty") << "";
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("line feed") << "a\nb";
    QTest::newRow("carriage return") << "a\rb";
    QTest::newRow("DEL") << QStringLiteral("a\x7f");
}

void TestFileTest::refusesUnsafeNames()
{
    QFETCH(QString, name);
    TempLibrary lib;
    Module1::CheckFolder();
    // The parent folder is snapshotted too, so a name such as ../escape cannot write beside the
    // library unnoticed.
    const QByteArray before = snapshotFolder(lib.folder());
    const QByteArray parentBefore = snapshotFolder(lib.prefsRoot());
    TestIndex index{kDefaultEntry};
    QString error;
    QVERIFY(!isSafeTestName(name));
    // An unsafe name gives no path at all. Saving, removing and crib loading each fail, and the
    // index keeps its single row.
    QVERIFY(testFilePath(lib.folder(), name).isEmpty());
    QVERIFY(!Module1::saveFileData(name, makePairs(25), index, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(index.size(), 1);
    QVERIFY(!removeTestFile(lib.folder(), name, &error));
    QCOMPARE(snapshotFolder(lib.folder()), before);
    QCOMPARE(snapshotFolder(lib.prefsRoot()), parentBefore);
    QVERIFY(!loadTestForCribs(lib.folder(), {QStringLiteral("Yes"), name}));
}

void TestFileTest::keepsPrintableNames()
{
    TempLibrary lib;
    Module1::CheckFolder();
    // Commas, spaces at the ends, leading dots, punctuation and Greek letters are all allowed, and
    // each file is the name plus .txt.
    for (const QString &name :
         {QStringLiteral("Smith, Jones"), QStringLiteral(" spaced "), QStringLiteral("..hidden"),
          QStringLiteral("Q&A: #1 (50%)?"), QStringLiteral("Ελληνικά")}) {
        TestIndex index{kDefaultEntry};
        QVERIFY2(Module1::saveFileData(name, makePairs(2), index, nullptr), qPrintable(name));
        QVERIFY(QFile::exists(lib.path(name + QStringLiteral(".txt"))));
        QVERIFY(removeTestFile(lib.folder(), name));
        QVERIFY(!QFile::exists(lib.path(name + QStringLiteral(".txt"))));
    }
}

void TestFileTest::failedWriteChangesNothing()
{
    TempLibrary lib;
    Module1::CheckFolder();
    TestIndex index{kDefaultEntry};
    QVERIFY(Module1::saveFileData(QStringLiteral("Rivers"), makePairs(3), index, nullptr));
    const TestIndex indexBefore = index;
    const QByteArray before = snapshotFolder(lib.folder());
    QString error;
    {
        // Replacing the file with a bigger one fails, as on a full disk.
        FileSizeLimit full(40);
        QVERIFY(!Module1::saveFileData(QStringLiteral("Rivers"), makePairs(25), index, &error));
    }
    QCOMPARE(error, systemErrorText(EFBIG)); // the system's reason, for the caller's sentence
    QCOMPARE(index, indexBefore);
    QCOMPARE(snapshotFolder(lib.folder()), before);

    // The index cannot be replaced after the file was: the old file comes back.
    QVERIFY(
        QFile::rename(lib.path(QStringLiteral("testindex.txt")), lib.path(QStringLiteral("keep"))));
    // A folder named testindex.txt blocks replacing the index. Rivers must get its old file back,
    // and Lakes.txt must not remain.
    QDir(lib.folder()).mkdir(QStringLiteral("testindex.txt"));
    const QByteArray blockedBefore = snapshotFolder(lib.folder());
    QVERIFY(!Module1::saveFileData(QStringLiteral("Rivers"), makePairs(25), index, &error));
    QVERIFY(!Module1::saveFileData(QStringLiteral("Lakes"), makePairs(25), index, &error));
    QCOMPARE(index, indexBefore);
    QCOMPARE(snapshotFolder(lib.folder()), blockedBefore);
    QVERIFY(!QFile::exists(lib.path(QStringLiteral("Lakes.txt"))));
    // Undone so that the last check starts from a working index again.
    QDir(lib.folder()).rmdir(QStringLiteral("testindex.txt"));
    QVERIFY(
        QFile::rename(lib.path(QStringLiteral("keep")), lib.path(QStringLiteral("testindex.txt"))));

    // A folder standing where the file should go: nothing written, no row added.
    QDir(lib.folder()).mkdir(QStringLiteral("Blocked.txt"));
    QVERIFY(!Module1::saveFileData(QStringLiteral("Blocked"), makePairs(25), index, &error));
    QCOMPARE(index, indexBefore);
    // The index on disk must also match, not only the list in memory.
    QCOMPARE(readIndex(lib.folder()), indexBefore);
}

void TestFileTest::cribLoadRefusals_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<bool>("invalidMessage");
    const QByteArray full = linesOf(makePairs(25));
    // A blank line after ten pairs stops the crib loader at 10, short of 25.
    QByteArray gap = linesOf(makePairs(10)) + "\n" + linesOf(makePairs(14));
    QTest::newRow("flag No") << "No" << full << true;
    // The flag is compared without regard to case, so nO is refused just like No.
    QTest::newRow("flag nO") << "nO" << full << true;
    QTest::newRow("missing file") << "Yes" << QByteArray() << false;
    QTest::newRow("empty 11th line") << "Yes" << gap << false;
    QTest::newRow("ends early") << "Yes" << linesOf(makePairs(24)) << false;
}

void TestFileTest::cribLoadRefusals()
{
    QFETCH(QString, flag);
    QFETCH(QByteArray, file);
    QFETCH(bool, invalidMessage);
    TempLibrary lib;
    lib.make();
    if (!file.isNull())
        lib.write(QStringLiteral("Quiz.txt"), file);
    QString error;
    QVERIFY(!loadTestForCribs(lib.folder(), {flag, QStringLiteral("Quiz")}, &error));
    // Only an invalid flag gives this fixed sentence, and every other failure names the test.
    if (invalidMessage)
        QCOMPARE(error, QStringLiteral("Sorry, you can only make Cribs from a Valid Test!"));
    else
        QVERIFY(error.contains(QStringLiteral("Quiz")));
}

void TestFileTest::cribLoadTakesFirst25Lines()
{
    TempLibrary lib;
    lib.make();
    // Any flag but "No" counts as valid; CRLF and a BOM are read as plain lines.
    lib.write(QStringLiteral("Long.txt"), "\xEF\xBB\xBF" + linesOf(makePairs(30), "\r\n"));
    // An empty flag is accepted. Of the 30 lines only the first 25 are taken, with the BOM and the
    // CR endings removed.
    QCOMPARE(loadTestForCribs(lib.folder(), {QString(), QStringLiteral("Long")}), makePairs(25));
    // The Maintenance reader shows every line up to the first empty one.
    QCOMPARE(readTestPairs(lib.path(QStringLiteral("Long.txt"))), makePairs(30));
}

void TestFileTest::readerIsBounded()
{
    TempLibrary lib;
    lib.make();
    // A line three times the limit is returned cut to kDefaultMaxLineBytes. The rest of it is
    // skipped, so the next call gives the following line.
    QByteArray bytes(3 * LineReader::kDefaultMaxLineBytes, 'x');
    bytes += "\nnext\tline\n";
    lib.write(QStringLiteral("Huge.txt"), bytes);
    LineReader reader(lib.path(QStringLiteral("Huge.txt")));
    QVERIFY(reader.open());
    QCOMPARE(reader.next()->size(), LineReader::kDefaultMaxLineBytes);
    QCOMPARE(*reader.next(), QStringLiteral("next\tline"));
    // At the end of the file, next() returns nothing.
    QVERIFY(!reader.next());
    // A missing file reads as no pairs instead of failing.
    QVERIFY(readTestPairs(lib.path(QStringLiteral("Missing.txt"))).isEmpty());
}

// A file that opens with a byte order mark and then an empty line ends before its
// first pair: the mark never makes a line, nor an empty pair, of its own.
void TestFileTest::markThenEmptyLineIsNoPair()
{
    TempLibrary lib;
    lib.make();
    lib.write(QStringLiteral("Quiz.txt"), "\xEF\xBB\xBF\n" + linesOf(makePairs(25)));
    const QString path = lib.path(QStringLiteral("Quiz.txt"));
    QVERIFY(readTestPairs(path).isEmpty());
    LineReader reader(path);
    QVERIFY(reader.open());
    // The mark is consumed and the first line is empty, which is why readTestPairs stops before
    // any pair.
    QCOMPARE(reader.nextBytes(), std::optional<QByteArray>(QByteArray()));
    QCOMPARE(*reader.nextBytes(), QByteArray("Q1\tA1"));
}

void TestFileTest::defaultTestFollowsItsRules()
{
    const QAPairs &pairs = DefaultTest();
    QCOMPARE(pairs.size(), 25);
    // Exactly one question says "patented", and exactly one lacks a question mark (pair 19); both
    // are checked by count.
    int patented = 0;
    int withoutQuestionMark = 0;
    for (const QAPair &p : pairs) {
        if (p.question.startsWith(QStringLiteral("Who patented ")))
            ++patented;
        else
            QVERIFY2(p.question.startsWith(QStringLiteral("Who invented ")),
                     qPrintable(p.question));
        if (!p.question.endsWith(u'?'))
            ++withoutQuestionMark;
        // Questions must fit in 39 characters and answers in 24, and neither may hold a comma or a
        // tab.
        QVERIFY2(p.question.size() <= 39, qPrintable(p.question));
        QVERIFY2(p.answer.size() <= 24 && !p.answer.isEmpty(), qPrintable(p.answer));
        for (const QString &t : {p.question, p.answer})
            QVERIFY(!t.contains(u',') && !t.contains(u'\t'));
    }
    QCOMPARE(patented, 1);
    QCOMPARE(withoutQuestionMark, 1);
    // The name match ignores case but does not ignore a trailing space.
    QVERIFY(isDefaultTestName(QStringLiteral("inventions")));
    QVERIFY(!isDefaultTestName(QStringLiteral("Inventions ")));
}

// Every fact of the built-in test, in its order, as a reviewer checked them once: a
// swapped answer or a changed question shows here.
void TestFileTest::defaultTestTeachesTheseFacts_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    // Rows are named by pair number, so a failure points straight at the pair.
    const auto row = [](int pair, const char *question, const char *answer) {
        QTest::addRow("%d", pair) << pair << QString::fromUtf8(question)
                                  << QString::fromUtf8(answer);
    };
    row(1, "Who invented the telephone?", "Alexander Graham Bell");
    row(2, "Who invented the phonograph?", "Thomas Edison");
    row(3, "Who invented the printing press?", "Johannes Gutenberg");
    row(4, "Who invented dynamite?", "Alfred Nobel");
    row(5, "Who invented the World Wide Web?", "Tim Berners-Lee");
    row(6, "Who invented the cotton gin?", "Eli Whitney");
    row(7, "Who invented the mercury thermometer?", "Daniel Fahrenheit");
    row(8, "Who invented the radio?", "Guglielmo Marconi");
    row(9, "Who invented the airplane?", "The Wright Brothers");
    row(10, "Who invented the jet engine?", "Frank Whittle");
    row(11, "Who invented the polio vaccine?", "Jonas Salk");
    row(12, "Who invented the telegraph code?", "Samuel Morse");
    row(13, "Who invented the lightning rod?", "Benjamin Franklin");
    row(14, "Who invented the sewing machine?", "Elias Howe");
    row(15, "Who invented the safety elevator?", "Elisha Otis");
    row(16, "Who invented the revolver?", "Samuel Colt");
    row(17, "Who invented the mechanical reaper?", "Cyrus McCormick");
    row(18, "Who invented the diesel engine?", "Rudolf Diesel");
    row(19, "Who invented the ballpoint pen", "Laszlo Biro");
    row(20, "Who invented electronic television?", "Philo Farnsworth");
    row(21, "Who invented writing for the blind?", "Louis Braille");
    row(22, "Who invented the stethoscope?", "Rene Laennec");
    row(23, "Who invented the electric battery?", "Alessandro Volta");
    row(24, "Who invented the dishwasher?", "Josephine Cochrane");
    row(25, "Who patented vulcanized rubber?", "Charles Goodyear");
}

void TestFileTest::defaultTestTeachesTheseFacts()
{
    QFETCH(int, pair);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    // Checked first, so that at() is never asked for a pair beyond the end of the list.
    QVERIFY(DefaultTest().size() >= pair);
    QCOMPARE(DefaultTest().at(pair - 1).question, question);
    QCOMPARE(DefaultTest().at(pair - 1).answer, answer);
}

QTEST_GUILESS_MAIN(TestFileTest)
#include "tst_testfile.moc"
