// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/PrintOptions.h"

#include "cli/CliTexts.h"
#include "settings/CountLimits.h"

#include <QRegularExpression>

namespace quillory {

// An absent --paper is passed on as an empty string for systemPaperSettings to resolve. Up to two
// notes, choosePaper's and fitNote's, are printed, and only when a paper was chosen; an empty note
// prints nothing.
std::optional<Paper> paperChoice(const CommandArguments &args, bool sayNotes)
{
    QString note;
    std::optional<Paper> paper =
        choosePaper(systemPaperSettings(args.value(kPaper).value_or(QString())), &note);
    if (paper && sayNotes) {
        for (const QString &said :
             {note, fitNote(paper->name, QSizeF(paper->width, paper->height))}) {
            if (!said.isEmpty())
                printLine(stderr,
                          QStringLiteral("quillory: ") + CliTexts::tr("note: %1").arg(said));
        }
    }
    return paper;
}

// The value given is quoted back, or an empty quote when --paper was absent.
QString badPaper(const CommandArguments &args)
{
    return CliTexts::tr("--paper must be a paper size such as a4 or letter, not '%1'")
        .arg(args.value(kPaper).value_or(QString()));
}

QCommandLineOption paperOption()
{
    return valueOption(kPaper, QStringLiteral("SIZE"),
                       CliTexts::tr("The paper: a4, letter, legal, a5 or any size of the "
                                    "system's paper table, in any letter case (default: "
                                    "PAPERSIZE, then /etc/papersize, then the locale's "
                                    "country)."));
}

// The help text states the same kMinCount to kMaxCount range that parseCount enforces.
QCommandLineOption countOption(const QString &name, const QString &what)
{
    return valueOption(name, QStringLiteral("N"),
                       //: %1 is what is counted (Game Cards, Student's Cribs).
                       CliTexts::tr("How many %1: a whole number from %2 to %3 (default 1).")
                           .arg(what)
                           .arg(kMinCount)
                           .arg(kMaxCount));
}

QCommandLineOption pdfOutputOption()
{
    return valueOption(kOutput, QStringLiteral("FILE.pdf"),
                       CliTexts::tr("The PDF file to write, replaced whole or not at all; "
                                    "- for standard output."));
}

std::optional<qint32> parseCount(const QString &text)
{
    // Allowing at most nine digits means toInt cannot overflow qint32. Leading zeros pass, so
    // "007" gives 7.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const qint32 n = text.toInt();
    // A value outside kMinCount..kMaxCount gives nothing, just as text that is not plain digits
    // does.
    if (n < kMinCount || n > kMaxCount)
        return std::nullopt;
    return n;
}

} // namespace quillory
