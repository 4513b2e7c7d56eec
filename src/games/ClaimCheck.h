// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillory {

// One entry of a claim: what the teacher typed between spaces or commas, and what it is.
struct ClaimEntry
{
    enum class Kind {
        Called,     // a number from 1 to 25 called so far
        NotCalled,  // a number from 1 to 25 not called yet
        OutOfRange, // a number, but none that a game card holds
        Repeated,   // a number typed before in this claim
        NotANumber,
    };
    QString typed;
    Kind kind = Kind::NotANumber;
    int number = 0;   // for a number from 1 to 25
    int question = 0; // Called: the question that called it, from 1

    // The entry as the Play window shows it, e.g. "14: called with question 3".
    QString text() const;
    bool operator==(const ClaimEntry &) const = default;
};

// The check of a claim.
struct ClaimCheck
{
    QList<ClaimEntry> entries;
    // One line: every number was called, or which were not.
    QString summary;
    // True when at least one number was typed and every entry is a number called so far.
    bool allCalled = false;
};

// At most this many entries are checked; a card has 25 numbers.
inline constexpr int kMaxClaimEntries = 50;

// Checks the numbers a student marked (typed separated by spaces, commas or semicolons;
// digits of any script) against the numbers called so far, in calling order.
ClaimCheck checkClaim(const QString &typed, const QList<int> &calledSoFar);

} // namespace quillory
