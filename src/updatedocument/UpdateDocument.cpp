// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "updatedocument/UpdateDocument.h"

#include "library/LeadingNumber.h"
#include "quillory/Addresses.h"
#include "quillory/Version.h"

#include <QCoreApplication>
#include <QStringList>

namespace quillory {

QString startTag(const QString &name)
{
    return u'<' + name + u'>';
}

QString endTag(const QString &name)
{
    return QStringLiteral("</") + name + u'>';
}

QString returnValue(const QString &document, const QString &name)
{
    const QString start = startTag(name);
    // The search ignores letter case, so "<currentversion>" also matches, and only the first start
    // tag counts.
    const qsizetype p = document.indexOf(start, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    const qsizetype a = p + start.size();
    // The end tag is searched only after the start tag. For example, in "<Free>Yes</Free>" the
    // start tag is found at 0, so a = 6, b = 9, and the value is mid(6, 3) = "Yes".
    const qsizetype b = document.indexOf(endTag(name), a, Qt::CaseInsensitive);
    if (b < 0)
        return {};
    return document.mid(a, b - a);
}

bool isCurrentVersion(const QString &currentVersion, int major, int minor, int revision)
{
    const QStringList fields = currentVersion.split(u'.');
    // A field the version does not have counts as 0, so "1.2" is compared as 1.2.0.
    const auto field = [&](qsizetype i) {
        return i < fields.size() ? leadingNumber(fields[i]) : 0;
    };
    return field(0) == major && field(1) == minor && field(2) == revision;
}

bool isCurrentVersion(const QString &currentVersion)
{
    return isCurrentVersion(currentVersion, kVersionMajor, kVersionMinor, kVersionRevision);
}

QString shownText(const QString &value)
{
    QString shown = value;
    // This works on a copy, so value is left as it was. Each listed control is a single UTF-16
    // unit, so removing one never splits a surrogate pair.
    shown.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    });
    return shown;
}

bool isFreeUpgrade(const QString &freeValue)
{
    // Nothing is trimmed beforehand, so " Yes" with a space, or "Yes." with a full stop, is not a
    // free upgrade.
    return freeValue.compare(u"Yes", Qt::CaseInsensitive) == 0;
}

QString upgradeMessage(const QString &version, bool free)
{
    // %1 is the new version, %2 the running one.
    const QString message =
        free ? QCoreApplication::translate(
                   "Update", "Version %1 is now available. (You are using version %2.) This is a "
                             "free upgrade. Would you like to automatically download this update "
                             "(using your web browser)?")
             : QCoreApplication::translate(
                   "Update", "Version %1 is now available. (You are using version %2.) This is a "
                             "paid upgrade. Would you like to automatically download the trial "
                             "version (using your web browser)?");
    // Both markers are filled in one pass, so a "%2" inside version is not replaced by the running
    // version.
    return message.arg(version, shortVersionText());
}

QUrl updateDocumentUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("QUILLORY_UPDATE_URL");
    // A variable that is set but empty is treated like one that is unset, and the build's address
    // is used.
    return QUrl(fromEnvironment.isEmpty() ? kUpdateDocumentAddress : fromEnvironment);
}

} // namespace quillory
