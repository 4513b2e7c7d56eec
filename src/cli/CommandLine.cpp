// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/CommandLine.h"

#include "cli/CommandParser.h"
#include "cli/GameCommands.h"
#include "cli/LibraryCommands.h"
#include "cli/PrintProgress.h"
#include "games/GamesFolder.h"
#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestFile.h"
#include "library/TestIndex.h"
#include "library/TextFiles.h"
#include "printing/CribShuffle.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "printing/PaperChoice.h"
#include "printing/PdfFilePrinter.h"
#include "printing/PrintRoutines.h"
#include "printing/TextShaping.h"
#include "quillory/Version.h"
#include "settings/CountLimits.h"
#include "settings/TestNoClaim.h"
#include "settings/prefModule.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>
#include <optional>

namespace quillory {

namespace {

const QString kCount = QStringLiteral("count");
const QString kStudents = QStringLiteral("students");
const QString kTest = QStringLiteral("test");
const QString kOutput = QStringLiteral("output");
const QString kPaper = QStringLiteral("paper");

// --paper, else the paper the system's printing tools would take; nothing when --paper
// names no size. Says on standard error which size stands in for a name the paper table
// lacks, and when the pages are scaled down to fit.
std::optional<Paper> paperOf(const CommandArguments &args)
{
    QString note;
    const std::optional<Paper> paper =
        choosePaper(systemPaperSettings(args.value(kPaper).value_or(QString())), &note);
    if (paper)
        for (const QString &said :
             {note, fitNote(paper->name, QSizeF(paper->width, paper->height))})
            if (!said.isEmpty())
                printLine(stderr, QStringLiteral("quillory: note: ") + said);
    return paper;
}

QString badPaper(const CommandArguments &args)
{
    return QStringLiteral("--paper must be a paper size such as a4 or letter, not '%1'")
        .arg(args.value(kPaper).value_or(QString()));
}

QCommandLineOption paperOption()
{
    return valueOption(
        kPaper, QStringLiteral("SIZE"),
        QStringLiteral("The paper: a4, letter, legal, a5 or any size of the "
                       "system's paper table, in any letter case (default: "
                       "PAPERSIZE, then /etc/papersize, then the locale's country)."));
}

// "--count" and "--students": how many of what, within the limits every count shares.
QCommandLineOption countOption(const QString &name, const QString &what)
{
    return valueOption(name, QStringLiteral("N"),
                       QStringLiteral("How many %1: a whole number from %2 to %3 (default 1).")
                           .arg(what)
                           .arg(kMinCount)
                           .arg(kMaxCount));
}

// "--output" of the commands that write one PDF.
QCommandLineOption pdfOutputOption()
{
    return valueOption(kOutput, QStringLiteral("FILE.pdf"),
                       QStringLiteral("The PDF file to write, replaced whole or not at all; "
                                      "- for standard output."));
}

// A whole number from 1 to kMaxCount, written in plain digits.
std::optional<qint32> parseCount(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const qint32 n = text.toInt();
    if (n < kMinCount || n > kMaxCount)
        return std::nullopt;
    return n;
}

QtMessageHandler g_qtHandler = nullptr;

// The offscreen platform warns about a runtime folder it never uses; on a command line
// that is only noise beside our own messages.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: ")))
        return;
    if (g_qtHandler)
        g_qtHandler(type, context, message);
}

// The Qt side that drawing text needs, without any display: the offscreen platform
// unless the caller chose one.
struct GuiForPrinting
{
    static int offscreenUnlessChosen()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        g_qtHandler = qInstallMessageHandler(quietHandler);
        quietFontNotes();
        return 1;
    }
    int argc = offscreenUnlessChosen(); // before the application object is made
    char name[9] = "quillory";
    char *argv[2] = {name, nullptr};
    QGuiApplication app{argc, argv};
};

