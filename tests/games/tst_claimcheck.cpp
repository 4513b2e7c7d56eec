// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Checking a claimed win against the numbers called so far.
#include "games/ClaimCheck.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace quillory;

// Each test comes in two slots, as QtTest runs data-driven tests: the _data slot adds named rows
// of columns, and the slot of the same name without it fetches one row and runs once per row.
class TestClaimCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checks_data();
    void checks();
    void anyInputIsSafe_data();
    void anyInputIsSafe();
};

void TestClaimCheck::checks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("allCalled");
    // Builds the expected entry list from UTF-8 C strings, so entries holding non-ASCII text, such
    // as the quoted superscripts below, compare equal to the QStrings the checker returns.
    const auto list = [](std::initializer_list<const char *> texts) {
        QStringList out;
        for (const char *t : texts)
            out.append(QString::fromUtf8(t));
        return out;
    };
    // Called so far, in order: 14, 3, 22, 9, 1.
    QTest::newRow("all called") << "14 3, 22,9  1"
                                << list({"14: called with question 1", "3: called with question 2",
                                         "22: called with question 3", "9: called with question 4",
                                         "1: called with question 5"})
                                << "Every number was called." << true;
    // 25 is on the cards but is not one of the five called numbers, so the summary names it alone
    // and the claim is not a win.
    QTest::newRow("one not called")
        << "14,3,22,9,25"
        << list({"14: called with question 1", "3: called with question 2",
                 "22: called with question 3", "9: called with question 4", "25: not called yet"})
        << "Not called yet: 25." << false;
    QTest::newRow("two not called")
        << "2 14 25"
        << list({"2: not called yet", "14: called with question 1", "25: not called yet"})
        << "Not called yet: 2, 25." << false;
    // 0, 26 and a number too large for 32 bits are each listed as off the cards rather than
    // rejected. Because not every entry was a card number, the summary is worded differently and
    // allCalled is false, even though 14 was called.
    QTest::newRow("out of range")
        << "0 14 26 99999999999"
        << list({"0: not on the cards (they hold 1 to 25)", "14: called with question 1",
                 "26: not on the cards (they hold 1 to 25)",
                 "99999999999: not on the cards (they hold 1 to 25)"})
        << "Every number typed from 1 to 25 was called; the other entries are listed above."
        << false;
    // The second 14 gets its own entry but is checked only once, so it neither adds a line to the
    // summary nor stops the claim being a win.
    QTest::newRow("repeated") << "14 3 14"
                              << list({"14: called with question 1", "3: called with question 2",
                                       "14: typed more than once, checked once"})
                              << "Every number was called." << true;
    QTest::newRow("repeated, not called")
        << "7;7" << list({"7: not called yet", "7: typed more than once, checked once"})
        << "Not called yet: 7." << false;
    // "03" reads as 3, and its entry shows the number without the nought.
    QTest::newRow("leading nought")
        << "03" << list({"3: called with question 2"}) << "Every number was called." << true;
    // With nothing typed there are no entries and the summary asks for numbers; an empty claim is
    // never a win.
    QTest::newRow("empty") << "" << QStringList()
                           << "Type the numbers the student marked, separated by spaces or "
                              "commas."
                           << false;
    QTest::newRow("blanks and commas only")
        << " ,, \t " << QStringList()
        << "Type the numbers the student marked, separated by spaces or commas." << false;
    // A minus sign, a decimal point or a trailing letter makes the whole token not a number, and
    // the token is quoted exactly as typed.
    QTest::newRow("garbage") << "abc -3 4.5 1a"
                             << list({"\"abc\": not a number", "\"-3\": not a number",
                                      "\"4.5\": not a number", "\"1a\": not a number"})
                             << "No number from 1 to 25 was typed." << false;
    // Superscripts, fractions, circled and Roman numerals have numeric values, but no
    // student typing a card number means them.
    QTest::newRow("digits that are not decimal")
        << QString::fromUtf8("² ³¹ ½ ① Ⅻ")
        << list({"\"²\": not a number", "\"³¹\": not a number", "\"½\": not a number",
                 "\"①\": not a number", "\"Ⅻ\": not a number"})
        << "No number from 1 to 25 was typed." << false;
    // Arabic-Indic digits are decimal digits, so these two tokens read as 14 and 3.
    QTest::newRow("digits of another script")
        << "١٤ ٣" << list({"14: called with question 1", "3: called with question 2"})
        << "Every number was called." << true;
}

void TestClaimCheck::checks()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, entries);
    QFETCH(QString, summary);
    QFETCH(bool, allCalled);
    // The numbers are given in the order they were called, and a number's position plus one is its
    // question number: 22 sits at index 2, so it was "called with question 3".
    const ClaimCheck check = checkClaim(typed, {14, 3, 22, 9, 1});
    QStringList texts;
    for (const ClaimEntry &e : check.entries)
        texts.append(e.text());
    QCOMPARE(texts, entries);
    QCOMPARE(check.summary, summary);
    QCOMPARE(check.allCalled, allCalled);
}

// These rows are chosen for size and odd characters. The test checks only limits on the result,
// not its exact text.
void TestClaimCheck::anyInputIsSafe_data()
{
    QTest::addColumn<QString>("typed");
    QString many;
    // i % 30 runs through 0 to 29 again and again, so 0 to 19 each appear seven times and 20 to 29
    // six times. The mix holds called, uncalled, repeated and off-card numbers.
    for (int i = 0; i < 200; ++i)
        many += QString::number(i % 30) + u' ';
    QTest::newRow("200 numbers") << many;
    QTest::newRow("a million digits") << QString(1000000, u'9');
    QTest::newRow("a million commas") << QString(1000000, u',');
    QTest::newRow("control characters") << QString::fromUtf8("1\x01 2\x7f 3\n4\r5");
    // 0xD800 is a high surrogate with no low surrogate after it, so the text is not valid UTF-16.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("12");
    QTest::newRow("emoji and marks") << QString::fromUtf8("👍 1\u0301 ½ ²");
}

void TestClaimCheck::anyInputIsSafe()
{
    QFETCH(QString, typed);
    QElapsedTimer timer;
    timer.start();
    // The entry list may not grow past kMaxClaimEntries, however much is typed. The summary and
    // every entry must hold some text, and the whole check must take less than one second.
    const ClaimCheck check = checkClaim(typed, {14, 3, 22});
    QVERIFY(check.entries.size() <= kMaxClaimEntries);
    QVERIFY(!check.summary.isEmpty());
    for (const ClaimEntry &e : check.entries)
        QVERIFY(!e.text().isEmpty());
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(TestClaimCheck)
#include "tst_claimcheck.moc"
