#pragma once

#include "library/TestIndex.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillory {

struct QAPair
{
    QString question;
    QString answer;
    bool operator==(const QAPair &) const = default;
};

using QAPairs = QList<QAPair>;

inline constexpr int kPairsInValidTest = 25;
inline const QString kFlagValid = QStringLiteral("Yes");
inline const QString kFlagInvalid = QStringLiteral("No");

// The question is the text before the first tab (the whole line without one); the
// answer the text between the first tab and the second. Anything after that is dropped.
QAPair splitPair(const QString &line);
// question, tab, answer and a line end for every pair.
QByteArray formatTestFile(const QAPairs &pairs);
// "Yes" for exactly 25 pairs, otherwise "No".
QString validityFlag(qsizetype pairCount);

// A name may become a file name only when it holds no '/', '\', NUL or other control
// character, is not empty, "." or "..", and so names a file directly inside the library.
bool isSafeTestName(const QString &name);
// The message shown when a name is refused as a file name.
QString unsafeNameMessage(const QString &name);
// folder/name.txt, or an empty string for a name that is not safe.
QString testFilePath(const QString &folder, const QString &name);

// The pairs of a test file, one per line up to the first empty line or maxLines lines.
// An empty list when the file is missing.
QAPairs readTestPairs(const QString &path, qsizetype maxLines = -1);

// Writes the test file atomically. Fails for an unsafe name or a failed write, leaving
// any old file as it was; error then holds a message for the user.
bool writeTestFile(const QString &folder, const QString &name, const QAPairs &pairs,
                   QString *error = nullptr);
// Removes the test file, if it exists. Fails for an unsafe name (nothing is removed)
// or when the file exists and cannot be removed.
bool removeTestFile(const QString &folder, const QString &name, QString *error = nullptr);

// The outcome of loading a test for cribs: its 25 pairs, or the message that refuses it.
struct CribLoad
{
    QAPairs pairs;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};

inline const QString kInvalidTestMessage =
    QStringLiteral("Sorry, you can only make Cribs from a Valid Test!");

// Loads the test of an index entry for cribs. A test flagged "No" is refused; so is one
// whose file is missing or whose first 25 lines do not all hold a pair, so that a crib
// never mixes two tests.
CribLoad loadTestForCribs(const QString &folder, const TestIndexEntry &entry);

} // namespace quillory