int printCards(const CommandArguments &args)
{
    const QString countText = args.value(kCount).value_or(QStringLiteral("1"));
    const std::optional<qint32> count = parseCount(countText);
    if (!count)
        return args.usageError(
            QStringLiteral("--count must be a whole number from 1 to %1, not '%2'")
                .arg(kMaxCount)
                .arg(countText));
    const std::optional<QString> output = args.value(kOutput);
    if (!output || output->isEmpty())
        return args.usageError(QStringLiteral("print cards needs --output FILE.pdf"));
    const std::optional<Paper> paper = paperOf(args);
    if (!paper)
        return args.usageError(badPaper(args));

    // Cards are written without Qt's drawing, unless the maker line needs a font.
    std::optional<GuiForPrinting> gui;
    Module1::BatchSize = *count;
    PdfFilePrinter dialog(*output, QStringLiteral("Game Cards"));
    dialog.setPaper(*paper);
    dialog.setBeforeDrawing([&gui] {
        if (!gui)
            gui.emplace();
    });
    PrintProgress progress;
    ProgressPrintDialog shown(dialog, progress, QStringLiteral("Game Cards"), *count);
    Module1::PrintGameCards(shown);
    progress.show(QStringLiteral("writing %1").arg(*output));
    QString error;
    const bool written = dialog.commit(&error);
    progress.done();
    if (!written)
        return reportFailure(QStringLiteral("could not write %1: %2").arg(*output, error));
    return StatusDone;
}

int printCribs(const CommandArguments &args)
{
    const std::optional<QString> test = args.value(kTest);
    if (!test || test->isEmpty())
        return args.usageError(QStringLiteral("print cribs needs --test NAME"));
    qint32 copies = 1;
    if (const std::optional<QString> students = args.value(kStudents)) {
        const std::optional<qint32> n = parseCount(*students);
        if (!n)
            return args.usageError(
                QStringLiteral("--students must be a whole number from 1 to %1, not '%2'")
                    .arg(kMaxCount)
                    .arg(*students));
        copies = *n;
    }
    const std::optional<QString> output = args.value(kOutput);
    if (!output || output->isEmpty())
        return args.usageError(QStringLiteral("print cribs needs --output PREFIX"));
    // Two files cannot share one stream.
    if (*output == u"-")
        return args.usageError(
            QStringLiteral("print cribs writes two files; --output - is for one"));
    const std::optional<Paper> paper = paperOf(args);
    if (!paper)
        return args.usageError(badPaper(args));

    // As the desktop program starts: the library (made on first use), then the
    // preferences.
    Module1::CheckFolder();
    const QString folder = libraryFolder();
    const std::optional<TestIndex> index = readIndex(folder);
    if (!index)
        return reportFailure(kNoIndexMessage);
    qsizetype found = -1;
    for (qsizetype i = 0; i < index->size() && found < 0; ++i) {
        if (index->at(i).name.compare(*test, Qt::CaseInsensitive) == 0)
            found = i;
    }
    if (found < 0)
        return reportFailure(
            QStringLiteral("there is no test named \"%1\" in the test library").arg(*test));
    const TestIndexEntry &entry = index->at(found);
    QString error;
    QAPairs pairs;
    if (isDefaultTestRow(found)) {
        pairs = DefaultTest();
    } else {
        const std::optional<QAPairs> load = loadTestForCribs(folder, entry, &error);
        if (!load)
            return reportFailure(error);
        pairs = *load;
    }

    prefModule::loadPrefs();
    GuiForPrinting gui;
    Module1::CurrentTest = entry.name;
    const CribTable SelTest = cribShuffle(pairs);
    // Characters no font has print blank; the pages still go out.
    if (const QString missing = missingGlyphWarning(entry.name, SelTest); !missing.isEmpty())
        printLine(stderr, QStringLiteral("quillory: warning: ") + missing);
    // Counted in the preferences at once, under their lock, so that no run beside this
    // one prints the same number; given back should this run fail before its pages are
    // in place.
    prefModule::TestNoClaim testNo;
    if (!testNo.claim(&error))
        return reportFailure(QStringLiteral("could not save the test number: %1").arg(error));
    Module1::BatchSize = copies;

    // "--output week3.pdf" names week3-teacher.pdf, not week3.pdf-teacher.pdf.
    QString prefix = *output;
    if (prefix.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && prefix.size() > 4)
        prefix.chop(4);
    const QString teacherPath = prefix + QStringLiteral("-teacher.pdf");
    const QString studentsPath = prefix + QStringLiteral("-students.pdf");
    PdfFilePrinter teacher(teacherPath, QStringLiteral("Teacher Crib: ") + entry.name);
    PdfFilePrinter students(studentsPath, QStringLiteral("Student Crib: ") + entry.name);
    teacher.setPaper(*paper);
    students.setPaper(*paper);
    PrintProgress progress;
    ProgressPrintDialog shownStudents(students, progress, QStringLiteral("Student's Cribs"),
                                      copies);
    Module1::PrintTeacherCrib(teacher, SelTest);
    Module1::PrintStudentCrib(shownStudents, SelTest);

    // Both files are written and on the disk before either is put in place, so a disk
    // that fills up leaves neither and the number as it was. From then on the number
    // they carry stays counted, so that it is never printed twice; only then do both
    // go in place.
    for (const auto &[dialog, path] :
         {std::pair{&teacher, teacherPath}, {&students, studentsPath}}) {
        progress.show(QStringLiteral("writing %1").arg(path));
        const bool staged = dialog->stage(&error);
        progress.done();
        if (!staged)
            return reportFailure(QStringLiteral("could not write %1: %2").arg(path, error));
    }
    testNo.keep();
    if (!teacher.commit(&error))
        return reportFailure(QStringLiteral("could not write %1: %2").arg(teacherPath, error));
    if (!students.commit(&error)) {
        QFile::remove(teacherPath); // no Teacher's Crib without its Student's Cribs
        return reportFailure(QStringLiteral("could not write %1: %2").arg(studentsPath, error));
    }
    // Kept for playing on the screen; the cribs are printed whether or not it could be.
    if (!recordPrintedGame(entry.name, prefModule::TestNo, SelTest, &error))
        printLine(stderr, QStringLiteral("quillory: warning: ") + error);
    return StatusDone;
}

