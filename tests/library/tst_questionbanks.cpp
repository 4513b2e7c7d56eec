// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "FixtureFile.h"
#include "library/BankImport.h"
#include "library/CsvText.h"
#include "library/GiftText.h"
#include "library/HtmlText.h"
#include "library/ImportNotes.h"
#include "library/PairText.h"
#include "library/TestExport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

// Registering ImportNotes as a metatype lets it serve as a QTest data column, so rows can carry
// the notes they expect. The tests check that readBankFile turns question banks exported as
// semicolon CSV, quiz XML, GIFT and flash-card text into at most 25 question/answer pairs.
// ImportNotes reports what was left out, cut, skipped or left unread. Data rows either name
// fixture files or supply bytes, which are written into the shared temporary folder m_dir. Other
// slots cover CSV separator choice, HTML reduction, GIFT parsing, test names from file names, note
// sentences, refused XML, early stops on huge banks and exports read back.
Q_DECLARE_METATYPE(quillory::ImportNotes)

namespace {

// Pairs written as "question<TAB>answer" strings, for tables that read at a glance.
QStringList shown(const QAPairs &pairs)
{
    QStringList out;
    // Order is kept, so comparing two shown() lists also catches pairs that were read in a
    // different order.
    for (const QAPair &p : pairs)
        out << p.question + u'\t' + p.answer;
    return out;
}

// Builds the expected notes with the parameters in field order. For example, notesOf(true, 3)
// means pairs were left out and three questions were skipped, with no texts cut and the whole file
// read.
ImportNotes notesOf(bool leftOut, int skipped = 0, int cut = 0, bool unread = false)
{
    ImportNotes n;
    n.pairsLeftOut = leftOut;
    n.skippedQuestions = skipped;
    n.cutTexts = cut;
    n.restUnread = unread;
    return n;
}

} // namespace

// Question banks as teachers have them, read into a test's pairs.
class TestQuestionBanks : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run, so rows that reuse a name, such as bad.xml in badXml, write
    // to the same path one after another.
    QTemporaryDir m_dir;
    // Returns the path reported by writeFixture, which callers pass straight to readBankFile.
    QString write(const QString &name, const QByteArray &bytes)
    {
        return writeFixture(m_dir.filePath(name), bytes);
    }

