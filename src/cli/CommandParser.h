// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <optional>

namespace quillory {

// The command line's exit statuses, as its help and manual page document them.
enum ExitStatus : int {
    StatusDone = 0,
    StatusFailed = 1,      // refused, or a file could not be written
    StatusBadArgument = 2, // an unknown command or option, a missing or wrong value
};

class CommandArguments;

// One command of the command line, as a table entry: adding a command or an option is
// adding a line here and its handling in run.
struct Command
{
    QString name;     // the words that call it: "print cards"
    QString synopsis; // what follows the name in a usage line: "[--count N] --output FILE.pdf"
    QString summary;  // what it does, for the overall help and the command's own
    QList<QCommandLineOption> options;
    QString arguments;     // its words after the options, as "FILE..."; empty when none
    QString argumentsHelp; // what they are
    std::function<int(const CommandArguments &)> run;
};

// The parsed words after a command's name, and the shared way to end with a usage error.
class CommandArguments final
{
public:
    explicit CommandArguments(const Command &command);

    // Parses args (the words after the command's name). Returns the status to end with
    // when the run ends here: its help shown (0) or a usage error reported (2).
    std::optional<int> parse(const QStringList &args);

    // An option's value, or nothing when it was not given.
    std::optional<QString> value(const QString &option) const;
    bool isSet(const QString &option) const;
    QStringList positional() const;

    // Reports "quillory: <message> (see quillory <command> --help)" on standard error and
    // returns the status of a bad argument.
    int usageError(const QString &message) const;

    // The command's own help, as --help after it prints it.
    QString helpText() const;

private:
    const Command &m_command;
    QCommandLineParser m_parser;
};

// A line on a stream, flushed, in the locale's encoding.
void printLine(FILE *stream, const QString &text);
// A text from the library as a terminal may show it: control characters (which could
// move the cursor, clear the screen or change the colours) as the replacement character.
QString shownSafely(QString text);
// Text as it stands (line ends included), flushed, in the locale's encoding.
void printText(FILE *stream, const QString &text);

// The status a command ends with once what it wrote to standard output is checked: a
// write that failed (a full disk or device, a closed standard output) turns it into a
// failure, reported on standard error. A reader that went away (a pipe to `head`) ends
// the program quietly, by the signal the system sends for it, as other programs end.
int checkedStandardOutput(int status);

// Reports "quillory: <message>" on standard error and returns the status of a failure.
int reportFailure(const QString &message);
// Reports that output (a file, or "-" for standard output) could not be written, and why.
int cannotWrite(const QString &output, const QString &error);

// Reports a usage error of the command line as a whole.
int reportUsageError(const QString &message);

// The lines every help ends with: what N and NAME are, and the exit statuses.
QString helpFootnote();

// What a parser found wrong, as a message of ours: "unknown option 'x'".
QString parserError(const QCommandLineParser &parser);

// An option that takes a value, as the table of a command lists it.
QCommandLineOption valueOption(const QString &name, const QString &valueName,
                               const QString &description);

} // namespace quillory
