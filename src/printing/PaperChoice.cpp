// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/PaperChoice.h"

#include <QFile>
#include <QStringList>

namespace quillory {

// Trims the name, then compares it without regard to case against both Qt's name and its key for
// each standard size. Custom is skipped, so it can never be returned. An empty or unknown name
// gives nothing.
std::optional<QPageSize::PageSizeId> paperByName(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    // Ids run from 0 through LastPageSize, and the first size that matches is returned.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto size = QPageSize::PageSizeId(id);
        if (size == QPageSize::Custom)
            continue;
        if (QPageSize::name(size).compare(wanted, Qt::CaseInsensitive) == 0 ||
            QPageSize::key(size).compare(wanted, Qt::CaseInsensitive) == 0)
            return size;
    }
    return std::nullopt;
}

namespace {

// The first size the paper file names: one a line, "#" starting a comment.
std::optional<QPageSize::PageSizeId> fromPaperFile(const QString &text)
{
    // Only the first line that is not blank once its comment is cut off counts. If that line names
    // no known size, nothing is returned and later lines are not tried. For example, "#
    // paper\nletter\n" gives Letter.
    for (const QString &raw : text.split(u'\n')) {
        QString line = raw;
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (!line.isEmpty())
            return paperByName(line);
    }
    return std::nullopt;
}

// Letter where the C library's locales say so; A4 everywhere else, the C locale too.
QPageSize::PageSizeId fromLocale(const QString &locale)
{
    // "en_US.UTF-8@euro": the country is between "_" and "." or "@".
    const qsizetype underscore = locale.indexOf(u'_');
    // A locale with no "_", such as "C" or "POSIX", falls to A4.
    if (underscore < 0)
        return QPageSize::A4;
    QString country = locale.mid(underscore + 1);
    // Cutting at each stop in turn handles both: "en_US.UTF-8@euro" becomes "US.UTF-8@euro", then
    // "US".
    for (QChar stop : {u'.', u'@'}) {
        if (const qsizetype at = country.indexOf(stop); at >= 0)
            country.truncate(at);
    }
    static const QStringList letter{
        QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("MX"), QStringLiteral("PH"),
        QStringLiteral("CL"), QStringLiteral("CO"), QStringLiteral("VE"), QStringLiteral("PR"),
        QStringLiteral("CR"), QStringLiteral("GT"), QStringLiteral("PA"), QStringLiteral("SV"),
        QStringLiteral("NI"), QStringLiteral("HN"), QStringLiteral("DO")};
    // Uppercased, so "en_us" counts as "US".
    return letter.contains(country.toUpper()) ? QPageSize::Letter : QPageSize::A4;
}

} // namespace

std::optional<QPageSize::PageSizeId> choosePaper(const PaperSettings &settings)
{
    // A non-empty option decides alone: an unknown one gives nothing rather than falling through
    // to the later sources.
    if (!settings.option.isEmpty())
        return paperByName(settings.option);
    if (const auto size = paperByName(settings.papersize))
        return size;
    if (const auto size = fromPaperFile(settings.paperFile))
        return size;
    // The C library's order: LC_ALL over LC_PAPER over LANG.
    for (const QString *locale : {&settings.lcAll, &settings.lcPaper, &settings.lang}) {
        // The first non-empty variable decides even when it names no country, which then means A4.
        if (!locale->isEmpty())
            return fromLocale(*locale);
    }
    return QPageSize::A4;
}

PaperSettings systemPaperSettings(const QString &option)
{
    PaperSettings settings;
    settings.option = option;
    settings.papersize = qEnvironmentVariable("PAPERSIZE");
    // An unset or empty PAPERCONF means /etc/papersize is read.
    const QString path = qEnvironmentVariableIsEmpty("PAPERCONF")
                             ? QStringLiteral("/etc/papersize")
                             : qEnvironmentVariable("PAPERCONF");
    QFile file(path);
    // A file that cannot be opened leaves paperFile empty, so fromPaperFile gives nothing.
    if (file.open(QIODevice::ReadOnly))
        settings.paperFile = QString::fromUtf8(file.read(4096)); // a line or two; no more
    settings.lcAll = qEnvironmentVariable("LC_ALL");
    settings.lcPaper = qEnvironmentVariable("LC_PAPER");
    settings.lang = qEnvironmentVariable("LANG");
    return settings;
}

} // namespace quillory
