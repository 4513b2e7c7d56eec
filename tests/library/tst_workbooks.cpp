// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Spreadsheets imported as tests: workbooks saved by real spreadsheet programs (made by
// workbooks/make-workbooks.sh), and files that must be refused, quickly and saying why.
#include "TempLibrary.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestImport.h"
#include "library/Workbook.h"
#include "library/WorkbookImport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <zip.h>

using namespace quillory;

namespace {

const QString kWorkbooks = QStringLiteral(QUILLORY_WORKBOOKS);

// Returns a path that contains '/', which is how badFiles tells a checked-in workbook from a file
// name that belongs in m_dir.
QString workbook(const QString &name)
{
    return kWorkbooks + u'/' + name;
}

// The 25 pairs every writer saved from the same 30 rows.
QStringList numberedPairs()
{
    // Each line is "question<TAB>answer", the same shape storedPairs returns. The é must come
    // through the import unchanged.
    QStringList pairs;
    for (int i = 1; i <= 25; ++i)
        pairs << QStringLiteral("Question %1 é\tAnswer %1").arg(i);
    return pairs;
}

// Reads back the pairs the import stored for the test called name. Each pair is joined with a tab
// so it can be compared with numberedPairs and the other expected lists.
QStringList storedPairs(const QString &name)
{
    QStringList out;
    for (const QAPair &p : readTestPairs(testFilePath(libraryFolder(), name)))
        out << p.question + u'\t' + p.answer;
    return out;
}

using Parts = QList<std::pair<QString, QByteArray>>;

// A zip package of the given parts, made with libzip as any zip tool would; each part's
// content is packed (deflated), and encrypted with AES when a password is given.
void writeZip(const QString &path, const Parts &parts, const char *password = nullptr)
{
    // libzip puts its error number in code when zip_open fails. ZIP_TRUNCATE makes a second call
    // with the same path replace the archive instead of adding to it.
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(zip);
    for (const auto &[name, bytes] : parts) {
        // The last argument 0 means libzip does not take over or free the buffer. It reads the
        // bytes later, at zip_close, so each QByteArray in parts must stay alive until then, as it
        // does here.
        zip_source_t *source = zip_source_buffer(zip, bytes.constData(), bytes.size(), 0);
        // The part name is passed as UTF-8 and flagged as such, so names like
        // "[Content_Types].xml" go into the archive exactly as given.
        const zip_int64_t index =
            zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        QVERIFY(index >= 0);
        // Encryption is set on each entry separately, right after it is added, so every part of
        // the package needs the password.
        if (password)
            QCOMPARE(zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_AES_256, password),
                     0);
    }
    // The archive is only written to disk here. A nonzero result means no usable file was made.
    QCOMPARE(zip_close(zip), 0);
}

