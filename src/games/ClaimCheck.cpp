// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "games/ClaimCheck.h"

#include "games/RecordedGame.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace quillory {

namespace {

// The value of a token of decimal digits (of any script); -1 for anything else, and a
// large value for a number too long to be on a card.
int digitsValue(const QString &token)
{
    int value = 0;
    for (const QChar c : token) {
        const int digit = c.digitValue();
        // Some characters have a digit value without being decimal digits, such as superscripts,
        // and the category check turns those away.
        if (digit < 0 || c.category() != QChar::Number_DecimalDigit)
            return -1;
        // Past 1000 the value stops growing, so long tokens cannot overflow. For example, "123456"
        // goes 1, 12, 123, 1234 and then stays 1234, which is out of range.
        value = value > 1000 ? value : value * 10 + digit;
    }
    return token.isEmpty() ? -1 : value;
}

QString joined(const QList<int> &numbers)
{
    QStringList texts;
    for (const int n : numbers)
        texts.append(QString::number(n));
    return texts.join(QStringLiteral(", "));
}

} // namespace

// Any kind not handled in the switch, NotANumber included, reaches the final return below.
QString ClaimEntry::text() const
{
    switch (kind) {
    case Kind::Called:
        return QCoreApplication::translate("Games", "%1: called with question %2")
            .arg(number)
            .arg(question);
    case Kind::NotCalled:
        return QCoreApplication::translate("Games", "%1: not called yet").arg(number);
    case Kind::OutOfRange:
        // The typed text is shown because number is left at 0 for entries out of range.
        return QCoreApplication::translate("Games", "%1: not on the cards (they hold 1 to %2)")
            .arg(typed)
            .arg(kGameRows);
    case Kind::Repeated:
        return QCoreApplication::translate("Games", "%1: typed more than once, checked once")
            .arg(number);
    case Kind::NotANumber:
        break;
    }
    return QCoreApplication::translate("Games", "\"%1\": not a number").arg(typed);
}

ClaimCheck checkClaim(const QString &typed, const QList<int> &calledSoFar)
{
    // Runs of whitespace, commas or semicolons count as one separator, and empty parts are
    // skipped.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    const QStringList tokens = typed.split(separators, Qt::SkipEmptyParts);

    ClaimCheck check;
    QSet<int> seen;
    QList<int> notCalled;
    int numbers = 0;
    for (const QString &token : tokens) {
        // Tokens past the cap are dropped here and noted at the end of the summary.
        if (check.entries.size() == kMaxClaimEntries)
            break;
        ClaimEntry entry;
        entry.typed = token;
        const int value = digitsValue(token);
        if (value < 0) {
            entry.kind = ClaimEntry::Kind::NotANumber;
        } else if (value < 1 || value > kGameRows) {
            entry.kind = ClaimEntry::Kind::OutOfRange;
        } else {
            entry.number = value;
            const qsizetype at = calledSoFar.indexOf(value);
            // The repeat test comes before the called test. So "7 7" gives Called for the first 7
            // and Repeated for the second.
            if (seen.contains(value)) {
                entry.kind = ClaimEntry::Kind::Repeated;
            } else if (at >= 0) {
                entry.kind = ClaimEntry::Kind::Called;
                // The question is the 1-based position of the number's first occurrence in
                // calledSoFar.
                entry.question = int(at) + 1;
            } else {
                entry.kind = ClaimEntry::Kind::NotCalled;
                notCalled.append(value);
            }
            // Uncalled numbers are marked seen too, so "9 9" lists 9 once under not called.
            seen.insert(value);
            // Repeats count here, so a claim of only repeats still has numbers.
            ++numbers;
        }
        check.entries.append(entry);
    }

    const bool clean =
        std::all_of(check.entries.cbegin(), check.entries.cend(), [](const ClaimEntry &e) {
            return e.kind == ClaimEntry::Kind::Called || e.kind == ClaimEntry::Kind::Repeated;
        });
    // all_of holds for no entries at all, so at least one number is required.
    check.allCalled = numbers > 0 && clean;
    if (tokens.isEmpty())
        check.summary = QCoreApplication::translate(
            "Games", "Type the numbers the student marked, separated by spaces "
                     "or commas.");
    else if (numbers == 0)
        check.summary = QCoreApplication::translate("Games", "No number from 1 to %1 was typed.")
                            .arg(kGameRows);
    else if (!notCalled.isEmpty())
        check.summary =
            QCoreApplication::translate("Games", "Not called yet: %1.").arg(joined(notCalled));
    else if (clean)
        check.summary = QCoreApplication::translate("Games", "Every number was called.");
    else
        check.summary = QCoreApplication::translate(
                            "Games", "Every number typed from 1 to %1 was called; the other "
                                     "entries are listed above.")
                            .arg(kGameRows);
    // The check compares tokens against the cap, not entries, so the note appears whenever any
    // token went unchecked.
    if (tokens.size() > kMaxClaimEntries)
        check.summary +=
            QCoreApplication::translate("Games", " Only the first %1 entries were checked.")
                .arg(kMaxClaimEntries);
    return check;
}

} // namespace quillory
