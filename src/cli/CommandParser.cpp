// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/CommandParser.h"

#include "cli/CliTexts.h"
#include "library/TextFiles.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>

namespace quillory {

namespace {

const QString kHelp = QStringLiteral("help");

} // namespace

namespace {

// The first error met writing to standard output; 0 while there was none.
int g_standardOutputError = 0;

} // namespace

QString shownSafely(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

void printText(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size()) &&
        std::fflush(stream) == 0;
    if (!written && stream == stdout && g_standardOutputError == 0)
        g_standardOutputError = errno != 0 ? errno : EIO;
}

void printLine(FILE *stream, const QString &text)
{
    printText(stream, text + u'\n');
}

int checkedStandardOutput(int status)
{
    errno = 0;
    if (std::fflush(stdout) != 0 && g_standardOutputError == 0)
        g_standardOutputError = errno != 0 ? errno : EIO;
    if (g_standardOutputError == 0)
        return status;
    if (g_standardOutputError == EPIPE) {
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        return status; // should the signal be blocked
    }
    return reportFailure(CliTexts::tr("could not write to standard output: %1")
                             .arg(systemErrorText(g_standardOutputError)));
}

int reportFailure(const QString &message)
{
    printLine(stderr, QStringLiteral("quillory: ") + message);
    return StatusFailed;
}

int cannotWrite(const QString &output, const QString &error)
{
    return reportFailure(
        //: %1 is a file, or the words "to standard output"; %2 the reason.
        CliTexts::tr("could not write %1: %2")
            .arg(output == u"-" ? CliTexts::tr("to standard output") : output, error));
}

int reportUsageError(const QString &message)
{
    printLine(stderr,
              QStringLiteral("quillory: ") + CliTexts::tr("%1 (see quillory --help)").arg(message));
    return StatusBadArgument;
}

QString helpFootnote()
{
    return CliTexts::tr("Exit status: 0 done, 1 the test was refused or a file could not be "
                        "written,\n2 a bad argument.\n");
}

QString parserError(const QCommandLineParser &parser)
{
    // Qt's sentence ("Unknown option 'x'.") in the form of our own messages.
    QString text = parser.errorText();
    if (text.endsWith(u'.'))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QCommandLineOption valueOption(const QString &name, const QString &valueName,
                               const QString &description)
{
    return QCommandLineOption(name, description, valueName);
}

CommandArguments::CommandArguments(const Command &command) : m_command(command)
{
    m_parser.setApplicationDescription(m_command.summary);
    m_parser.addOption(
        QCommandLineOption({QStringLiteral("h"), kHelp},
                           QCoreApplication::translate("CommandLine", "Show this help and exit.")));
    m_parser.addOptions(m_command.options);
    if (!m_command.arguments.isEmpty())
        m_parser.addPositionalArgument(m_command.arguments, m_command.argumentsHelp,
                                       m_command.arguments);
}

std::optional<int> CommandArguments::parse(const QStringList &args)
{
    // A negative number is a value, not a cluster of options: "game -5" asks for test
    // number -5. Such words go after "--", which ends the options, in their order.
    QStringList words = args;
    static const QRegularExpression negative(QStringLiteral("^-[0-9]+$"));
    if (!m_command.arguments.isEmpty() && !words.contains(QStringLiteral("--"))) {
        const QStringList numbers = words.filter(negative);
        if (!numbers.isEmpty()) {
            words.removeIf([](const QString &w) { return negative.match(w).hasMatch(); });
            words += QStringLiteral("--");
            words += numbers;
        }
    }
    // The parser skips its first word, the program's name.
    if (!m_parser.parse(QStringList{QStringLiteral("quillory")} + words))
        return usageError(parserError(m_parser));
    if (m_parser.isSet(kHelp)) {
        printText(stdout, helpText());
        return StatusDone;
    }
    // A value given twice would leave one of them silently unused.
    for (const QCommandLineOption &option : m_command.options) {
        if (!option.valueName().isEmpty() && m_parser.values(option).size() > 1)
            return usageError(QCoreApplication::translate("CommandLine", "--%1 given twice")
                                  .arg(option.names().constFirst()));
    }
    if (m_command.arguments.isEmpty() && !m_parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "unknown argument '%1'")
                              .arg(m_parser.positionalArguments().constFirst()));
    return std::nullopt;
}

std::optional<QString> CommandArguments::value(const QString &option) const
{
    if (!m_parser.isSet(option))
        return std::nullopt;
    return m_parser.value(option);
}

bool CommandArguments::isSet(const QString &option) const
{
    return m_parser.isSet(option);
}

QStringList CommandArguments::positional() const
{
    return m_parser.positionalArguments();
}

int CommandArguments::usageError(const QString &message) const
{
    printLine(stderr, QStringLiteral("quillory: ") +
                          QCoreApplication::translate("CommandLine", "%1 (see quillory %2 --help)")
                              .arg(message, m_command.name));
    return StatusBadArgument;
}

QString CommandArguments::helpText() const
{
    // Qt's help names the program as it was started and lists the options as "[options]";
    // our usage line gives the command's own words instead.
    QString text = m_parser.helpText();
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    text.replace(0, firstLineEnd,
                 QCoreApplication::translate("CommandLine", "Usage: %1")
                     .arg(QStringLiteral("quillory ") + m_command.name +
                          (m_command.synopsis.isEmpty() ? QString() : u' ' + m_command.synopsis)));
    return text + u'\n' + helpFootnote();
}

} // namespace quillory