// The least an .xlsx holds: one sheet, and shared strings when given.
Parts xlsxParts(const QByteArray &sheetData, const QByteArray &sharedStrings = QByteArray())
{
    // The default and r: namespaces go on the workbook and worksheet root elements, so r:id on the
    // sheet resolves against the workbook's relationships.
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Root rels lead to xl/workbook.xml. Its one sheet "Big" points through rId1 to
    // worksheets/sheet1.xml. rId2 always names sharedStrings.xml, even when that part is not
    // added.
    Parts parts{
        {QStringLiteral("[Content_Types].xml"),
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("_rels/.rels"),
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
             "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         "<workbook " + ns +
             "><sheets><sheet name=\"Big\" sheetId=\"1\" r:id=\"rId1\"/>"
             "</sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel +
             "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
             rel + "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         "<worksheet " + ns + "><sheetData>" + sheetData + "</sheetData></worksheet>"}};
    // Only added when strings are given. Sheets built from inline strings or numbers therefore
    // have a relationship to a shared strings part that is not in the package.
    if (!sharedStrings.isEmpty())
        parts.append({QStringLiteral("xl/sharedStrings.xml"), sharedStrings});
    return parts;
}

// n rows of two shared strings each, and the strings.
std::pair<QByteArray, QByteArray> sharedStringRows(int n)
{
    QByteArray rows;
    QByteArray strings =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (int i = 1; i <= n; ++i) {
        // Row i refers to shared strings 2i-2 and 2i-1. For example, row 3 uses indices 4 and 5,
        // which are "Question 3" and "Answer 3" because each row appends its two strings in that
        // order.
        const QByteArray r = QByteArray::number(i);
        rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" +
                QByteArray::number(2 * i - 2) + "</v></c><c r=\"B" + r + "\" t=\"s\"><v>" +
                QByteArray::number(2 * i - 1) + "</v></c></row>";
        strings += "<si><t>Question " + r + "</t></si><si><t>Answer " + r + "</t></si>";
    }
    return {rows, strings + "</sst>"};
}

// Each entity repeats the one before it ten times. a is 20 characters, so e expands to 200,000.
// The first shared string expands to 2,000,000 characters, which the import is expected to refuse
// for its document type declaration before doing any of that work.
const QByteArray kBillionLaughs =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">"
    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
    "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
    "]>\n<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<si><t>&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;</t></si><si><t>&e;</t></si></sst>";

} // namespace

// The generated files for every test share m_dir. Each test function makes its own TempLibrary, so
// library contents never carry over from one test to the next.
class TestWorkbooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt runs this before any _data function, and badFiles_data writes into m_dir, so the
    // directory must exist by then.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // One row per writer and kind: the tests each file makes, their pairs, and what the
    // import says it left out.
    void imports_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QStringList>>("pairs");
        QTest::addColumn<QStringList>("notes");

        // %1 takes the test's name. Each writer saved 30 rows, and only the first 25 are kept.
        const QStringList rowsCut{QStringLiteral("\"%1\": the rows past the 25th were left out.")};
        // Test names are the file's base name cut to 15 characters. "pairs-openpyxl" has 14 and
        // stays whole, while "pairs-libreoffice" becomes "pairs-libreoffi".
        QTest::newRow("xlsx from openpyxl")
            << "pairs-openpyxl.xlsx" << QStringList{"pairs-openpyxl"}
            << QList<QStringList>{numberedPairs()}
            << QStringList{rowsCut.first().arg(u"pairs-openpyxl")};
        QTest::newRow("xlsx from LibreOffice")
            << "pairs-libreoffice.xlsx" << QStringList{"pairs-libreoffi"}
            << QList<QStringList>{numberedPairs()}
            << QStringList{rowsCut.first().arg(u"pairs-libreoffi")};
        QTest::newRow("ods from LibreOffice")
            << "pairs-libreoffice.ods" << QStringList{"pairs-libreoffi"}
            << QList<QStringList>{numberedPairs()}
            << QStringList{rowsCut.first().arg(u"pairs-libreoffi")};
        // The heading row is dropped, leaving two pairs. Fewer than 25 pairs gives the flag "No"
        // in imports.
        QTest::newRow("heading row") << "heading-openpyxl.xlsx" << QStringList{"heading-openpyx"}
                                     << QList<QStringList>{{"Volcano\tA mountain that erupts",
                                                            "Delta\tWhere a river fans out"}}
                                     << QStringList();
        // One list per sheet, in sheet order. A sheet name longer than 15 characters is cut like a
        // file name, as "Mountains of th" shows.
        const QList<QStringList> sheets{
            {"Longest river?\tNile", "River through Paris?\tSeine", "River of Rome?\tTiber"},
            {"Highest mountain?\tEverest", "Highest in Africa?\tKilimanjaro"}};
        const QStringList sheetNotes{"The sheet \"Notes\" holds no pairs and was skipped."};
        QTest::newRow("several sheets, xlsx")
            << "sheets-openpyxl.xlsx" << QStringList{"Rivers", "Mountains of th"} << sheets
            << sheetNotes;
        QTest::newRow("several sheets, ods")
            << "sheets-libreoffice.ods" << QStringList{"Rivers", "Mountains of th"} << sheets
            << sheetNotes;
        // Each kind of cell is expected as plain text. Dates come out as ISO dates, times as
        // hours:minutes, booleans as TRUE, formulas as their saved value, and the two-line cell as
        // one line with a space. Doubled spaces inside a cell are kept.
        const QStringList cells{"Rich text\tbold and plain",
                                "Two lines\tfirst second",
                                "Decimal\t3.25",
                                "Whole\t1969",
                                "Date\t1969-07-20",
                                "Time\t08:30",
                                "Boolean\tTRUE",
                                "Formula\t42",
                                "Sum\t0.3",
                                "Joined\tMont Blanc",
                                "Percent\t0.5",
                                "Spaces\ta  b"};
        QTest::newRow("each kind of cell, ods")
            << "cells-libreoffice.ods" << QStringList{"cells-libreoffi"}
            << QList<QStringList>{cells} << QStringList();
        QTest::newRow("each kind of cell, xlsx from LibreOffice")
            << "cells-libreoffice.xlsx" << QStringList{"cells-libreoffi"}
            << QList<QStringList>{cells} << QStringList();
        // openpyxl writes inline strings, and no value for a formula it cannot work out.
        QTest::newRow("each kind of cell, xlsx from openpyxl")
            << "cells-openpyxl.xlsx" << QStringList{"cells-openpyxl"}
            << QList<QStringList>{{"Boolean\tTRUE", "Date\t1969-07-20", "Time\t08:30", "Sum\t0.3",
                                   "Two lines\tfirst second", "Formula\t"}}
            << QStringList();
    }
    // The index is expected to hold at least one line. A missing index would make value() throw.
    void imports()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, names);
        QFETCH(QList<QStringList>, pairs);
        QFETCH(QStringList, notes);
        TempLibrary lib;
        // A fresh start writes the index "Yes,Inventions", so it begins with one entry. Imported
        // tests are appended after it, which is why the loop reads position i + 1 and the size is
        // names plus one.
        Module1::CheckFolder();
        TestIndex index = readIndex(libraryFolder()).value();
        ImportDetails details;
        QString error;
        QVERIFY2(importTestFile(workbook(file), index, &details, &error), qPrintable(error));
        QCOMPARE(details.names, names);
        QCOMPARE(details.sheetNotes, notes);
        QVERIFY(!details.someRefused);
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(storedPairs(names.at(i)), pairs.at(i));
            QCOMPARE(index.at(i + 1).name, names.at(i));
            // The flag is "Yes" exactly when the test holds the full 25 pairs. For example,
            // heading-openpyxl has two pairs and gets "No".
            QCOMPARE(index.at(i + 1).flag, pairs.at(i).size() == 25 ? "Yes" : "No");
        }
        QCOMPARE(index.size(), names.size() + 1);
    }

    // A sheet whose name another test has is refused and said so; the others are made.
    void sheetWithATakenNameIsRefusedAlone()
    {
        TempLibrary lib;
        // The index already lists RIVERS, and its file exists. The sheet "Rivers" then clashes
        // with it, so names are compared without regard to case.
        lib.make("Yes,Inventions\nNo,RIVERS\n");
        lib.write(QStringLiteral("RIVERS.txt"), "a\tb\n");
        TestIndex index = readIndex(libraryFolder()).value();
        ImportDetails details;
        QVERIFY(
            importTestFile(workbook(QStringLiteral("sheets-libreoffice.ods")), index, &details));
        QCOMPARE(details.names, QStringList{"Mountains of th"});
        QVERIFY(details.someRefused);
        QVERIFY(details.sheetNotes.contains("The sheet \"Rivers\" was not imported: " +
                                            kImportNameUsed));
        // The existing test's file must keep its bytes: a refused sheet overwrites nothing.
        QCOMPARE(lib.read(QStringLiteral("RIVERS.txt")), "a\tb\n");
        // Only the first line of the report is checked. It lists just the tests that were made.
        QCOMPARE(workbookImportReport(QStringLiteral("sheets.ods"), details).section(u'\n', 0, 0),
                 "Imported from \"sheets.ods\": \"Mountains of th\".");
    }

    void headingRows_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("heading");
        // A heading row needs both cells to be heading words of the same pair, in any case and
        // with surrounding spaces ignored. Mixed pairs such as Question/Definition, a single cell,
        // or an ordinary pair are not headings.
        QTest::newRow("Question/Answer") << "Question"
                                         << "Answer" << true;
        QTest::newRow("any case, spaces") << " term "
                                          << "DEFINITION" << true;
        QTest::newRow("Front/Back") << "Front"
                                    << "back" << true;
        QTest::newRow("crossed") << "Question"
                                 << "Definition" << false;
        QTest::newRow("one column") << "Question"
                                    << "" << false;
        QTest::newRow("a pair") << "Front of a ship?"
                                << "Bow" << false;
    }
    void headingRows()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, heading);
        QCOMPARE(isHeadingRow({a, b}), heading);
    }

    // Files that are refused, each with its reason, long before it could cost anything.
    void badFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");

        const QString tooLarge = QStringLiteral("too large");
        // 40 MB of one letter packs into a few tens of kilobytes.
        QByteArray bomb = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>";
        // 40 MiB of one repeated letter deflates to a small part. The import must judge it by
        // unpacked size, not by file size.
        bomb += QByteArray(40 * 1024 * 1024, 'a') + "</t></is></c></row>";
        writeZip(path("bomb.xlsx"), xlsxParts(bomb));
        QTest::newRow("zip bomb") << "bomb.xlsx" << tooLarge;

        Parts many = xlsxParts("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
        // These 3,000 one-byte parts are tiny in total, so the refusal has to come from the number
        // of parts rather than their size.
        for (int i = 0; i < 3000; ++i)
            many.append({QStringLiteral("xl/media/p%1.bin").arg(i), QByteArray("x")});
        writeZip(path("many.xlsx"), many);
        QTest::newRow("thousands of parts") << "many.xlsx" << tooLarge;

        const QString protectedReason = QStringLiteral("protected with a password");
        QTest::newRow("ods with a password, from LibreOffice")
            << workbook(QStringLiteral("protected.ods")) << protectedReason;
        writeZip(path("aes.xlsx"), xlsxParts("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"),
                 "secret");
        QTest::newRow("xlsx packed with a password") << "aes.xlsx" << protectedReason;
        // What Excel saves with a password: a compound file holding the encrypted package.
        QByteArray compound(1024, '\0');
        // These eight bytes are the compound file signature. The rest of the 1 KiB stays zero.
        compound.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
        // "EncryptedPackage" in UTF-16LE is 16 characters of two bytes each, hence the length 32.
        // Without that length the literal would stop at its first zero byte.
        const QByteArray stream("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
        compound.replace(640, stream.size(), stream);
        write("excel-password.xlsx", compound);
        QTest::newRow("xlsx encrypted with a password") << "excel-password.xlsx" << protectedReason;
        // The same compound file, with the stream name overwritten, no longer looks password
        // protected and must be called an older .xls instead.
        compound.replace(640, stream.size(), QByteArray(stream.size(), 'W'));
        write("old.xlsx", compound);
        QTest::newRow("older Excel file") << "old.xlsx"
                                          << "older Excel workbook (.xls)";

        QFile whole(workbook(QStringLiteral("pairs-libreoffice.xlsx")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // The first half of a real workbook. Its zip central directory at the end is lost, so it
        // must read as damaged.
        write("truncated.xlsx", whole.read(whole.size() / 2));
        QTest::newRow("truncated") << "truncated.xlsx"
                                   << "damaged or cut short";
        write("empty.ods", QByteArray());
        QTest::newRow("empty") << "empty.ods"
                               << "it is empty";
        write("text.xlsx", "Capital of France?\tParis\n");
        QTest::newRow("text file named .xlsx") << "text.xlsx"
                                               << "not a spreadsheet workbook";
        // This is a valid zip whose mimetype marks an OpenDocument text. It must be refused as not
        // a spreadsheet, not as damaged.
        writeZip(path("document.ods"),
                 {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                  {QStringLiteral("content.xml"), "<document/>"}});
        QTest::newRow("text document named .ods") << "document.ods"
                                                  << "not a spreadsheet";

        const QString dtd = QStringLiteral("document type declaration");
        writeZip(path("laughs.xlsx"),
                 xlsxParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\">"
                           "<v>1</v></c></row>",
                           kBillionLaughs));
        QTest::newRow("entity expansion, xlsx") << "laughs.xlsx" << dtd;
        writeZip(path("laughs.ods"),
                 {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                  {QStringLiteral("content.xml"), kBillionLaughs}});
        QTest::newRow("entity expansion, ods") << "laughs.ods" << dtd;
        // A sheet with no rows at all. The package itself is sound, so only the lack of pairs
        // refuses it.
        writeZip(path("no-pairs.xlsx"), xlsxParts(QByteArray()));
        QTest::newRow("no pairs") << "no-pairs.xlsx"
                                  << "holds no question and answer pairs";
    }
    void badFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // Names with a '/' come from workbook() and are used as they are. Other names were written
        // into m_dir by badFiles_data.
        const QString filePath = file.contains(u'/') ? file : path(file);
        TempLibrary lib;
        Module1::CheckFolder();
        // The library as it was before the import. Comparing it afterwards shows that a refused
        // file leaves no test, index line or stray file behind.
        const QByteArray before = snapshotFolder(libraryFolder());
        TestIndex index = readIndex(libraryFolder()).value();
        ImportDetails details;
        QString error;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!importTestFile(filePath, index, &details, &error));
        // Each refusal must come within three seconds, so no bomb or entity expansion is unpacked
        // first.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // The error must name the file in quotes by its last path part, for example "bomb.xlsx".
        QVERIFY2(error.contains(u'"' + filePath.section(u'/', -1) + u'"'), qPrintable(error));
        QVERIFY(!details.vanished);
        QCOMPARE(snapshotFolder(libraryFolder()), before);
    }

    // A sheet of 100,000 rows costs its first rows: here what follows them is not even
    // XML, and the shared strings past the first rows' are never reached either.
    void longSheetIsReadOnlyAsFarAsTheTest_data()
    {
        QTest::addColumn<bool>("brokenTail");
        QTest::newRow("100,000 rows") << false;
        QTest::newRow("100,000 rows, then damage") << true;
    }
    void longSheetIsReadOnlyAsFarAsTheTest()
    {
        QFETCH(bool, brokenTail);
        auto [rows, strings] = sharedStringRows(100000);
        if (brokenTail) {
            // The rows are cut just before row 1000 and the shared strings inside the string for
            // "Question 1000". Everything from there on is broken XML. The import still succeeds
            // only if it stops after the rows it needs.
            rows.truncate(rows.indexOf("<row r=\"1000\""));
            rows += "<row <<< not XML";
            strings.truncate(strings.indexOf("Question 1000<"));
            strings += "<<< not XML";
        }
        writeZip(path("long.xlsx"), xlsxParts(rows, strings));
        TempLibrary lib;
        Module1::CheckFolder();
        TestIndex index = readIndex(libraryFolder()).value();
        ImportDetails details;
        QString error;
        QElapsedTimer timer;
        timer.start();
        QVERIFY2(importTestFile(path("long.xlsx"), index, &details, &error), qPrintable(error));
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        // The test name comes from the file name "long.xlsx".
        const QStringList pairs = storedPairs(QStringLiteral("long"));
        QCOMPARE(pairs.size(), 25);
        QCOMPARE(pairs.last(), "Question 25\tAnswer 25");
        QCOMPARE(details.sheetNotes,
                 QStringList{"\"long\": the rows past the 25th were left out."});
    }

    // A long text is cut as a text file's is, and the import counts what it cut.
    void longTextsAreCutAndCounted()
    {
        // 50 characters is over the 39-character limit, so both cells of row 1 are cut. That gives
        // the count of 2 in the note.
        const QByteArray longText(50, 'x');
        writeZip(path("Long texts.xlsx"),
                 xlsxParts("<row r=\"1\"><c t=\"inlineStr\"><is><t>" + longText +
                           "</t></is></c><c t=\"inlineStr\"><is><t>" + longText +
                           "</t></is></c></row><row r=\"2\"><c t=\"inlineStr\"><is><t>Short"
                           "</t></is></c><c><v>1E+21</v></c></row>"));
        TempLibrary lib;
        Module1::CheckFolder();
        TestIndex index = readIndex(libraryFolder()).value();
        ImportDetails details;
        QVERIFY(importTestFile(path("Long texts.xlsx"), index, &details));
        QCOMPARE(storedPairs(QStringLiteral("Long texts")),
                 (QStringList{QString(39, u'x') + u'\t' + QString(39, u'x'), "Short\t1e+21"}));
        QCOMPARE(details.sheetNotes,
                 QStringList{"\"Long texts\": texts longer than 39 characters, cut to 39: 2."});
    }

private:
    // Paths inside m_dir. The two overloads let both string literals and QStrings be passed.
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // This fails the test if the file cannot be opened or fully written.
    void write(const char *name, const QByteArray &bytes)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // Created with the test object and removed with it, together with every generated file.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestWorkbooks)
#include "tst_workbooks.moc"
