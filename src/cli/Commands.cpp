// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/Commands.h"

#include "cli/CardCommand.h"
#include "cli/CliLanguage.h"
#include "cli/CliTexts.h"
#include "cli/CommandParser.h"
#include "cli/DrawingModule.h"
#include "cli/GameCommands.h"
#include "cli/LibraryCommands.h"
#include "cli/PrintOptions.h"
#include "quillory/Version.h"
#include "settings/CountLimits.h"

#include <QStringList>
#include <cstdio>
#include <optional>

namespace quillory {

namespace {

// The print cribs entry has no words after its options, so its last two text fields stay empty.
// Its run hands the parsed arguments to the drawing module instead of handling them here.
Command printCribsCommand()
{
    return {QStringLiteral("print cribs"),
            QStringLiteral("--test NAME [--students N] --output PREFIX"),
            CliTexts::tr("Advances the test number and writes the test's Teacher's Crib to\n"
                         "PREFIX-teacher.pdf and one Student's Crib (or N copies) to\n"
                         "PREFIX-students.pdf, both from the same shuffle (a PREFIX ending in\n"
                         ".pdf loses it: week3.pdf writes week3-teacher.pdf)."),
            {valueOption(kTest, QStringLiteral("NAME"),
                         CliTexts::tr("The test of the test library, in any letter case.")),
             countOption(kStudents, CliTexts::tr("Student's Cribs")),
             valueOption(kOutput, QStringLiteral("PREFIX"),
                         CliTexts::tr("Where the two PDF files go, each replaced whole or not "
                                      "at all.")),
             paperOption()},
            {},
            {},
            [](const CommandArguments &args) {
                // The name string given here is what runDrawnCommand passes to the module's entry,
                // so it must match the command there.
                return runDrawnCommand(QStringLiteral("print cribs"), args);
            }};
}

// The print help entry takes only --output and --paper and, like print cribs, runs in the drawing
// module.
Command printHelpCommand()
{
    return {QStringLiteral("print help"),
            QStringLiteral("--output FILE.pdf"),
            CliTexts::tr("Writes the user guide to FILE.pdf, as Print Help prints it."),
            {pdfOutputOption(), paperOption()},
            {},
            {},
            [](const CommandArguments &args) {
                return runDrawnCommand(QStringLiteral("print help"), args);
            }};
}

// Every command, in the order the help lists them.
QList<Command> commands()
{
    // runCommand tries the commands in this order and takes the first whose name words begin the
    // given words. Names are compared whole word by whole word, so "games" never matches the
    // command "game".
    return {printCardsCommand(), printCribsCommand(), printHelpCommand(), listCommand(),
            importCommand(),     exportCommand(),     gamesCommand(),     gameCommand()};
}

// The overall help: each command's usage line and what it does.
QString usageText(const QList<Command> &all)
{
    // A negative field width left-aligns the words in 28 columns. For example, "quillory" gets 20
    // blanks before its description. Words longer than 28 columns are not cut, so the description
    // then follows them directly.
    const auto line = [](const QString &words, const QString &what) {
        return QStringLiteral("  %1%2\n").arg(words, -28).arg(what);
    };
    QString text = CliTexts::tr("Usage:\n") +
                   line(QStringLiteral("quillory"), CliTexts::tr("start the desktop program"));
    for (const Command &command : all) {
        // Each command takes a usage line with its name and synopsis. Below it, every line of its
        // summary, split at '\n', is indented by eight blanks.
        text += QStringLiteral("  quillory ") + command.name;
        if (!command.synopsis.isEmpty())
            text += u' ' + command.synopsis;
        text += u'\n';
        for (const QString &summaryLine : command.summary.split(u'\n'))
            text += QStringLiteral("        ") + summaryLine + u'\n';
    }
    text += line(QStringLiteral("quillory --help"), CliTexts::tr("show this help"));
    text += line(QStringLiteral("quillory --version"), CliTexts::tr("show the version"));
    text += line(QStringLiteral("quillory COMMAND --help"),
                 CliTexts::tr("show the options of a command"));
    // The count limits are filled in from CountLimits, so the help always states the range
    // parseCount enforces.
    text += CliTexts::tr("\nN is a whole number from %1 to %2. NAME is a test of the test "
                         "library, in any\nletter case.\n")
                .arg(kMinCount)
                .arg(kMaxCount);
    return text + helpFootnote();
}

// argv[0] is skipped, and each word is decoded from the locale's 8-bit encoding.
int runCommand(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    // The program's own options come before the command's words; everything from the
    // first word on belongs to the command.
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CliTexts::tr("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CliTexts::tr("Show the version."));
    parser.addOptions({help, version});
    // Once the first non-option word is seen, every later word is positional, even "--help". So
    // "quillory print cards --help" reaches the command's own parser rather than this one.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // QCommandLineParser treats the first word as the program's name, so one is put in front. An
    // unknown option before the command, such as "quillory --foo", ends with status 2.
    if (!parser.parse(QStringList{QStringLiteral("quillory")} + args))
        return reportUsageError(parserError(parser));
    const QList<Command> all = commands();
    const QStringList words = parser.positionalArguments();
    // When both --version and --help are given, the help wins.
    if (parser.isSet(version) && !parser.isSet(help)) {
        printLine(stdout, QStringLiteral("quillory ") + quillory::shortVersionText());
        return StatusDone;
    }
    // No command words, or the word "help", show the overall help and end with status 0.
    if (parser.isSet(help) || words.isEmpty() || words.constFirst() == u"help") {
        printText(stdout, usageText(all));
        return StatusDone;
    }

    // The command whose name the first words spell out.
    for (const Command &command : all) {
        const QStringList name = command.name.split(u' ');
        // When fewer words are given than the name has, mid returns a shorter list, which cannot
        // equal the name. For "print cards --count 3", the name ["print","cards"] matches and
        // ["--count","3"] goes on to be parsed.
        if (words.mid(0, name.size()) == name) {
            CommandArguments commandArgs(command);
            // parse gives a status only when the command's help was shown or a usage error was
            // reported. Otherwise the command runs.
            if (const std::optional<int> status = commandArgs.parse(words.mid(name.size())))
                return *status;
            return command.run(commandArgs);
        }
    }
    // A first word that only begins command names ("print"): which ones it may go on to.
    QStringList next;
    // Only multi-word names count here. For "print", this collects 'cards', 'cribs' and 'help'.
    for (const Command &command : all) {
        const QStringList name = command.name.split(u' ');
        if (name.size() > 1 && name.constFirst() == words.constFirst())
            next.append(u'\'' + name.at(1) + u'\'');
    }
    // A first word that starts no command name is an unknown command (status 2).
    if (next.isEmpty())
        return reportUsageError(CliTexts::tr("unknown command '%1'").arg(words.constFirst()));
    // "quillory print --help" falls back to the overall help, which lists every print command.
    if (words.size() > 1 && (words.at(1) == u"--help" || words.at(1) == u"-h")) {
        printText(stdout, usageText(all));
        return StatusDone;
    }
    // The last ", " becomes " or ", giving "'cards', 'cribs' or 'help'".
    QString choice = next.join(QStringLiteral(", "));
    if (next.size() > 1)
        choice.replace(choice.lastIndexOf(QStringLiteral(", ")), 2, CliTexts::tr(" or "));
    //: %1 is a command's first word (print), %2 the words that may follow it.
    QString message = CliTexts::tr("%1 needs %2").arg(words.constFirst(), choice);
    // A wrong second word is quoted back, as in "print needs …, not 'card'".
    if (words.size() > 1)
        message = CliTexts::tr("%1, not '%2'").arg(message, words.at(1));
    return reportUsageError(message);
}

} // namespace

// The language is started before any text is made. checkedStandardOutput can still turn a
// successful status into a failure when a write to standard output failed.
int runCommandLine(int argc, char **argv)
{
    startCommandLineLanguage();
    const int status = checkedStandardOutput(runCommand(argc, argv));
    endCommandLineLanguage();
    return status;
}

} // namespace quillory
