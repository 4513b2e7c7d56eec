// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// `quillory print help`: the built-in guide as a PDF, with the pages of Print Help.
#include "PdfTools.h"
#include "ProgramRun.h"
#include "TempLibrary.h"

#include "RecordingSurface.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// Beyond checking the PDF itself, the test draws the same help pages in this process onto a
// recording surface, so the page count of the real program's output can be compared with Print
// Help's.
class TestPrintHelp : public QObject
{
    Q_OBJECT

    using Result = ProgramRun;

    // The real program, headless, with its own preferences folder.
    Result quillory(const QStringList &args)
    {
        // m_lib is shared by every test function; m_out is made fresh for each.
        return runProgram(QStringLiteral(QUILLORY_EXE), args, m_lib.prefsRoot(), m_out->path());
    }
    QStringList outputs() const
    {
        // Hidden files are listed too, so a leftover temporary file would show up as an output.
        return QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden);
    }

    TempLibrary m_lib;
    std::unique_ptr<QTemporaryDir> m_out;

private Q_SLOTS:
    // A new folder for each test function and data row is what lets outputs() expect exactly
    // guide.pdf, or nothing at all.
    void init() { m_out = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_out.reset(); }

    void writesTheGuide()
    {
        const Result r = quillory({"print", "help", "--output", "guide.pdf"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QString pdf = m_out->filePath(QStringLiteral("guide.pdf"));
        QVERIFY(pdftools::checks(pdf));

        // As many pages as Print Help draws.
        QTextDocument text;
        text.setPlainText(quillory::helpTextLines());
        quillory::Recording rec;
        {
            // The surface exists only inside this block, so the recording is counted after the
            // surface is gone.
            quillory::RecordingSurface surface(rec);
            quillory::drawHelpPages(surface, text, QStringLiteral("12:00, 1/1/26"));
        }
        const int pages = pdftools::pageCount(pdf);
        QCOMPARE(pages, rec.pageCount());
        // At least two pages, so that the footer check below compares more than one page.
        QVERIFY(pages >= 2);

        // The text comes back searchable, and every page ends with its own footer.
        const QString all = pdftools::layoutText(pdf).simplified();
        for (const char *phrase : {"Quillory lets you test a class", "\"Load Test File\"",
                                   "6. Press the button \"Save Test\"", "File > Print Help."})
            QVERIFY2(all.contains(QLatin1String(phrase)), phrase);
        QString footer;
        for (int page = 1; page <= pages; ++page) {
            QString last;
            // The last line of each page that is not blank, with form feeds removed, is taken to
            // be its footer.
            for (const QString &line : pdftools::layoutText(pdf, page).split(u'\n'))
                if (!line.trimmed().remove(u'\f').isEmpty())
                    last = line.trimmed();
            // The pattern matches "page", the page number, spaces, then the rest of the line; on
            // page 2, capture 1 is "2" and capture 2 is the footer text that follows.
            static const QRegularExpression re(QStringLiteral("^page (\\d+) +(\\S.*)$"));
            const auto m = re.match(last.trimmed());
            QVERIFY2(m.hasMatch(), qPrintable(last));
            QCOMPARE(m.captured(1).toInt(), page);
            // The first page's footer text sets what every later page must repeat.
            if (footer.isEmpty())
                footer = m.captured(2);
            QCOMPARE(m.captured(2), footer);
            // Because all is simplified, each "page N " may appear only once, in its own page's
            // footer.
            QCOMPARE(all.count(QStringLiteral("page %1 ").arg(page)), 1);
        }
        // The time and date of the run, and nothing else.
        QVERIFY2(footer.contains(QStringLiteral(", ")), qPrintable(footer));
        QCOMPARE(outputs(), QStringList{QStringLiteral("guide.pdf")});
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no output") << QStringList{"print", "help"} << 2;
        // An empty value for --output counts as no output: status 2.
        QTest::newRow("empty output") << QStringList{"print", "help", "--output="} << 2;
        // --count is refused by print help even when a valid output is given.
        QTest::newRow("foreign option")
            << QStringList{"print", "help", "--count", "2", "--output", "x.pdf"} << 2;
        QTest::newRow("unwritable folder")
            << QStringList{"print", "help", "--output", "no/such/folder/x.pdf"} << 1;
    }
    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        const Result r = quillory(args);
        QCOMPARE(r.status, status);
        // Every failure is a single line that starts with the program's name.
        QVERIFY2(r.err.startsWith(QStringLiteral("quillory: ")) && r.err.count(u'\n') == 1,
                 qPrintable(r.err));
        // No file, not even a partial one, is left behind on failure.
        QCOMPARE(outputs(), QStringList());
    }

    void listedInHelp()
    {
        // Both the top-level help and print help's own help must show the usage line, and neither
        // writes a file.
        for (const QStringList &args :
             {QStringList{"--help"}, QStringList{"print", "help", "--help"}}) {
            const Result r = quillory(args);
            QCOMPARE(r.status, 0);
            QVERIFY(r.out.contains(QStringLiteral("quillory print help --output FILE.pdf")));
        }
        QCOMPARE(outputs(), QStringList());
    }
};

// Unlike the other tests, this one gets a GUI application, because it lays out a QTextDocument and
// draws the help pages in process.
QTEST_MAIN(TestPrintHelp)
#include "tst_printhelp.moc"