// The built-in guide, with the pages and footers of Print Help.
int printHelp(const CommandArguments &args)
{
    const std::optional<QString> output = args.value(kOutput);
    if (!output || output->isEmpty())
        return args.usageError(QStringLiteral("print help needs --output FILE.pdf"));
    const std::optional<Paper> paper = paperOf(args);
    if (!paper)
        return args.usageError(badPaper(args));

    GuiForPrinting gui;
    const QString footer = helpFooter(QDateTime::currentDateTime());
    QTextDocument text;
    text.setPlainText(helpTextLines());
    PdfFilePrinter dialog(*output, QStringLiteral("Quillory Help"));
    dialog.setPaper(*paper);
    dialog.print([&](PrintSurface &surface) { drawHelpPages(surface, text, footer); });
    QString error;
    if (!dialog.commit(&error))
        return reportFailure(QStringLiteral("could not write %1: %2").arg(*output, error));
    return StatusDone;
}

Command printCardsCommand()
{
    return {QStringLiteral("print cards"),
            QStringLiteral("[--count N] --output FILE.pdf"),
            QStringLiteral("Writes N Game Cards (default 1), one per page, to FILE.pdf."),
            {countOption(kCount, QStringLiteral("Game Cards")), pdfOutputOption(), paperOption()},
            {},
            {},
            printCards};
}

Command printCribsCommand()
{
    return {QStringLiteral("print cribs"),
            QStringLiteral("--test NAME [--students N] --output PREFIX"),
            QStringLiteral("Advances the test number and writes the test's Teacher's Crib to\n"
                           "PREFIX-teacher.pdf and one Student's Crib (or N copies) to\n"
                           "PREFIX-students.pdf, both from the same shuffle (a PREFIX ending in\n"
                           ".pdf loses it: week3.pdf writes week3-teacher.pdf)."),
            {valueOption(kTest, QStringLiteral("NAME"),
                         QStringLiteral("The test of the test library, in any letter case.")),
             countOption(kStudents, QStringLiteral("Student's Cribs")),
             valueOption(kOutput, QStringLiteral("PREFIX"),
                         QStringLiteral("Where the two PDF files go, each replaced whole or not "
                                        "at all.")),
             paperOption()},
            {},
            {},
            printCribs};
}