private Q_SLOTS:
    // Every slot that writes files depends on m_dir, so a folder that could not be made stops the
    // run here instead of showing up later as read failures.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The same 25 pairs, from the export of each program as it writes it: each file holds
    // more, and the kinds of question that have no single answer.
    void banks_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("copyAs"); // the name the file is imported under, if another
        QTest::addColumn<ImportNotes>("notes");

        // notesOf(true) means more than 25 pairs were found, and this export holds no question
        // kinds that need skipping.
        QTest::newRow("semicolon csv, Excel in Windows-1252")
            << "semicolons.csv" << QString() << notesOf(true);
        // The XML and GIFT fixtures each hold three questions that have no single answer, and
        // these are counted as skipped.
        QTest::newRow("Moodle XML") << "moodle.xml" << QString() << notesOf(true, 3);
        QTest::newRow("GIFT") << "quiz.gift" << QString() << notesOf(true, 3);
        // Moodle names its GIFT export .txt.
        QTest::newRow("GIFT as .txt") << "quiz.gift"
                                      << "quiz-gift.txt" << notesOf(true, 3);
        // Like the CSV row, the flash-card export expects only the left-out flag.
        QTest::newRow("Anki with headers") << "deck.txt" << QString() << notesOf(true);
    }
    void banks()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, copyAs);
        QFETCH(ImportNotes, notes);
        // QFINDTESTDATA gives an empty string when the fixture is not found, and that is checked
        // next so a missing fixture fails plainly instead of as a read error.
        QString path = QFINDTESTDATA(QStringLiteral("banks/") + fixture);
        QVERIFY(!path.isEmpty());
        // With copyAs set, the fixture's bytes are copied into m_dir under the new name. A .txt
        // name then gives no hint of GIFT, so the format has to be recognised from the content.
        if (!copyAs.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            path = write(copyAs, f.readAll());
        }
        // All five exports must match the same 25 pairs, read from a plain tab-separated file; the
        // size check guards against a short expected list.
        const QAPairs expected = readTestPairs(QFINDTESTDATA("banks/expected.txt"));
        QCOMPARE(expected.size(), 25);
        ImportNotes got;
        QString error;
        // An empty result means the read failed, and error holds the reason that QVERIFY2 prints.
        const auto pairs = readBankFile(path, &got, &error);
        QVERIFY2(pairs, qPrintable(error));
        QCOMPARE(shown(*pairs), shown(expected));
        // Comparing the whole notes object also checks that no text was cut and that the file was
        // read to its end.
        QCOMPARE(got, notes);
    }

    void testNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::newRow(".txt") << "Planets.txt"
                              << "Planets";
        QTest::newRow(".xml") << "moodle.xml"
                              << "moodle";
        QTest::newRow(".gift") << "Science.gift"
                               << "Science";
        // The extension is dropped whatever its case.
        QTest::newRow(".GIFT") << "a.GIFT"
                               << "a";
        // bankTestName keeps at most 15 characters. "Year 7 science bank" becomes its first 15
        // characters, "Year 7 science ", trailing space included.
        QTest::newRow(".gift, cut to 15") << "Year 7 science bank.gift"
                                          << "Year 7 science ";
    }
    void testNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QCOMPARE(bankTestName(fileName), name);
    }

    void csvSeparator_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("semicolons, commas in the text")
            << QStringList{"Paris, France?;yes", "Rome;Italy"} << QChar(u';');
        QTest::newRow("commas, semicolons in the text")
            << QStringList{"Paris; France?,yes", "Rome,Italy"} << QChar(u',');
        QTest::newRow("tabs") << QStringList{"a\tb, c", "d\te"} << QChar(u'\t');
        // Separators inside double quotes are ignored. Outside the quotes, only the comma appears,
        // once in each record.
        QTest::newRow("quoted separators do not count")
            << QStringList{"\"a;b\",c", "\"d;e;f\",g"} << QChar(u',');
        // Both characters appear in both records, but the comma appears once and then twice, while
        // the semicolon appears exactly once in each, so the semicolon is chosen.
        QTest::newRow("in as many records: the one as often in each")
            << QStringList{"a,b;c", "d,e,f;g"} << QChar(u';');
        // Each candidate appears once per record, and a tie goes to the comma.
        QTest::newRow("a tie: the comma") << QStringList{"a;b,c", "d;e,f"} << QChar(u',');
        // With no candidate anywhere in the text, the comma is used.
        QTest::newRow("one column") << QStringList{"abc"} << QChar(u',');
    }
    void csvSeparator()
    {
        QFETCH(QStringList, records);
        QFETCH(QChar, separator);
        QCOMPARE(quillory::csvSeparator(records), separator);
    }

    void htmlReduced_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("editor's paragraph")
            << "<p dir=\"ltr\">What is the capital of <strong>France</strong>?<br></p>"
            << "What is the capital of France?";
        // Block elements and <br> leave a space between words, while inline elements such as <sub>
        // join their text without one.
        QTest::newRow("blocks part words") << "<div>one</div><div>two</div>line<br/>break"
                                           << "one two line break";
        QTest::newRow("inline tags do not") << "H<sub>2</sub>O"
                                            << "H2O";
        // Named, decimal and hexadecimal character references are all decoded.
        QTest::newRow("references") << "Tom &amp; Jerry &#8211; &#x263A; &eacute;t&Eacute; &alpha;"
                                    << "Tom & Jerry – ☺ étÉ α";
        // &nbsp; counts as white space. Runs of white space fold to one space, and the ends are
        // trimmed.
        QTest::newRow("no-break spaces and runs of white space") << "  10&nbsp;km \n\t away "
                                                                 << "10 km away";
        // A < that starts no tag stays as text, and so does the >.
        QTest::newRow("less-than that opens no tag") << "a < b and c > d"
                                                     << "a < b and c > d";
        // References are decoded after tags are removed, so escaped markup ends up as literal
        // text.
        QTest::newRow("escaped markup is text") << "&lt;b&gt;bold&lt;/b&gt;"
                                                << "<b>bold</b>";
        // Each of these references is kept exactly as written, including an ampersand that has no
        // semicolon after it.
        QTest::newRow("unknown and broken references kept")
            << "&unknown; AT&T &#0; &#xD800; &#1114112;"
            << "&unknown; AT&T &#0; &#xD800; &#1114112;";
        // The content of script and style elements and of comments is dropped, even where it looks
        // like tags.
        QTest::newRow("scripts, styles and comments hold no text")
            << "x<script>alert('<b>')</script>y<style>p{}</style>z<!-- <p>note</p> -->!"
            << "xyz!";
        // A tag left open at the end of the input is dropped together with everything after its <.
        QTest::newRow("a tag cut off at the end") << "text<span class="
                                                  << "text";
    }
    void htmlReduced()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(plainTextOfHtml(html), text);
    }

    void giftQuestions_data()
    {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<int>("skipped");
        // A backslash escapes = : { } ~ # and itself. The doubled backslash before ? gives one
        // backslash, and the ? stays as it is.
        QTest::newRow("escapes") << R"(Is 1 \= 1\: \{true\} \~ \#1 \\?{=yes})"
                                 << QStringList{R"(Is 1 = 1: {true} ~ #1 \?	yes)"} << 0;
        // The ::title:: before the text is dropped, and of several right answers only the first is
        // taken.
        QTest::newRow("short answer: the first") << "::Capital::Capital of France?{=Paris =paris}"
                                                 << QStringList{"Capital of France?\tParis"} << 0;
        // Only answers at 100% count, so the 50% answer is passed over and the feedback after # is
        // removed.
        QTest::newRow("short answer: the first with full credit")
            << "Capital?{=%50%Pari =%100%Paris#Right! =%100%paris}"
            << QStringList{"Capital?\tParis"} << 0;
        // Answers may sit on separate lines, and both per-answer feedback and #### general
        // feedback are left out.
        QTest::newRow("answers over lines, feedback left out")
            << "Q?{\n\t=A#Right!\n\t=B\n####General}" << QStringList{"Q?\tA"} << 0;
        // ~ marks wrong answers, including one with a negative weight, so the single = answer
        // becomes the pair's answer.
        QTest::newRow("multiple choice: the correct one")
            << "Q?{~x =y ~%-50%z}" << QStringList{"Q?\ty"} << 0;
        // Braces inside the sentence become a blank of five underscores, and their content becomes
        // the answer.
        QTest::newRow("missing word")
            << "The {=Sun} is a star." << QStringList{"The _____ is a star.\tSun"} << 0;
        // Numeric answers keep the value and drop a :tolerance. C uses the =value:tolerance form
        // spread over several lines.
        QTest::newRow("numbers") << "A?{#42}\n\nB?{#3.14:0.01}\n\nC?{#\n\t= 7:0#\n}"
                                 << QStringList{"A?\t42", "B?\t3.14", "C?\t7"} << 0;
        // With [html], the question and answer are reduced to plain text, and GIFT escapes such as
        // \: are still undone.
        QTest::newRow("[html] reduced") << "[html]<p>A &amp; B\\: which?</p>{=<b>C</b>}"
                                        << QStringList{"A & B: which?\tC"} << 0;
        // When nothing follows the title, the title serves as the question.
        QTest::newRow("title when there is no text")
            << "::Capital of France::{=Paris}" << QStringList{"Capital of France\tParis"} << 0;
        // Lines starting with // or $CATEGORY are ignored. Blank lines, even with CRLF, separate
        // questions, while Q2's answer on the following line still belongs to Q2.
        QTest::newRow("comments, categories and blank lines")
            << "// a comment\n$CATEGORY: $course$/top\n\n\nQ1?{=A}\n// inside\n\n\r\n\nQ2?\n{=B}"
            << QStringList{"Q1?\tA", "Q2?\tB"} << 0;
        // Eight entries have no single answer: true/false twice, matching, essay, partial credit,
        // range, a bare description and two right answers. Only OK? yields a pair.
        QTest::newRow("kinds without one answer")
            << "T/F?{T}\n\nTF?{FALSE#no}\n\nMatch?{=a -> 1 =b -> 2}\n\nEssay?{}\n\n"
               "Several?{~%50%a ~%50%b ~%-100%c}\n\nRange?{#1..5}\n\nJust a description.\n\n"
               "Two right?{=a =b ~c}\n\nOK?{=yes}"
            << QStringList{"OK?\tyes"} << 8;
        // Builds 30 one-answer questions but expects only the first 25 as pairs.
        QStringList many;
        QString text;
        for (int i = 1; i <= 30; ++i) {
            text += QStringLiteral("Q%1?{=A%1}\n\n").arg(i);
            if (i <= 25)
                many << QStringLiteral("Q%1?\tA%1").arg(i);
        }
        QTest::newRow("30 questions, 25 taken") << text << many << 0;
    }
    void giftQuestions()
    {
        QFETCH(QString, gift);
        QFETCH(QStringList, pairs);
        QFETCH(int, skipped);
        ImportNotes notes;
        QCOMPARE(shown(giftPairs(gift, &notes)), pairs);
        QCOMPARE(notes.skippedQuestions, skipped);
        // pairsLeftOut is expected only when the text holds more than 25 opening braces, so only
        // the 30-question row should set it.
        QCOMPARE(notes.pairsLeftOut, gift.count(u'{') > 25);
    }

    // The format is told by the name and what the file begins with; a .txt is read as
    // before unless it plainly is an export of flash cards or GIFT.
    void formatByNameAndContent_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<ImportNotes>("notes");
        // Lines starting with # that form no flash-card header are read as plain tab pairs, with
        // the # kept.
        QTest::newRow(".txt beginning with #")
            << "fans.txt" << QByteArray("#1 fan?\tyes\n#separator is no header here\tno\n")
            << QStringList{"#1 fan?\tyes", "#separator is no header here\tno"} << notesOf(false);
        // Braces alone do not make a .txt count as GIFT.
        QTest::newRow(".txt with braces and tabs")
            << "sets.txt" << QByteArray("The set {=x}?\tyes\n") << QStringList{"The set {=x}?\tyes"}
            << notesOf(false);
        // A comment line followed by a GIFT question is enough for a .txt to be read as GIFT.
        QTest::newRow(".txt of GIFT") << "gift.txt" << QByteArray("// Moodle\nQ?{=A}\n")
                                      << QStringList{"Q?\tA"} << notesOf(false);
        // The header names the separator as Comma and marks columns 1, 2 and 5 as note type, deck
        // and id. Only columns 3 and 4 become the question and answer, and with html:false the <b>
        // tags stay.
        QTest::newRow("flash cards: columns that are no fields, named separator")
            << "cards.txt"
            << QByteArray("#separator:Comma\n#html:false\n#notetype column:1\n#deck column: 2\n"
                          "#guid column:5\nBasic,Science,<b>Q?</b>,\"A, B\",x1y2\n")
            << QStringList{"<b>Q?</b>\tA, B"} << notesOf(false);
        // With html:true, the quoted field spanning two lines is joined with a space and &amp; is
        // decoded. Here the separator is given as the ; character itself.
        QTest::newRow("flash cards: a field over two lines, separator as itself")
            << "lines.txt" << QByteArray("#html:true\n#separator:;\n\"two\nlines\";\"A&amp;B\"\n")
            << QStringList{"two lines\tA&B"} << notesOf(false);
        // A 45-character question and a 40-character answer both exceed 39, so each is cut to 39
        // and cutTexts becomes 2.
        QTest::newRow("flash cards: texts cut and counted")
            << "long.txt"
            << QByteArray("#separator:tab\n" + QByteArray(45, 'q') + "\t" + QByteArray(40, 'a') +
                          "\nshort\tok\n")
            << QStringList{QString(39, u'q') + u'\t' + QString(39, u'a'), "short\tok"}
            << notesOf(false, 0, 2);
        // Three MiB of spaces push R? beyond what is read. Q? is kept and restUnread is set, and
        // the read does not fail.
        QTest::newRow("GIFT cut short by its size is taken up to there")
            << "big.gift"
            << QByteArray("Q?{=A}\n\n" + QByteArray(3 * 1024 * 1024, ' ') + "\nR?{=B}\n")
            << QStringList{"Q?\tA"} << notesOf(false, 0, 0, true);
        // Deliberately left without </quiz>, so that the next row can append a second question to
        // it.
        const QByteArray oneQuestion =
            "<?xml version=\"1.0\"?>\n<quiz><question type=\"shortanswer\"><questiontext "
            "format=\"plain_text\"><text>Q?</text></questiontext><answer fraction=\"100\">"
            "<text>A</text></answer></question>";
        // A 9 MiB text inside the second question makes the file too large to read whole. The
        // first question is still taken and restUnread is set.
        QTest::newRow("Moodle XML too large to read whole keeps what came before")
            << "pictures.xml"
            << QByteArray(oneQuestion + "<question type=\"shortanswer\"><questiontext><text>" +
                          QByteArray(9 * 1024 * 1024, 'x') +
                          "</text></questiontext></question>"
                          "</quiz>")
            << QStringList{"Q?\tA"} << notesOf(false, 0, 0, true);
        // <single>false</single> marks several right answers, so M? is skipped and counted. S?
        // takes the answer whose fraction is 100, even written with trailing zeros, and reduces
        // its escaped HTML to b.
        QTest::newRow("Moodle multiple choice with several answers is skipped")
            << "multi.xml"
            << QByteArray("<quiz><question type=\"multichoice\"><questiontext><text>M?</text>"
                          "</questiontext><single>false</single><answer fraction=\"100\"><text>"
                          "a</text></answer></question><question type=\"multichoice\">"
                          "<questiontext><text>S?</text></questiontext><single>true</single>"
                          "<answer fraction=\"0\"><text>a</text></answer><answer "
                          "fraction=\"100.0000000\" format=\"html\"><text>&lt;p&gt;b&lt;/p&gt;"
                          "</text></answer></question></quiz>")
            << QStringList{"S?\tb"} << notesOf(false, 1);
    }
    void formatByNameAndContent()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pairs);
        QFETCH(ImportNotes, notes);
        ImportNotes got;
        QString error;
        // Each row's bytes are written under its own file name, so both the extension and the
        // content take part in choosing the format.
        const auto read = readBankFile(write(fileName, bytes), &got, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(shown(*read), pairs);
        QCOMPARE(got, notes);
    }

    // Each refused at once with its reason; no entity is ever expanded.
    void badXml_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // l0 is a short text, and each of l1 to l9 repeats the one before it ten times. Expanding
        // l9 would produce 10^9 copies of l0, so the file has to be refused instead.
        QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY l0 \"lol\">\n";
        for (int i = 1; i <= 9; ++i)
            laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" +
                      QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
        laughs += "]>\n<quiz><question type=\"shortanswer\"><questiontext><text>&l9;</text>"
                  "</questiontext><answer fraction=\"100\"><text>a</text></answer></question>"
                  "</quiz>\n";
        // Both entity rows fail with this same reason, which covers any document type declaration
        // and not only harmful ones.
        const QString declaration =
            QStringLiteral("it holds a document type declaration or entities, which are not read");
        QTest::newRow("entity expansion") << laughs << declaration;
        // An entity declared SYSTEM names a local file that must never be opened, and the reason
        // is the same as above.
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE quiz [<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]><quiz><question type=\"shortanswer\">"
                          "<questiontext><text>&x;</text></questiontext></question></quiz>")
            << declaration;
        // Well-formed XML that is not a quiz gets a reason of its own.
        QTest::newRow("other XML") << QByteArray("<html><body>Q</body></html>")
                                   << "it is not a question export in Moodle XML";
        // The parser's message and line number are carried into the reason.
        QTest::newRow("a text file named .xml")
            << QByteArray("Q\tA\n") << "it is not readable XML (line 1: Start tag expected.)";
        QTest::newRow("empty") << QByteArray() << "the file is empty";
        QTest::newRow("truncated before a question")
            << QByteArray("<?xml version=\"1.0\"?><quiz><question type=\"shortans")
            << "it is not readable XML (line 1: Premature end of document.)";
        // Unlike a file that is too large, a file cut off mid-element is refused as a whole, even
        // after one complete question.
        QTest::newRow("truncated after a question")
            << QByteArray("<?xml version=\"1.0\"?><quiz><question type=\"shortanswer\">"
                          "<questiontext><text>Q?</text></questiontext><answer fraction=\"100\">"
                          "<text>A</text></answer></question><question type=\"shortanswer\">")
            << "it is not readable XML (line 1: Premature end of document.)";
        // Category and essay entries yield no pair, so the file is refused instead of giving an
        // empty test.
        QTest::newRow("no question with one answer")
            << QByteArray("<quiz><question type=\"category\"/><question type=\"essay\">"
                          "<questiontext><text>Why?</text></questiontext></question></quiz>")
            << "it holds no question with a single answer";
    }
    void badXml()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // Each refusal must take less than 2 s, a limit that expanding the entities would exceed.
        QElapsedTimer timer;
        timer.start();
        QString error;
        // Notes are not wanted here, so none is passed, and a failing read must accept that.
        QVERIFY(!readBankFile(write(QStringLiteral("bad.xml"), bytes), nullptr, &error));
        QCOMPARE(error, reason);
        QVERIFY(timer.elapsed() < 2000);
    }

    // A bank of thousands of questions costs no more than its first 25.
    void hugeBanksStopEarly_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("Moodle XML") << "huge.xml" << QByteArray("<quiz>\n")
                                    << QByteArray("<question type=\"shortanswer\"><questiontext>"
                                                  "<text>Q?</text></questiontext><answer "
                                                  "fraction=\"100\"><text>A</text></answer>"
                                                  "</question>\n")
                                    << QByteArray("</quiz>\n");
        QTest::newRow("GIFT") << "huge.gift" << QByteArray() << QByteArray("Q?{=A}\n\n")
                              << QByteArray();
        QTest::newRow("csv") << "huge.csv" << QByteArray() << QByteArray("Q?;A\r\n")
                             << QByteArray();
    }
    void hugeBanksStopEarly()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, question);
        QFETCH(QByteArray, tail);
        // 100000 copies of one question, but the read must return only 25 pairs within 1 s.
        const QString path = write(fileName, head + question.repeated(100000) + tail);
        QElapsedTimer timer;
        timer.start();
        ImportNotes notes;
        const auto pairs = readBankFile(path, &notes);
        QVERIFY(pairs);
        QCOMPARE(pairs->size(), 25);
        // The 25th pair must still be a whole question and not one cut off by stopping early.
        QCOMPARE(pairs->constLast(), (QAPair{QStringLiteral("Q?"), QStringLiteral("A")}));
        QVERIFY(notes.pairsLeftOut);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    // What the teacher is told, sentence by sentence.
    void noteLines()
    {
        // Empty notes give no sentences at all.
        QCOMPARE(importNoteLines(ImportNotes()), QStringList());
        // Sentences come in a fixed order: the left-out or unread sentence, then cut texts, then
        // skipped questions. A count of 1 takes the singular wording.
        QCOMPARE(importNoteLines(notesOf(true, 1, 1)),
                 (QStringList{"Only the first 25 pairs were taken: the rest of the file was left "
                              "out.",
                              "1 text longer than 39 characters was cut to 39.",
                              "1 question of a kind that has no single answer (such as essay, "
                              "matching or true/false) was skipped."}));
        // With pairsLeftOut false and restUnread true, the unread sentence comes first. Counts of
        // 2 and 3 take the plural wording.
        QCOMPARE(importNoteLines(notesOf(false, 3, 2, true)),
                 (QStringList{"The file is too large to be read to its end: only its beginning "
                              "was read.",
                              "2 texts longer than 39 characters were cut to 39.",
                              "3 questions of kinds that have no single answer (such as essay, "
                              "matching or true/false) were skipped."}));
    }

    // Exported, then imported: the same pairs, whatever the scripts and signs in them.
    void exportImportsBack_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow(".txt") << "Scripts.txt";
        QTest::newRow(".csv") << "Scripts.csv";
        QTest::newRow(".CSV") << "Scripts.CSV";
    }
    void exportImportsBack()
    {
        QFETCH(QString, fileName);
        // The first pair looks like flash-card header lines, and the others hold quotes,
        // separators, right-to-left scripts, combining marks, 39-character texts and an empty
        // question. All of these must come back as data.
        QAPairs pairs = {
            {"#html:true", "#separator:,"},
            {"Capital of Ελλάδα?", "Αθήνα"},
            {"Столица России?", "Москва"},
            {"عاصمة مصر؟", "القاهرة"},
            {"בירת ישראל?", "ירושלים"},
            {"日本の首都は？", "東京"},
            {"नमस्ते का अर्थ?", "hello"},
            {"Emoji 👍🏽 and e\u0301", "🇫🇷"},
            {"Commas, semicolons; \"quotes\"", " spaced "},
            {"\"", "'"},
            {QString(39, u'x'), QString(39, u'€')},
            {"", "an empty question"},
            {"Caf\u00e9 na\u00efve \u00a0", "{=GIFT}"},
        };
        // Fills the list up to 25 pairs, so the import takes every one and sets no notes.
        for (int i = pairs.size() + 1; i <= 25; ++i)
            pairs.append(
                {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
        const QString path = m_dir.filePath(fileName);
        // m_dir lasts for the whole run, so the file from an earlier row is removed and each
        // export starts from nothing.
        QFile::remove(path);
        QString error;
        QVERIFY2(exportTestFile(path, pairs, &error), qPrintable(error));
        ImportNotes notes;
        const auto back = readBankFile(path, &notes, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(shown(*back), shown(pairs));
        // Empty notes show that nothing was cut, skipped or left out on the way back.
        QCOMPARE(notes, ImportNotes());
        // Written again over the old file, whole.
        QVERIFY(exportTestFile(path, pairs.mid(0, 2), &error));
        // Reading back 2 pairs and not 25 shows that no tail of the longer old content is left
        // behind.
        QCOMPARE(readBankFile(path)->size(), 2);
    }

    void exportRefusals()
    {
        QString error;
        // Only .txt and .csv names are accepted, and the refusal happens before any file is
        // created.
        QVERIFY(!exportTestFile(m_dir.filePath(QStringLiteral("Planets.doc")), {}, &error));
        QCOMPARE(error, QStringLiteral("\"Planets.doc\" ends in neither .txt nor .csv: a test is "
                                       "exported as a .txt or a .csv file."));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("Planets.doc"))));
        // The parent folder does not exist, so the export fails with a system reason and leaves no
        // file behind.
        const QString nowhere = m_dir.filePath(QStringLiteral("missing/Planets.txt"));
        QVERIFY(!exportTestFile(nowhere, {{"Q", "A"}}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(nowhere));
    }
};

// The slots need no GUI, so a plain core application runs them.
QTEST_GUILESS_MAIN(TestQuestionBanks)
#include "tst_questionbanks.moc"
