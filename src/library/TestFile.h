// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/LibraryTexts.h"
#include "library/TestIndex.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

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

// The name of a test's file in the library folder: the test's name and ".txt".
QString testFileName(const QString &name);

// The files the library keeps for itself, which no test's file may take the place of.
QStringList libraryOwnFileNames();
// True when the name's file would be one of the library's own files, in any letter case
// (many file systems do not tell letter case apart): "testindex" would be the index.
bool isReservedTestName(const QString &name);

// A name may become a file name only when it holds no '/', '\', NUL or other control
// character, is not empty, "." or "..", is not reserved, and so names a file directly
// inside the library.
bool isSafeTestName(const QString &name);
// The message shown when a name is refused as a file name: the reserved-name message for a
// reserved name.
QString unsafeNameMessage(const QString &name);
QString reservedNameMessage(const QString &name);
// folder/name.txt, or an empty string for a name that is not safe.
QString testFilePath(const QString &folder, const QString &name);

// A test name that has passed the file-name rules, and its file in the library folder.
// Only safeTestFile makes one, so that whatever takes one writes or removes that file
// without looking at the name again.
class SafeTestFile final
{
public:
    const QString &name() const { return m_name; }
    const QString &path() const { return m_path; }

private:
    SafeTestFile(QString name, QString path) : m_name(std::move(name)), m_path(std::move(path)) {}
    friend std::optional<SafeTestFile> safeTestFile(const QString &folder, const QString &name,
                                                    QString *error);

    QString m_name;
    QString m_path;
};

// The name's file in folder, or nothing for a name that is not safe (isSafeTestName); error
// (if given) then holds unsafeNameMessage().
std::optional<SafeTestFile> safeTestFile(const QString &folder, const QString &name,
                                         QString *error = nullptr);

// The most a test file is read for browsing: lines, bytes of one line, bytes in all. A
// test has 25 pairs of short texts; anything far beyond is not a test.
inline constexpr qsizetype kMaxTestFileLines = 1000;
inline constexpr qsizetype kMaxTestLineBytes = 4096;
inline constexpr qint64 kMaxTestFileBytes = qint64(1024) * 1024;

// The pairs of a test file, one per line up to the first empty line or maxLines lines
// (at most kMaxTestFileLines). An empty list when the file is missing or not a regular
// file; error (if given) then holds the system's reason, and stays empty otherwise.
QAPairs readTestPairs(const QString &path, qsizetype maxLines = kMaxTestFileLines,
                      QString *error = nullptr);

// Writes the test file atomically. Fails for a failed write, leaving any old file as it
// was; error then holds the reason.
bool writeTestFile(const SafeTestFile &file, const QAPairs &pairs, QString *error = nullptr);
// Removes the test file, if it exists. Fails for an unsafe name (nothing is removed)
// or when the file exists and cannot be removed; error then holds the reason.
bool removeTestFile(const QString &folder, const QString &name, QString *error = nullptr);
bool removeTestFile(const SafeTestFile &file, QString *error = nullptr);

inline const QString kInvalidTestMessage = QStringLiteral(
    QT_TRANSLATE_NOOP("Library", "Sorry, you can only make Cribs from a Valid Test!"));

// The 25 pairs of an index entry's test, loaded for cribs. A test flagged "No" is refused;
// so is one whose file is missing or whose first 25 lines do not all hold a pair, so that a
// crib never mixes two tests. Nothing when refused; error (if given) then holds the message
// that refuses it.
std::optional<QAPairs> loadTestForCribs(const QString &folder, const TestIndexEntry &entry,
                                        QString *error = nullptr);

} // namespace quillory
