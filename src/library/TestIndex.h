// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/LibraryTexts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quillory {

// One line of the test index: a validity flag, a comma and the test name.
struct TestIndexEntry
{
    QString flag;
    QString name;
    bool operator==(const TestIndexEntry &) const = default;
};

using TestIndex = QList<TestIndexEntry>;

inline const QString kIndexFileName = QStringLiteral("testindex.txt");
inline const QString kNoIndexMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Library", "There is no Test Index file!"));

// The flag is the text before the first comma (the whole line without one), the name
// everything after it.
TestIndexEntry parseIndexLine(const QString &line);
// Lines up to, not including, the first empty one.
TestIndex parseIndex(const QStringList &lines);
// One "flag,name" line per entry, each with its line end.
QByteArray formatIndex(const TestIndex &entries);

// The most entries the index is read for: far beyond any teacher's library, and a bound on
// what a damaged or hostile index can cost.
inline constexpr qsizetype kMaxIndexEntries = 10000;

QString indexPath(const QString &folder);
// The index of the library folder, or nullopt when the file cannot be opened (or is not a
// regular file); error (if given) then says which: kNoIndexMessage when there is no file,
// else the index named with what is wrong with it. At most kMaxIndexEntries entries are
// read; cut (if given) tells whether more were there, so that an index is never written
// back without them. A line that is not valid UTF-8 is read as Windows-1252, as imports
// are, so that its name keeps its letters when the index is written again.
std::optional<TestIndex> readIndex(const QString &folder, bool *cut = nullptr,
                                   QString *error = nullptr);
// Whether an index read whole looks like no index at all: control characters (a binary
// file, noise) in its lines.
bool looksDamaged(const TestIndex &index);
// The message for an index that looks damaged.
QString damagedIndexMessage(const QString &folder);
inline const QString kIndexTooLongMessage = QStringLiteral(
    QT_TRANSLATE_NOOP("Library", "The test index lists more than 10000 tests, more than "
                                 "Quillory can keep. It was left as it is, so that no "
                                 "test is lost from it."));

// Rewrites the whole index atomically. Fails, writing nothing, when the folder is missing.
bool writeIndex(const QString &folder, const TestIndex &entries, QString *error = nullptr);

} // namespace quillory
