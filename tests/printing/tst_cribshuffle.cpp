// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/DefaultTest.h"
#include "library/Module1.h"
#include "printcore/Game.h"
#include "printing/CribShuffle.h"

#include <QSet>
#include <QTest>

using namespace quillory;

namespace {

QAPairs numberedPairs()
{
    QAPairs pairs;
    for (int k = 1; k <= 25; ++k)
        pairs.append({QStringLiteral("Q%1").arg(k), QStringLiteral("A%1").arg(k)});
    return pairs;
}

// Every invariant of a crib table, as a failure message, or empty when all hold.
QString tableFault(const QAPairs &pairs, const CribTable &table)
{
    if (table.size() != 25)
        return QStringLiteral("%1 rows").arg(table.size());
    QSet<QString> col1, col4;
    QMultiHash<QString, QString> answersOf; // question -> its answers, from the input
    for (const QAPair &p : pairs)
        answersOf.insert(p.question, p.answer);
    for (int i = 0; i < 25; ++i) {
        const CribRow &row = table[i];
        if (row[0] != QString::number(i + 1))
            return QStringLiteral("row %1 is numbered %2").arg(i + 1).arg(row[0]);
        col1.insert(row[1]);
        col4.insert(row[4]);
        const int j = row[1].toInt();
        if (j < 1 || j > 25)
            return QStringLiteral("row %1 names row %2").arg(i + 1).arg(row[1]);
        // Inverse columns: row i names j exactly when row j names i back.
        if (table[j - 1][4] != row[0])
            return QStringLiteral("rows %1 and %2 are not inverse").arg(i + 1).arg(j);
        if (!answersOf.values(row[2]).contains(table[j - 1][3]))
            return QStringLiteral("row %1's answer is not on row %2").arg(i + 1).arg(j);
    }
    for (int k = 1; k <= 25; ++k) {
        if (!col1.contains(QString::number(k)) || !col4.contains(QString::number(k)))
            return QStringLiteral("%1 is missing from column 1 or 4").arg(k);
    }
    // The rows hold the input's pairs, each question and each answer once.
    QStringList questions, answers, wantQ, wantA;
    for (const CribRow &row : table) {
        questions.append(row[2]);
        answers.append(row[3]);
    }
    for (const QAPair &p : pairs) {
        wantQ.append(p.question);
        wantA.append(p.answer);
    }
    questions.sort();
    answers.sort();
    wantQ.sort();
    wantA.sort();
    if (questions != wantQ || answers != wantA)
        return QStringLiteral("the texts changed");
    return QString();
}

// Chi-square of a table of counts against a uniform expectation.
double chiSquare(const QList<QList<int>> &counts, double expected)
{
    double chi = 0;
    for (const QList<int> &row : counts)
        for (int n : row)
            chi += (n - expected) * (n - expected) / expected;
    return chi;
}

// 25 x 25 counts whose rows and columns each sum to the number of trials have
// (25 - 1)^2 = 576 degrees of freedom; a uniform shuffle exceeds this limit with
// probability about 1 in 1000 (Wilson-Hilferty).
constexpr double kChiLimit = 687;
constexpr int kTrials = 5000;

} // namespace

