// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "ProgramRun.h"
#include "TempLibrary.h"
#include "library/DefaultTest.h"
#include "library/TestFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// `quillory export` and what `quillory import` says of a question bank, as a user runs them.
class TestExportCommand : public QObject
{
    Q_OBJECT

    ProgramRun quillory(const TempLibrary &lib, const QStringList &args)
    {
        // Each run gets this library's preferences root and the m_out folder; the relative
        // --output names in refusals, such as x.txt, are what refusals checks that folder for.
        return runProgram(QStringLiteral(QUILLORY_EXE), args, lib.prefsRoot(), m_out.path());
    }
    // Gives an absolute path inside m_out, so exportsAndImportsBack can hand the same file to
    // export and then to import from another library.
    QString out(const QString &name) const { return m_out.filePath(name); }
    QByteArray readOut(const QString &name) const
    {
        QFile f(out(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // One folder shared by every test function for the whole run; initTestCase stops all tests if
    // it could not be made.
    QTemporaryDir m_out;
    // A test in several scripts, with the signs a .csv file must quote.
    const QByteArray m_scripts = "Capital of \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1?\t"
                                 "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1\n"
                                 "\xD0\xA1\xD1\x82\xD0\xBE\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0?\t"
                                 "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\n"
                                 "\xD7\x91\xD7\x99\xD7\xA8\xD7\x94?\t\xE6\x9D\xB1\xE4\xBA\xAC "
                                 "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\n"
                                 "Commas, semicolons; \"quotes\"\t spaced \n";

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_out.isValid()); }

    // Written out, then imported into another library: the same test, byte for byte.
    void exportsAndImportsBack_data()
    {
        // The output's extension picks the format; the refusal rows show that nothing but .txt and
        // .csv is accepted.
        QTest::addColumn<QString>("output");
        QTest::newRow(".txt") << "World.txt";
        QTest::newRow(".csv") << "World.csv";
    }
    void exportsAndImportsBack()
    {
        QFETCH(QString, output);
        TempLibrary lib;
        // World is listed as No here, and the index that the other library ends with must keep it
        // that way.
        lib.make("Yes,Inventions\nNo,World\n");
        // World's file holds the tab-separated pairs of m_scripts. These are lines in several
        // scripts, plus commas, semicolons, quotes and leading and trailing spaces, which the .csv
        // form must carry unchanged.
        lib.write(QStringLiteral("World.txt"), m_scripts);
        // The name is given as WORLD and still finds the test World, so names are matched without
        // regard to case.
        const ProgramRun written = quillory(lib, {QStringLiteral("export"), QStringLiteral("WORLD"),
                                                  QStringLiteral("--output"), out(output)});
        QCOMPARE(written.status, 0);
        // A successful export writes only the file and says nothing on either stream.
        QVERIFY(written.out.isEmpty());
        QVERIFY(written.err.isEmpty());

        TempLibrary other;
        // The other library lists only Inventions, so the import must add World as a new entry
        // after it.
        other.make("Yes,Inventions\n");
        const ProgramRun read = quillory(other, {QStringLiteral("import"), out(output)});
        QCOMPARE(read.status, 0);
        QVERIFY2(read.err.isEmpty(), qPrintable(read.err));
        QCOMPARE(other.read(QStringLiteral("World.txt")), m_scripts);
        QCOMPARE(other.read(QStringLiteral("testindex.txt")),
                 QByteArray("Yes,Inventions\nNo,World\n"));
        // Removing the export leaves m_out as it was for the next data row and for later tests.
        QFile::remove(out(output));
    }

    void exportsToStandardOutput()
    {
        TempLibrary lib;
        // The library is never made, so inventions must export as the built-in default test; "-"
        // sends the file to standard output instead of writing one.
        const ProgramRun r = quillory(lib, {QStringLiteral("export"), QStringLiteral("inventions"),
                                            QStringLiteral("--output"), QStringLiteral("-")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.toUtf8(), quillory::formatTestFile(quillory::DefaultTest()));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        // Usage mistakes (no name, no --output, a wrong extension) give status 2. Failures at run
        // time (an unknown test, an unreadable file, an unwritable path) give 1.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString output = QStringLiteral("--output");
        QTest::newRow("no name") << QStringList{"export", output, "x.txt"} << 2
                                 << "quillory: export needs one NAME (see quillory export --help)";
        QTest::newRow("no output") << QStringList{"export", "Rivers"} << 2
                                   << "quillory: export needs --output FILE (see quillory export "
                                      "--help)";
        QTest::newRow("neither .txt nor .csv")
            << QStringList{"export", "Rivers", output, "rivers.pdf"} << 2
            << "quillory: \"rivers.pdf\" ends in neither .txt nor .csv: a test is exported as a "
               ".txt or a .csv file. (see quillory export --help)";
        QTest::newRow("no such test")
            << QStringList{"export", "Lakes", output, "lakes.txt"} << 1
            << "quillory: there is no test named \"Lakes\" in the test library";
        // Gone is in the index but no Gone.txt is written, so reading its file fails with the
        // system's own error text.
        QTest::newRow("its file gone") << QStringList{"export", "Gone", output, "gone.txt"} << 1
                                       << "quillory: The file of the test \"Gone\" could not be "
                                          "read: No such file or directory";
        // The message ends in '*', so refusals checks only the part before it; the text after the
        // path comes from the system.
        QTest::newRow("a folder that is not there")
            << QStringList{"export", "Rivers", output, "missing/rivers.txt"} << 1
            << "quillory: could not write missing/rivers.txt: *";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        TempLibrary lib;
        lib.make("Yes,Inventions\nNo,Rivers\nNo,Gone\n");
        lib.write(QStringLiteral("Rivers.txt"), "Q\tA\n");
        // Hidden entries are listed too. Comparing this list after the run shows that a refused
        // export leaves no file, whole, partial or hidden, in m_out.
        const QStringList before = QDir(m_out.path()).entryList(QDir::AllEntries | QDir::Hidden);
        const ProgramRun r = quillory(lib, args);
        QCOMPARE(r.status, status);
        // Trimming drops the newline that ends the program's message.
        const QString err = r.err.trimmed();
        // chopped(1) removes the '*' and leaves the prefix that the message must start with.
        if (message.endsWith(u'*'))
            QVERIFY2(err.startsWith(message.chopped(1)), qPrintable(err));
        else
            QCOMPARE(err, message);
        QCOMPARE(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }

    // The import names the test it made on standard output, and what it skipped or left
    // out on standard error.
    void importSaysWhatItLeftOut()
    {
        TempLibrary lib;
        const QString bank = QFINDTESTDATA("../library/banks/moodle.xml");
        // QFINDTESTDATA gives an empty string when the file is not found, which stops the test
        // here rather than at the import.
        QVERIFY(!bank.isEmpty());
        const ProgramRun r = quillory(lib, {QStringLiteral("import"), bank});
        QCOMPARE(r.status, 0);
        // The test is named after the file's base name, moodle, and the path is echoed exactly as
        // it was given.
        QCOMPARE(r.out, QStringLiteral("Imported \"moodle\" from %1\n").arg(bank));
        QCOMPARE(r.err,
                 QStringLiteral("quillory: %1: the test \"moodle\": Only the first 25 pairs were "
                                "taken: the rest of the file was left out.\n"
                                "quillory: %1: the test \"moodle\": 3 questions of kinds that "
                                "have no single answer (such as essay, matching or true/false) "
                                "were skipped.\n")
                     .arg(bank));
        // The imported test is added after Inventions and marked Yes.
        QCOMPARE(lib.read(QStringLiteral("testindex.txt")),
                 QByteArray("Yes,Inventions\nYes,moodle\n"));
    }
};

// The program runs in a child process, so this test process needs no GUI application.
QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
