/*
 * Runs the list and import commands over the test library. Both parse their words through parse(),
 * which ends the command on a parse error or a help request, then read the index through
 * libraryIndex(), which makes the library folder first and reports an unreadable index on standard
 * error.
 */
#include "shell/LibraryCommands.h"

#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestImport.h"
#include "library/TestIndex.h"

#include <QCommandLineParser>
#include <cstdio>
#include <optional>

namespace quillory {

namespace {

enum Status { Ok = 0, Failed = 1, BadArgument = 2 };

void printLine(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// Parses the words after a command; nullopt to go on, or the status to end with.
std::optional<int> parse(QCommandLineParser &parser, const QString &command,
                         const QStringList &args)
{
    // An empty description keeps the help text to usage and options.
    parser.setApplicationDescription(QString());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    parser.addOption(help);
    // QCommandLineParser treats the first word as the program's name, so "quillory list" or
    // "quillory import" goes in front of the arguments.
    if (!parser.parse(QStringList{QStringLiteral("quillory ") + command} + args)) {
        printLine(stderr, QStringLiteral("quillory: %1 (see quillory %2 --help)")
                              .arg(parser.errorText(), command));
        return BadArgument;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // The help text's "<executable_name>" placeholder becomes "quillory list" or "quillory
        // import".
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("quillory ") + command);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return Ok;
    }
    return std::nullopt;
}

// The library as the desktop program finds it: made on first use.
std::optional<TestIndex> libraryIndex()
{
    Module1::CheckFolder();
    auto index = readIndex(libraryFolder());
    if (!index)
        printLine(stderr, QStringLiteral("quillory: ") + kNoIndexMessage);
    return index;
}

} // namespace

int runListCommand(const QStringList &args)
{
    QCommandLineParser parser;
    if (const auto status = parse(parser, QStringLiteral("list"), args))
        return *status;
    // list takes no words; the first extra one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        printLine(stderr,
                  QStringLiteral("quillory: unknown argument '%1' (see quillory list --help)")
                      .arg(parser.positionalArguments().constFirst()));
        return BadArgument;
    }
    const auto index = libraryIndex();
    if (!index)
        return Failed;
    // Each line is the flag, a tab and the name.
    for (const TestIndexEntry &entry : *index)
        printLine(stdout, entry.flag + u'\t' + entry.name);
    return Ok;
}

int runImportCommand(const QStringList &args)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A text file of question, tab, answer lines, or "
                                                "a .csv file of question, answer rows."),
                                 QStringLiteral("FILE..."));
    if (const auto status = parse(parser, QStringLiteral("import"), args))
        return *status;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        printLine(stderr, QStringLiteral("quillory: import needs at least one FILE (see "
                                         "quillory import --help)"));
        return BadArgument;
    }
    // A refused file does not stop the rest; any refusal makes the status 1, but an unreadable
    // index ends the command at once.
    int status = Ok;
    for (const QString &file : files) {
        // Read afresh for every file, so that each import sees the ones before it.
        auto index = libraryIndex();
        if (!index)
            return Failed;
        const ImportOutcome outcome = importTestFile(file, *index);
        if (outcome.kind == ImportOutcome::Imported) {
            printLine(stdout, QStringLiteral("Imported \"%1\" from %2").arg(outcome.name, file));
        } else {
            printLine(stderr, QStringLiteral("quillory: %1: %2").arg(file, outcome.message));
            status = Failed;
        }
    }
    return status;
}

} // namespace quillory