class TestCribShuffle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void invariantsHold_data()
    {
        QTest::addColumn<QAPairs>("pairs");
        QTest::newRow("default test") << DefaultTest();
        QTest::newRow("distinct") << numberedPairs();
        QTest::newRow("25 identical pairs")
            << QAPairs(25, {QStringLiteral("Q"), QStringLiteral("A")});
        QAPairs mixed = numberedPairs();
        mixed[3].answer = mixed[7].answer;                                    // two equal answers
        mixed[4] = {QStringLiteral("1, 2, 3?"), QStringLiteral("\"a\",b;c")}; // punctuation
        mixed[5] = {QStringLiteral(" spaced "), QString()}; // blanks and an empty answer
        QTest::newRow("equal answers and punctuation") << mixed;
    }
    void invariantsHold()
    {
        QFETCH(QAPairs, pairs);
        Rng rng(7);
        for (int run = 0; run < 200; ++run) {
            const CribTable table = cribShuffle(pairs, rng);
            const QString fault = tableFault(pairs, table);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        // The program's own shuffle, through the globals, keeps them too.
        const CribTable table = cribShuffle(pairs);
        const QString fault = tableFault(pairs, table);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void leavesTheLastOrdersInTheGlobals()
    {
        const QAPairs pairs = numberedPairs();
        const CribTable table = cribShuffle(pairs);
        for (int k = 0; k < 25; ++k) {
            QCOMPARE(Module1::MyArray[k].question, table[k][2]);
            QCOMPARE(Module1::MyArray1[k].answer, table[k][3]);
            QCOMPARE(Module1::MyArray1[k].row, table[k][4]);
        }
    }

    void twoLoadsDiffer()
    {
        // 25! orders: two equal arrangements in a row would point at a broken generator.
        const QAPairs pairs = numberedPairs();
        QVERIFY(cribShuffle(pairs) != cribShuffle(pairs));
        Rng a(1), b(2);
        QVERIFY(cribShuffle(pairs, a) != cribShuffle(pairs, b));
    }

    void shufflesAreUniform()
    {
        // Where each question lands, and which row each row names (the second shuffle
        // composed with the first): both must spread evenly over the 25 rows.
        const QAPairs pairs = numberedPairs();
        QList<QList<int>> questionRow(25, QList<int>(25, 0));
        QList<QList<int>> answerNumber(25, QList<int>(25, 0));
        Rng rng(20261213);
        for (int t = 0; t < kTrials; ++t) {
            const CribTable table = cribShuffle(pairs, rng);
            for (int r = 0; r < 25; ++r) {
                ++questionRow[table[r][2].mid(1).toInt() - 1][r];
                ++answerNumber[r][table[r][1].toInt() - 1];
            }
        }
        const double expected = kTrials / 25.0;
        QVERIFY2(chiSquare(questionRow, expected) < kChiLimit,
                 qPrintable(QString::number(chiSquare(questionRow, expected))));
        QVERIFY2(chiSquare(answerNumber, expected) < kChiLimit,
                 qPrintable(QString::number(chiSquare(answerNumber, expected))));
    }

    void gamesHoldEveryNumberOnce()
    {
        Rng rng(3);
        NumberList list;
        bool bigInL = false, oneInN = false;
        for (int g = 0; g < 500; ++g) {
            const Game game = makeGame(list, rng);
            QSet<int> seen;
            for (int c = 0; c < 5; ++c)
                for (int r = 0; r < 5; ++r) {
                    QVERIFY(game[c][r] >= 1 && game[c][r] <= 25);
                    seen.insert(game[c][r]);
                }
            QCOMPARE(seen.size(), 25);
            // No column is tied to a range of numbers.
            for (int r = 0; r < 5; ++r) {
                bigInL |= game[0][r] == 25;
                oneInN |= game[4][r] == 1;
            }
        }
        QVERIFY(bigInL);
        QVERIFY(oneInN);
    }

    void gamesAreUniform()
    {
        // Which number lands in which cell, over some thousands of games.
        QList<QList<int>> counts(25, QList<int>(25, 0));
        Rng rng(99);
        NumberList list;
        for (int t = 0; t < kTrials; ++t) {
            const Game game = makeGame(list, rng);
            for (int k = 0; k < 25; ++k)
                ++counts[game[k / 5][k % 5] - 1][k];
        }
        const double chi = chiSquare(counts, kTrials / 25.0);
        QVERIFY2(chi < kChiLimit, qPrintable(QString::number(chi)));
    }

    void chiSquareCatchesABiasedShuffle()
    {
        // The limit is not so loose that a classic off-by-one shuffle slips through.
        QList<QList<int>> counts(25, QList<int>(25, 0));
        Rng rng(5);
        for (int t = 0; t < kTrials; ++t) {
            NumberList list;
            std::iota(list.begin(), list.end(), 1);
            for (int i = 0; i < 25; ++i) // every element swapped with any: biased
                std::swap(list[i], list[std::uniform_int_distribution<int>(0, 24)(rng)]);
            for (int k = 0; k < 25; ++k)
                ++counts[list[k] - 1][k];
        }
        QVERIFY(chiSquare(counts, kTrials / 25.0) > kChiLimit);
    }
};

QTEST_GUILESS_MAIN(TestCribShuffle)
#include "tst_cribshuffle.moc"
