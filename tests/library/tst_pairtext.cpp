// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/PairText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

class TestPairText : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole test object. Rows reuse file names, so each write
    // replaces the fixture before it.
    QTemporaryDir m_dir;
    // Writes bytes under name and returns the full path. qFatal stops the run because QVERIFY
    // returns nothing and so works only in functions that return void.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return f.fileName();
    }

    // The file's pairs read back as the import reads them: its questions and answers.
    void checkImport(const QString &fileName, const QByteArray &bytes, const QStringList &questions,
                     const QStringList &answers)
    {
        // The result must be present. Its pairs are then split into two lists so that QCOMPARE
        // shows the questions and the answers apart.
        const auto pairs = readImportFile(write(fileName, bytes));
        QVERIFY(pairs);
        QStringList q, a;
        for (const QAPair &p : *pairs) {
            q << p.question;
            a << p.answer;
        }
        QCOMPARE(q, questions);
        QCOMPARE(a, answers);
    }

private Q_SLOTS:
    void flatten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Each separator becomes one space, without merging, so CRLF, which is two separators,
        // becomes two spaces.
        QTest::newRow("plain") << QStringLiteral("Who invented the café?")
                               << QStringLiteral("Who invented the café?");
        QTest::newRow("CR") << QStringLiteral("a\rb") << QStringLiteral("a b");
        QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a b");
        QTest::newRow("CRLF") << QStringLiteral("a\r\nb") << QStringLiteral("a  b");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a b");
        QTest::newRow("VT FF NEL") << QStringLiteral("a\vb\fc\u0085d") << QStringLiteral("a b c d");
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("a b c");
    }
    void flatten()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(flattenPairText(typed), stored);
    }

    void cutKeepsWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("cut");
        const QString x38(38, u'x');
        // The limit counts UTF-16 units, so 45 x are cut to 39.
        QTest::newRow("plain") << QString(45, u'x') << 39 << QString(39, u'x');
        QTest::newRow("short") << QStringLiteral("short") << 39 << QStringLiteral("short");
        // What straddles the limit is left out whole, not halved.
        QTest::newRow("emoji") << x38 + QStringLiteral("\U0001F600") << 39 << x38;
        // The e is unit 39 but its accent is unit 40, so the e and its accent go together.
        QTest::newRow("combining accent") << x38 + QStringLiteral("e\u0301 more") << 39 << x38;
        // 37 + a + two marks makes 40 units, so the whole cluster is dropped.
        QTest::newRow("two combining marks")
            << QString(37, u'x') + QStringLiteral("a\u0308\u0301") << 39 << QString(37, u'x');
        // Each regional indicator is two units, so even the first would end at unit 40.
        QTest::newRow("flag") << x38 + QStringLiteral("\U0001F1EB\U0001F1F7") << 39 << x38;
        // 36 + 2 + 2 makes 40. The thumb alone would fit in units 37–38, but it goes together with
        // its skin tone.
        QTest::newRow("emoji with skin tone")
            << QString(36, u'x') + QStringLiteral("\U0001F44D\U0001F3FD") << 39
            << QString(36, u'x');
        // Each of these CJK characters is one unit, so exactly 39 are kept.
        QTest::newRow("CJK fills the limit")
            << QString(41, QChar(0x6F22)) << 39 << QString(39, QChar(0x6F22));
        // The precomposed é is one unit, the 39th, so it stays and only the z is cut.
        QTest::newRow("accent just inside")
            << x38 + QStringLiteral("\u00E9z") << 39 << x38 + QStringLiteral("\u00E9");
    }
    void cutKeepsWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, cut);
        QCOMPARE(cutText(text, limit), cut);
    }

    void importName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        // The last four characters are dropped whatever they are, and the rest is cut to 15 units.
        QTest::newRow("usual") << QStringLiteral("Planets.txt") << QStringLiteral("Planets");
        // The 27 characters before .txt are cut to 15.
        QTest::newRow("27 characters") << QStringLiteral("Capitals of Europe and Asia.txt")
                                       << QStringLiteral("Capitals of Eur");
        // "Rivers.text" has 11 characters, and dropping 4 gives "Rivers.".
        QTest::newRow("other suffix") << QStringLiteral("Rivers.text") << QStringLiteral("Rivers.");
        // Four characters or fewer leave an empty name.
        QTest::newRow("four characters") << QStringLiteral(".txt") << QString();
        QTest::newRow("three characters") << QStringLiteral("abc") << QString();
        // 10 units minus 4 leaves 6, the last of them half the emoji, which is then dropped.
        QTest::newRow("emoji before a short suffix")
            << QStringLiteral("Quiz \U0001F600.md") << QStringLiteral("Quiz ");
        // 16 units remain, over 15, and the 15th is half the emoji.
        QTest::newRow("emoji at the cut")
            << QString(14, u'x') + QStringLiteral("\U0001F600.txt") << QString(14, u'x');
        // The e is unit 15 and its accent unit 16, so both are dropped.
        QTest::newRow("combining mark at the cut")
            << QString(14, u'x') + QStringLiteral("e\u0301.txt") << QString(14, u'x');
        // 16 CJK characters remain and are cut to 15.
        QTest::newRow("CJK") << QString(16, QChar(0x6F22)) + QStringLiteral(".txt")
                             << QString(15, QChar(0x6F22));
    }
    void importName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QCOMPARE(importTestName(fileName), name);
    }

    void windows1252()
    {
        QCOMPARE(fromWindows1252("Caf\xE9 \x80 \x93quoted\x94 \x85"),
                 QStringLiteral("Café € “quoted” …"));
        // Unassigned bytes stay the controls of their value, as the web's decoders do.
        QCOMPARE(fromWindows1252("\x81").at(0).unicode(), char16_t(0x81));
    }

    // The typographic characters Windows text is full of, each imported as itself: the
    // apostrophe of every "don't", quotes, dashes, the ellipsis and the euro.
    void windows1252Imports_data()
    {
        QTest::addColumn<char>("byte");
        QTest::addColumn<QString>("character");
        QTest::newRow("0x80 euro") << '\x80' << QStringLiteral("\u20AC");
        QTest::newRow("0x82 low quote") << '\x82' << QStringLiteral("\u201A");
        QTest::newRow("0x84 low double quote") << '\x84' << QStringLiteral("\u201E");
        QTest::newRow("0x85 ellipsis") << '\x85' << QStringLiteral("\u2026");
        QTest::newRow("0x8A S caron") << '\x8A' << QStringLiteral("\u0160");
        QTest::newRow("0x8C OE") << '\x8C' << QStringLiteral("\u0152");
        QTest::newRow("0x91 left single quote") << '\x91' << QStringLiteral("\u2018");
        QTest::newRow("0x92 apostrophe") << '\x92' << QStringLiteral("\u2019");
        QTest::newRow("0x93 left double quote") << '\x93' << QStringLiteral("\u201C");
        QTest::newRow("0x94 right double quote") << '\x94' << QStringLiteral("\u201D");
        QTest::newRow("0x95 bullet") << '\x95' << QStringLiteral("\u2022");
        QTest::newRow("0x96 en dash") << '\x96' << QStringLiteral("\u2013");
        QTest::newRow("0x97 em dash") << '\x97' << QStringLiteral("\u2014");
        QTest::newRow("0x99 trade mark") << '\x99' << QStringLiteral("\u2122");
        QTest::newRow("0x9C oe") << '\x9C' << QStringLiteral("\u0153");
        QTest::newRow("0x9F Y diaeresis") << '\x9F' << QStringLiteral("\u0178");
    }
    void windows1252Imports()
    {
        QFETCH(char, byte);
        QFETCH(QString, character);
        // The same byte goes inside the question and stands alone as the answer. The second line
        // checks that reading goes on correctly after it.
        const QByteArray b(1, byte);
        checkImport(QStringLiteral("old.txt"), "don" + b + "t\t" + b + "\nCaf\xE9\tok\n",
                    {QStringLiteral("don") + character + u't', QStringLiteral("Café")},
                    {character, QStringLiteral("ok")});
    }

    void readImport_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("answers");

        QByteArray thirty;
        QStringList q25, a25;
        // Thirty numbered lines are written, but only the first 25 are expected back.
        for (int i = 1; i <= 30; ++i) {
            thirty += "Q" + QByteArray::number(i) + "\tA" + QByteArray::number(i) + "\n";
            if (i <= 25) {
                q25 << QStringLiteral("Q%1").arg(i);
                a25 << QStringLiteral("A%1").arg(i);
            }
        }
        QTest::newRow("30 lines") << thirty << q25 << a25;
        // The empty fourth line ends the import, so d is never read.
        QTest::newRow("fourth line empty")
            << QByteArray("a\t1\nb\t2\nc\t3\n\nd\t4\n") << QStringList{"a", "b", "c"}
            << QStringList{"1", "2", "3"};
        QTest::newRow("CRLF from a Windows editor")
            << QByteArray("a\t1\r\nb\t2\r\n") << QStringList{"a", "b"} << QStringList{"1", "2"};
        // A lone CR also ends a line, and the last line needs no line end.
        QTest::newRow("lone CR") << QByteArray("a\t1\rb\t2") << QStringList{"a", "b"}
                                 << QStringList{"1", "2"};
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xEF\xBB\xBF"
                          "Caf\xC3\xA9\tPr\xC3\xA9"
                          "cis\n")
            << QStringList{QStringLiteral("Café")} << QStringList{QStringLiteral("Précis")};
        // After the byte order mark the first line is empty, so nothing at all is imported.
        QTest::newRow("UTF-8 BOM, then an empty line")
            << QByteArray("\xEF\xBB\xBF\nQ1\tA1\n") << QStringList() << QStringList();
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9\tna\xEFve\n\x93Hi\x94\t\x80\n")
                                      << QStringList{QStringLiteral("Café"), QStringLiteral("“Hi”")}
                                      << QStringList{QStringLiteral("naïve"), QStringLiteral("€")};
        // Both the 50-character question and the 45-character answer are cut to 39.
        QTest::newRow("long question and answer")
            << QByteArray(QByteArray(50, 'q') + '\t' + QByteArray(45, 'a') + '\n')
            << QStringList{QString(39, u'q')} << QStringList{QString(39, u'a')};
        // A line without a tab is a question with an empty answer, and any text after a second tab
        // is dropped.
        QTest::newRow("no tab, then a note after a second tab")
            << QByteArray("only a question\nq\ta\tnote\n") << QStringList{"only a question", "q"}
            << QStringList{"", "a"};
        // Separators inside each side become spaces, as in flatten.
        QTest::newRow("separators inside a line") << QByteArray("a\xE2\x80\xA8"
                                                                "b\tc\x0B"
                                                                "d\n")
                                                  << QStringList{"a b"} << QStringList{"c d"};
        // An empty file is a valid import with no pairs, not a failure.
        QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
    }
    void readImport()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, answers);
        checkImport(QStringLiteral("import.txt"), bytes, questions, answers);
    }

    // Nothing is imported rather than a line without its answer, and a huge file is
    // refused at once rather than read to its end.
    void readImportRefusesWhatItCannotReadWhole()
    {
        QString why;
        const QByteArray longQuestion = QByteArray(20 * 1024, 'q') + "\tThe answer\n";
        QVERIFY(!readImportFile(write(QStringLiteral("long.txt"), "a\t1\n" + longQuestion), &why));
        QVERIFY2(why.contains(QStringLiteral("line 2")) && why.contains(QStringLiteral("answer")),
                 qPrintable(why));

        const QString huge = m_dir.filePath(QStringLiteral("huge.txt"));
        {
            QFile f(huge);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a\t1\n");
            // The file is extended to 2 GiB after its first line. It must be refused within a
            // second, and it is removed afterwards because m_dir lives for the whole run.
            QVERIFY(f.resize(qint64(2) * 1024 * 1024 * 1024)); // sparse: NULs
        }
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!readImportFile(huge, &why));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QFile::remove(huge);
    }

    void readImportMissingFile()
    {
        // A missing file gives no result, not an empty list.
        QVERIFY(!readImportFile(m_dir.filePath(QStringLiteral("gone.txt"))));
    }

    // A huge line of UTF-8 is cut by the reader in the middle of a character; that cut
    // must not turn the whole file into Windows-1252.
    void readImportLongUtf8Line()
    {
        QByteArray line;
        // 51,200 two-byte characters make 102,400 bytes, and the leading x brings the line to
        // 102,401.
        while (line.size() < 100 * 1024)
            line += "\xC3\xA9"; // é
        line.prepend('x');      // so that a cut at an even length halves a character
        const auto pairs =
            readImportFile(write(QStringLiteral("long.txt"), line + "\nq\t\xC3\xA9t\xC3\xA9\n"));
        QVERIFY(pairs);
        // The long line has no tab, so no answer is lost and it is kept as a question cut to 39
        // units. The second line still decodes as UTF-8.
        QCOMPARE(pairs->size(), 2);
        QCOMPARE(pairs->at(0).question, u'x' + QString(38, QChar(0xE9)));
        QCOMPARE(pairs->at(1).answer, QStringLiteral("été"));
    }

    // Spreadsheets and Windows editors save "Unicode" text as UTF-16 with a byte order
    // mark, and tables as .csv; both give the same pairs as a plain text file would.
    void readImportFormats_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("answers");

        const QString text = QStringLiteral("Café?\tOui\r\nSecond\tZwei €\r\n\r\nafter\tgap\r\n");
        const QStringList q{QStringLiteral("Café?"), QStringLiteral("Second")};
        const QStringList a{QStringLiteral("Oui"), QStringLiteral("Zwei €")};
        // Each UTF-16 file begins with its byte order mark, then every QChar as two bytes, low
        // byte first for LE and high byte first for BE.
        QByteArray le("\xFF\xFE"), be("\xFE\xFF");
        for (const QChar c : text) {
            le += char(c.unicode() & 0xFF);
            le += char(c.unicode() >> 8);
            be += char(c.unicode() >> 8);
            be += char(c.unicode() & 0xFF);
        }
        // The empty line ends the import, so "after gap" is not read.
        QTest::newRow("UTF-16 LE") << "le.txt" << le << q << a;
        QTest::newRow("UTF-16 BE") << "be.txt" << be << q << a;
        // A doubled quote inside a quoted field becomes one quote, a line break inside quotes
        // becomes a space and a third field is dropped. A row of only a comma gives an empty pair
        // and does not end the import.
        QTest::newRow("csv, quoted as spreadsheets write")
            << "sheet.csv"
            << QByteArray("\xEF\xBB\xBF\"Who said \"\"Hi, there\"\"?\",Bob\r\n"
                          "\"Two\nlines\",\"a, b\",dropped\r\n"
                          "plain,answer\r\n"
                          "only a question\r\n"
                          ",\r\n")
            << QStringList{"Who said \"Hi, there\"?", "Two lines", "plain", "only a question", ""}
            << QStringList{"Bob", "a, b", "answer", "", ""};
        // The upper-case suffix is still read as csv, and the empty row ends the import.
        QTest::newRow("csv in Windows-1252, empty row ends it")
            << "old.CSV" << QByteArray("Caf\xE9,na\xEFve\n\nafter,gap\n")
            << QStringList{QStringLiteral("Café")} << QStringList{QStringLiteral("naïve")};
        QByteArray many;
        for (int i = 1; i <= 30; ++i)
            many += "\"Q" + QByteArray::number(i) + "\",A" + QByteArray::number(i) + "\n";
        QStringList q25, a25;
        for (int i = 1; i <= 25; ++i) {
            q25 << QStringLiteral("Q%1").arg(i);
            a25 << QStringLiteral("A%1").arg(i);
        }
        // CSV also stops at 25 rows.
        QTest::newRow("csv of 30 rows") << "many.csv" << many << q25 << a25;
        // Both fields are cut to 39, and the last row needs no line end.
        QTest::newRow("csv, long field cut")
            << "long.csv" << QByteArray("\"" + QByteArray(50, 'q') + "\"," + QByteArray(45, 'a'))
            << QStringList{QString(39, u'q')} << QStringList{QString(39, u'a')};
    }
    void readImportFormats()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, answers);
        checkImport(fileName, bytes, questions, answers);
    }

    // NUL bytes mean a program, a picture or UTF-16 without its mark: not text.
    void readImportRefusesBinary_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The explicit lengths keep the embedded NULs, which would otherwise end the literal.
        QTest::newRow("NUL in the first line") << QByteArray("Q1\tA1\0\0\x01\x02\n", 10);
        QTest::newRow("NUL in a later line") << QByteArray("Q1\tA1\nQ\0\t2\n", 11);
        QTest::newRow("UTF-16 without its mark") << QByteArray("Q\0001\0\t\0A\0\n\0", 10);
        // The mark is present, but the decoded characters include NUL, so the file is still
        // refused.
        QTest::newRow("UTF-16 mark, then NUL characters")
            << QByteArray("\xFF\xFEQ\0\0\0\t\0A\0", 10);
    }
    void readImportRefusesBinary()
    {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(!readImportFile(write(QStringLiteral("binary.txt"), bytes), &error));
        // Every row is refused with exactly this text.
        QCOMPARE(error, QStringLiteral("not a text file"));
    }

    // A large binary file costs at most 25 short lines.
    void readImportBinary()
    {
        QByteArray junk(8 * 1024 * 1024, '\0');
        for (qsizetype i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919) % 251 + 1);
        const auto pairs = readImportFile(write(QStringLiteral("junk.bin"), junk));
        QVERIFY(pairs);
        QVERIFY(pairs->size() <= kMaxImportLines);
        for (const QAPair &p : *pairs) {
            QVERIFY(p.question.size() <= kMaxPairText);
            QVERIFY(p.answer.size() <= kMaxPairText);
            // No tab may remain in a question and no line end in an answer, so every pair stays
            // one field each.
            QVERIFY(!p.question.contains(u'\t') && !p.answer.contains(u'\n'));
        }
    }
};

QTEST_GUILESS_MAIN(TestPairText)
#include "tst_pairtext.moc"
