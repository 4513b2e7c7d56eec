// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "FileSizeLimit.h"
#include "TempLibrary.h"
#include "library/LockFile.h"
#include "library/Module1.h"
#include "settings/CountLimits.h"
#include "settings/PrefsLock.h"
#include "settings/TestNoClaim.h"
#include "settings/prefModule.h"

#include <QtTest>

using namespace prefModule;

namespace {

// Puts every global the preferences code reads or writes back to zero or empty, and init runs it
// before each test and each data row; an existing file that sets nothing leaves these values as
// they are, as the "empty file" row shows, so without the reset one row's values would carry into
// the next.
void resetGlobals()
{
    Window1Top = Window1Left = NoStudents = NoCards = TestNo = 0;
    Mode.clear();
}

// The name ends in a carriage return, so it is twelve visible characters plus one; a file named
// without it is not read, as plainNameIsNotThePreferencesFile shows.
const QString kPrefsName = QStringLiteral("quillory.txt\r");

} // namespace

class PrefsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetGlobals(); }
    void fileNameHasThirteenCharacters();
    void loadsFile_data();
    void loadsFile();
    void directivesAfterTheEmptySlot();
    void plainNameIsNotThePreferencesFile();
    void savesFiveLinesAndReadsThemBack();
    void failedSaveKeepsOldFile();
    void laterTestNo_data();
    void laterTestNo();
    void saveKeepsALaterTestNo();
    void claimCountsInTheFileAtOnce();
    void claimGivesBackOnlyItsOwnNumber();
    void numberMovesOnWithoutTheLock();
};

// Twelve characters of "quillory.txt" plus the trailing carriage return give 13.
void PrefsTest::fileNameHasThirteenCharacters()
{
    QCOMPARE(prefsFileName().size(), 13);
    QCOMPARE(prefsFileName(), kPrefsName);
}

void PrefsTest::loadsFile_data()
{
    // A null array means no file is written at all; an empty but non-null array writes an empty
    // file, and the two give different results.
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("students");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("testNo");

    // Only a missing file brings in the defaults 150, 150, 25, 1, "True" and 1.
    QTest::newRow("no file: defaults") << QByteArray() << 150 << 150 << 25 << 1 << "True" << 1;
    // An existing empty file applies nothing, so every value stays as resetGlobals left it.
    QTest::newRow("empty file") << QByteArray("") << 0 << 0 << 0 << 0 << "" << 0;
    // An empty first line ends the directives, so "#NoCards 7" after it is never read.
    QTest::newRow("empty first line")
        << QByteArray("\n#NoCards 7\n") << 0 << 0 << 0 << 0 << "" << 0;
    QTest::newRow("a saved file")
        << QByteArray("#Window1Position 200,310\n#NoStudents 30\n#NoCards 12\n#Mode False\n"
                      "#TestNo 8\n")
        << 200 << 310 << 30 << 12 << "False" << 8;
    // Keys match whatever their case, lines starting with a quote are skipped, and unknown keys
    // such as "#Colour" change nothing.
    QTest::newRow("comments, unknown keys, capitals")
        << QByteArray("'a comment\n#NOCARDS 7\n#Colour blue\n'another\n#testno 3\n") << 0 << 0 << 0
        << 7 << "" << 3;
    QTest::newRow("repeated key: last wins")
        << QByteArray("#NoStudents 12\n#NoStudents 40\n") << 0 << 0 << 40 << 0 << "" << 0;
    // Only the first space after the key separates key from value, so the second space stays in
    // Mode.
    QTest::newRow("leading space kept in Mode")
        << QByteArray("#Mode  True\n") << 0 << 0 << 0 << 0 << " True" << 0;
    // With no comma, the single number sets only the top; the left stays 0.
    QTest::newRow("position without comma")
        << QByteArray("#Window1Position 200\n") << 200 << 0 << 0 << 0 << "" << 0;
    QTest::newRow("empty line ends directives")
        << QByteArray("#NoStudents 12\n#NoCards 3\n\n#TestNo 9\n") << 0 << 0 << 12 << 3 << "" << 0;
    QTest::newRow("line without space skipped")
        << QByteArray("#TestNo\n#NoCards 2\n") << 0 << 0 << 0 << 2 << "" << 0;
    // "abc" counts as below range and becomes kMinCount, "2.9" keeps its whole part 2, TestNo -4
    // is kept because TestNo has no limits, and "x,7y" gives top 0 and left 7 from the leading
    // digits.
    QTest::newRow("malformed and fractional numbers")
        << QByteArray("#NoStudents abc\n#NoCards 2.9\n#TestNo -4\n#Window1Position x,7y\n") << 0
        << 7 << quillory::kMinCount << 2 << "" << -4;
    // Counts edited by hand or damaged stay within what a print run may use.
    QTest::newRow("counts far too large")
        << QByteArray("#NoStudents 99999999999\n#NoCards " +
                      QByteArray::number(quillory::kMaxCount + 1) + "\n")
        << 0 << 0 << quillory::kMaxCount << quillory::kMaxCount << "" << 0;
    // NoStudents and NoCards below one are raised to kMinCount, unlike TestNo in the row above.
    QTest::newRow("counts below one") << QByteArray("#NoStudents 0\n#NoCards -7\n") << 0 << 0
                                      << quillory::kMinCount << quillory::kMinCount << "" << 0;
    QTest::newRow("counts at the limits kept")
        << QByteArray("#NoStudents " + QByteArray::number(quillory::kMaxCount) + "\n#NoCards " +
                      QByteArray::number(quillory::kMinCount) + "\n")
        << 0 << 0 << quillory::kMaxCount << quillory::kMinCount << "" << 0;
    // The byte order mark is dropped and each "\r" is removed, so Mode reads "True" rather than
    // "True\r".
    QTest::newRow("CRLF line ends, BOM") << QByteArray("\xEF\xBB\xBF#Mode True\r\n#NoCards 5\r\n")
                                         << 0 << 0 << 0 << 5 << "True" << 0;
}

