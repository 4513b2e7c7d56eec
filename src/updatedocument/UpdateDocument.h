// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>
#include <QUrl>

// The update document: a short text from the maker's web server in which three tagged
// values stand, <CurrentVersion>, <Description> and <Free>. Tags are found by plain text
// search with letter case ignored; nothing else of XML is read.
namespace quillory {

// "<" + name + ">"
QString startTag(const QString &name);
// "</" + name + ">"
QString endTag(const QString &name);
// The text between the first start tag of name and the first end tag after it, exactly
// as it stands (nothing trimmed); empty when either tag is missing.
QString returnValue(const QString &document, const QString &name);

// True when the document's version names the running one: its first three fields,
// split at ".", read as the numbers they begin with (0 for none or a missing field),
// equal major, minor and revision. Only equality counts: an older version is not current.
bool isCurrentVersion(const QString &currentVersion, int major, int minor, int revision);
// The same, against the build's own version.
bool isCurrentVersion(const QString &currentVersion);

// value as the offer dialog shows it: without the controls that set the writing
// direction by hand (U+202A to U+202E, U+2066 to U+2069). One of them left open would
// reverse or reorder the dialog's own text after it; letters keep their own direction
// without them, so a description in any script still reads right.
QString shownText(const QString &value);

// True when the <Free> value is "Yes" in any letter case.
bool isFreeUpgrade(const QString &freeValue);

// The offer's message for version, quoting the running version's short text.
QString upgradeMessage(const QString &version, bool free);

// Where the update document is fetched from: QUILLORY_UPDATE_URL from the environment
// when it is set, else the build's address.
QUrl updateDocumentUrl();

} // namespace quillory