Command printHelpCommand()
{
    return {QStringLiteral("print help"),
            QStringLiteral("--output FILE.pdf"),
            QStringLiteral("Writes the user guide to FILE.pdf, as Print Help prints it."),
            {pdfOutputOption(), paperOption()},
            {},
            {},
            printHelp};
}

// Every command, in the order the help lists them.
QList<Command> commands()
{
    return {printCardsCommand(), printCribsCommand(), printHelpCommand(), listCommand(),
            importCommand(),     gamesCommand(),      gameCommand()};
}

// The overall help: each command's usage line and what it does.
QString usageText(const QList<Command> &all)
{
    const auto line = [](const QString &words, const QString &what) {
        return QStringLiteral("  %1%2\n").arg(words, -28).arg(what);
    };
    QString text = QStringLiteral("Usage:\n") +
                   line(QStringLiteral("quillory"), QStringLiteral("start the desktop program"));
    for (const Command &command : all) {
        text += QStringLiteral("  quillory ") + command.name;
        if (!command.synopsis.isEmpty())
            text += u' ' + command.synopsis;
        text += u'\n';
        for (const QString &summaryLine : command.summary.split(u'\n'))
            text += QStringLiteral("        ") + summaryLine + u'\n';
    }
    text += line(QStringLiteral("quillory --help"), QStringLiteral("show this help"));
    text += line(QStringLiteral("quillory --version"), QStringLiteral("show the version"));
    text += line(QStringLiteral("quillory COMMAND --help"),
                 QStringLiteral("show the options of a command"));
    text += QStringLiteral("\nN is a whole number from %1 to %2. NAME is a test of the test "
                           "library, in any\nletter case.\n")
                .arg(kMinCount)
                .arg(kMaxCount);
    return text + helpFootnote();
}

} // namespace

int runCommandLine(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    // The program's own options come before the command's words; everything from the
    // first word on belongs to the command.
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    parser.addOptions({help, version});
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(QStringList{QStringLiteral("quillory")} + args))
        return reportUsageError(parserError(parser));
    const QList<Command> all = commands();
    const QStringList words = parser.positionalArguments();
    if (parser.isSet(version) && !parser.isSet(help)) {
        printLine(stdout, QStringLiteral("quillory ") + quillory::shortVersionText());
        return StatusDone;
    }
    if (parser.isSet(help) || words.isEmpty() || words.constFirst() == u"help") {
        std::fputs(usageText(all).toLocal8Bit().constData(), stdout);
        return StatusDone;
    }

    // The command whose name the first words spell out.
    for (const Command &command : all) {
        const QStringList name = command.name.split(u' ');
        if (words.mid(0, name.size()) == name) {
            CommandArguments commandArgs(command);
            if (const std::optional<int> status = commandArgs.parse(words.mid(name.size())))
                return *status;
            return command.run(commandArgs);
        }
    }
    // A first word that only begins command names ("print"): which ones it may go on to.
    QStringList next;
    for (const Command &command : all) {
        const QStringList name = command.name.split(u' ');
        if (name.size() > 1 && name.constFirst() == words.constFirst())
            next.append(u'\'' + name.at(1) + u'\'');
    }
    if (next.isEmpty())
        return reportUsageError(QStringLiteral("unknown command '%1'").arg(words.constFirst()));
    if (words.size() > 1 && (words.at(1) == u"--help" || words.at(1) == u"-h")) {
        std::fputs(usageText(all).toLocal8Bit().constData(), stdout);
        return StatusDone;
    }
    QString choice = next.join(QStringLiteral(", "));
    if (next.size() > 1)
        choice.replace(choice.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" or "));
    QString message = words.constFirst() + QStringLiteral(" needs ") + choice;
    if (words.size() > 1)
        message += QStringLiteral(", not '%1'").arg(words.at(1));
    return reportUsageError(message);
}

} // namespace quillory