void PrefsTest::loadsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, students);
    QFETCH(int, cards);
    QFETCH(QString, mode);
    QFETCH(int, testNo);
    TempLibrary lib;
    Module1::CheckFolder();
    // Rows with a null array want no preferences file at all, which is the only case that gives
    // the defaults.
    if (!file.isNull())
        lib.write(kPrefsName, file);
    loadPrefs();
    QCOMPARE(Window1Top, top);
    QCOMPARE(Window1Left, left);
    QCOMPARE(NoStudents, students);
    QCOMPARE(NoCards, cards);
    QCOMPARE(Mode, mode);
    QCOMPARE(TestNo, testNo);
}

void PrefsTest::directivesAfterTheEmptySlot()
{
    // The list always begins with a default-constructed entry, and extractDirectives appends to it
    // rather than replacing it.
    QVERIFY(!gDirectives.isEmpty());
    QCOMPARE(gDirectives.first(), directiveClass{});
    TempLibrary lib;
    lib.make();
    lib.write(kPrefsName, "#NoCards 4\n'note\n#Mode x y\n");
    const qsizetype before = gDirectives.size();
    QVERIFY(extractDirectives(prefsFilePath()));
    // Taking entries from "before" on keeps only what this call added; keys come back in lower
    // case, the value is everything after the first space ("x y"), and the comment line adds
    // nothing.
    QCOMPARE(gDirectives.mid(before),
             (QList<directiveClass>{{QStringLiteral("nocards"), QStringLiteral("4")},
                                    {QStringLiteral("mode"), QStringLiteral("x y")}}));
    // parseDirectives on the same lines, given directly, yields the same entries as reading them
    // from the file.
    QCOMPARE(parseDirectives({QStringLiteral("#NoCards 4"), QStringLiteral("'note"),
                              QStringLiteral("#Mode x y")}),
             gDirectives.mid(before));
    // An empty path and a path to a missing file both report failure.
    QVERIFY(!extractDirectives(QString()));
    QVERIFY(!extractDirectives(lib.path(QStringLiteral("missing"))));
}

void PrefsTest::plainNameIsNotThePreferencesFile()
{
    TempLibrary lib;
    Module1::CheckFolder();
    lib.write(QStringLiteral("quillory.txt"), "#NoCards 9\n");
    loadPrefs();
    // A file named without the carriage return counts as no file, so NoCards takes the default 1.
    QCOMPARE(NoCards, 1);
}

void PrefsTest::savesFiveLinesAndReadsThemBack()
{
    TempLibrary lib;
    Module1::CheckFolder();
    lib.write(kPrefsName, "'old comment\n#Colour blue\n#NoCards 3\n");
    Mode = QStringLiteral("False");
    TestNo = 12;
    // The first two arguments are top and left, as the reload below shows, and the counts are
    // passed as text; Mode and TestNo come from the globals.
    QVERIFY(savePrefs(-20, 340, QStringLiteral("30"), QStringLiteral("7")));
    // The save rewrites the whole file as exactly five lines in a fixed order, so the old comment
    // and the unknown key are gone.
    QCOMPARE(lib.read(kPrefsName), QByteArray("#Window1Position -20,340\n#NoStudents 30\n"
                                              "#NoCards 7\n#Mode False\n#TestNo 12\n"));
    // Clearing the globals before loading proves the values come back from the file and not from
    // memory.
    resetGlobals();
    loadPrefs();
    QCOMPARE(Window1Top, -20);
    QCOMPARE(Window1Left, 340);
    QCOMPARE(NoStudents, 30);
    QCOMPARE(NoCards, 7);
    QCOMPARE(Mode, QStringLiteral("False"));
    QCOMPARE(TestNo, 12);
    // Values are written as they are, never read as placeholders.
    Mode = QStringLiteral("%1");
    // "%1" and "%2" are written as the literal text and not filled in, so the file holds "#Mode
    // %1".
    QVERIFY(savePrefs(1, 2, QStringLiteral("%2"), QStringLiteral("3")));
    QVERIFY(lib.read(kPrefsName).contains("#Mode %1\n#TestNo 12\n"));
}

void PrefsTest::failedSaveKeepsOldFile()
{
    TempLibrary lib;
    Module1::CheckFolder();
    const QByteArray old = "#Mode True\n";
    lib.write(kPrefsName, old);
    const QByteArray before = snapshotFolder(lib.folder());
    Mode = QStringLiteral("True");
    {
        // savePrefs must fail while this object lives, and the scope ends it before the folder is
        // compared.
        FileSizeLimit full(20);
        QVERIFY(!savePrefs(150, 150, QStringLiteral("25"), QStringLiteral("1")));
    }
    // The folder snapshot must match exactly: the old content is intact and no partial or extra
    // file is left behind.
    QCOMPARE(snapshotFolder(lib.folder()), before);
}

void PrefsTest::laterTestNo_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // "later" is the number reached by counting on from the other one with wrap-around, not the
    // larger value.
    QTest::addColumn<int>("later");
    constexpr int kMax = std::numeric_limits<qint32>::max();
    constexpr int kMin = std::numeric_limits<qint32>::min();
    QTest::newRow("larger first") << 9 << 4 << 9;
    QTest::newRow("larger second") << 4 << 9 << 9;
    QTest::newRow("equal") << -4 << -4 << -4;
    // Counting one past the largest 32-bit value gives the smallest, so kMin is later than kMax.
    QTest::newRow("counted past the end wraps") << kMax << kMin << kMin;
    // From kMax - 1, counting on four steps (kMax, kMin, kMin + 1, kMin + 2) reaches kMin + 2,
    // while the other way round is almost the full range, so kMin + 2 is later.
    QTest::newRow("wrapped, other order") << kMin + 2 << kMax - 1 << kMin + 2;
}

void PrefsTest::laterTestNo()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, later);
    QCOMPARE(prefModule::laterTestNo(a, b), later);
}

// A command line beside the desktop program counted on: the close step keeps its number.
void PrefsTest::saveKeepsALaterTestNo()
{
    TempLibrary lib;
    Module1::CheckFolder();
    lib.write(kPrefsName, "#TestNo 3\n");
    // The loaded number is 3, but the file is then changed under it to 9.
    loadPrefs();
    lib.write(kPrefsName, "#Mode True\n#TestNo 9\n");
    QVERIFY(savePrefs(150, 150, QStringLiteral("25"), QStringLiteral("1")));
    // The save writes the file's 9, not the 3 in memory, and takes 9 into TestNo as well.
    QVERIFY(lib.read(kPrefsName).endsWith("#TestNo 9\n"));
    QCOMPARE(TestNo, 9);
    // A number of its own that is later is written.
    TestNo = 12;
    QVERIFY(savePrefs(150, 150, QStringLiteral("25"), QStringLiteral("1")));
    QVERIFY(lib.read(kPrefsName).endsWith("#TestNo 12\n"));
}

void PrefsTest::claimCountsInTheFileAtOnce()
{
    TempLibrary lib;
    Module1::CheckFolder();
    lib.write(kPrefsName, "#TestNo 41\n#Mode False\n");
    loadPrefs();
    // The claim adds one and writes the whole file at once; position and counts are still zero
    // from the reset, hence "0,0" and the zero counts in the file.
    QVERIFY(advanceTestNo());
    QCOMPARE(TestNo, 42);
    QCOMPARE(lib.read(kPrefsName), QByteArray("#Window1Position 0,0\n#NoStudents 0\n#NoCards 0\n"
                                              "#Mode False\n#TestNo 42\n"));
    // Another copy counted on meanwhile: this one counts on from there.
    lib.write(kPrefsName, "#TestNo 50\n");
    // The file's 50 is later than the 42 in memory, so counting continues from 50 to 51.
    QVERIFY(advanceTestNo());
    QCOMPARE(TestNo, 51);
    QVERIFY(lib.read(kPrefsName).endsWith("#TestNo 51\n"));
    // A file with an older number does not take this copy back.
    lib.write(kPrefsName, "#TestNo 7\n");
    // The file's 7 is earlier than the 51 in memory, so counting continues from 51 to 52.
    QVERIFY(advanceTestNo());
    QCOMPARE(TestNo, 52);
    // Hidden files are listed too, so no lock or temporary file is left in the folder after the
    // claims.
    QCOMPARE(QDir(lib.folder()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{kPrefsName, QStringLiteral("testindex.txt")}));
}

void PrefsTest::claimGivesBackOnlyItsOwnNumber()
{
    TempLibrary lib;
    Module1::CheckFolder();
    const QByteArray old = "'kept byte for byte\n#TestNo 41\n";
    lib.write(kPrefsName, old);
    loadPrefs();
    {
        // A claim destroyed without keep() gives its number back: the file returns byte for byte
        // and TestNo returns to 41.
        TestNoClaim failedRun;
        QVERIFY(failedRun.claim());
        QCOMPARE(TestNo, 42);
    }
    QCOMPARE(lib.read(kPrefsName), old);
    QCOMPARE(TestNo, 41);

    // Once a later run has counted on, the number stays used: it is never handed out twice.
    {
        TestNoClaim failedRun;
        QVERIFY(failedRun.claim());
        // The later claim takes 43 and keeps it; when the earlier claim is destroyed after it, 42
        // is no longer handed back because a later number is already in use.
        TestNoClaim laterRun;
        QVERIFY(laterRun.claim());
        laterRun.keep();
        QCOMPARE(TestNo, 43);
    }
    QVERIFY(lib.read(kPrefsName).endsWith("#TestNo 43\n"));

    // Given back where there was no file: none again.
    QFile::remove(lib.path(kPrefsName));
    {
        // The claim creates the file, and giving back the number removes it again, since there was
        // no file before.
        TestNoClaim failedRun;
        QVERIFY(failedRun.claim());
        QVERIFY(QFile::exists(lib.path(kPrefsName)));
    }
    QVERIFY(!QFile::exists(lib.path(kPrefsName)));
}

// Another copy keeps the preferences locked: the claim fails, and says why, but the number
// moves on all the same, so that the next print does not repeat it.
void PrefsTest::numberMovesOnWithoutTheLock()
{
    TempLibrary lib;
    Module1::CheckFolder();
    lib.write(kPrefsName, "#TestNo 41\n");
    loadPrefs();
    // The lock wait is shortened to 100 so the failing claim returns quickly; the old value is
    // returned here and set back at the end.
    const int wait = quillory::setLockWaitForTesting(100);
    PrefsLock held;
    QVERIFY(held.lock());
    QString error;
    {
        TestNoClaim run;
        // The lock is held by another object, so the claim fails and gives a reason, yet TestNo
        // still moves on to 42 and stays there after the claim ends.
        QVERIFY(!run.claim(&error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(TestNo, 42);
    }
    QCOMPARE(TestNo, 42);
    // advanceTestNo also fails under the held lock but still moves TestNo on, to 43.
    QVERIFY(!advanceTestNo());
    QCOMPARE(TestNo, 43);
    quillory::setLockWaitForTesting(wait);
}

// Runs the tests without a graphical application object.
QTEST_GUILESS_MAIN(PrefsTest)
#include "tst_prefs.moc"
