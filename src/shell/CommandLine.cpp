/*
 * Handles the words after the program name: help, version, list, import and the three print
 * commands. runCommandLine() dispatches on the first word; print commands read their options
 * through parseOptions() into an Options record, check numbers with parseCount(), and write PDF
 * files through PdfPrintDialog. GuiForPrinting starts an offscreen QGuiApplication where text has
 * to be drawn, and printCards() builds it only once drawing begins. printCribs() claims a test
 * number, stages both crib files and keeps the number before either file is put in place. Every
 * path returns one of the three exit statuses, with bad() and failed() writing the message to
 * standard error.
 */
#include "shell/CommandLine.h"

#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestFile.h"
#include "library/TestIndex.h"
#include "library/TextFiles.h"
#include "printing/CribShuffle.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "printing/MissingGlyphs.h"
#include "printing/PdfPrintDialog.h"
#include "printing/PrintRoutines.h"
#include "quillory/Version.h"
#include "settings/CountLimits.h"
#include "settings/TestNoClaim.h"
#include "settings/prefModule.h"
#include "shell/LibraryCommands.h"
#include "shell/PrintProgress.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>
#include <optional>

namespace quillory {

namespace {

// The exit statuses named at the end of the usage text.
enum Status { Ok = 0, Failed = 1, BadArgument = 2 };

// printUsage() fills %1 with kMaxCount.
const char kUsage[] =
    "Usage:\n"
    "  quillory                    start the desktop program\n"
    "  quillory print cards [--count N] --output FILE.pdf\n"
    "        write N Game Cards (default 1), one per page, to FILE.pdf\n"
    "  quillory print cribs --test NAME [--students N] --output PREFIX\n"
    "        advance the test number and write the test's Teacher's Crib to\n"
    "        PREFIX-teacher.pdf and one Student's Crib (or N copies) to\n"
    "        PREFIX-students.pdf, both from the same shuffle (a PREFIX ending in\n"
    "        .pdf loses it: week3.pdf writes week3-teacher.pdf)\n"
    "  quillory print help --output FILE.pdf\n"
    "        write the user guide to FILE.pdf, as Print Help prints it\n"
    "  quillory list               list the tests of the test library, one a line:\n"
    "        its flag (Yes for a valid test), a tab and its name\n"
    "  quillory import FILE...     import each file as a new test, as Load Test File\n"
    "        does (exit status 1 when any file was refused)\n"
    "  quillory --help             show this help\n"
    "  quillory --version          show the version\n"
    "\n"
    "N is a whole number from 1 to %1. NAME is a test of the test library, in any\n"
    "letter case. Exit status: 0 done, 1 the test was refused or a file could not be\n"
    "written, 2 a bad argument.\n";

// Flushed after each line so that lines on standard output and standard error come out in the
// order they were written.
void printLine(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void printUsage()
{
    std::fputs(QString::fromUtf8(kUsage).arg(kMaxCount).toLocal8Bit().constData(), stdout);
}

// Bad arguments end with status 2 and a pointer to the help.
int bad(const QString &message)
{
    printLine(stderr,
              QStringLiteral("quillory: ") + message + QStringLiteral(" (see quillory --help)"));
    return BadArgument;
}

int failed(const QString &message)
{
    printLine(stderr, QStringLiteral("quillory: ") + message);
    return Failed;
}

// The options after "print cards" or "print cribs": "--name value" or "--name=value".
struct Options
{
    std::optional<QString> count, students, test, output;
    bool help = false;
};

// Returns the first error message, or nullopt when every word was taken. Example: {"--count=3",
// "--output", "a.pdf"} sets count to "3" and output to "a.pdf". A value is taken as the next word
// whatever it is, so "--output --count" sets output to "--count". A help word anywhere only sets
// the flag.
std::optional<QString> parseOptions(const QStringList &args, const QStringList &allowed,
                                    Options &out)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args[i];
        std::optional<QString> value;
        if (name == u"--help" || name == u"-h") {
            out.help = true;
            continue;
        }
        const qsizetype eq = name.indexOf(u'=');
        // eq > 0 keeps a word that starts with "=" whole; "--=x" splits into the name "--", which
        // no caller allows.
        if (name.startsWith(u"--") && eq > 0) {
            value = name.mid(eq + 1);
            name.truncate(eq);
        }
        if (!allowed.contains(name))
            return QStringLiteral("unknown argument '%1'").arg(name);
        if (!value) {
            if (i + 1 >= args.size())
                return QStringLiteral("%1 needs a value").arg(name);
            value = args[++i];
        }
        // Callers allow only these four names, so anything reaching the last branch is "--output".
        std::optional<QString> *slot = name == u"--count"      ? &out.count
                                       : name == u"--students" ? &out.students
                                       : name == u"--test"     ? &out.test
                                                               : &out.output;
        // A repeat in either form is refused, e.g. "--count=2 --count 3".
        if (slot->has_value())
            return QStringLiteral("%1 given twice").arg(name);
        *slot = *value;
    }
    return std::nullopt;
}

// A whole number from 1 to kMaxCount, written in plain digits.
std::optional<qint32> parseCount(const QString &text)
{
    // At most nine digits, so toInt() cannot overflow: 999999999 is below the largest qint32.
    // Signs, spaces and empty text fail; "007" passes as 7.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const qint32 n = text.toInt();
    if (n < kMinCount || n > kMaxCount)
        return std::nullopt;
    return n;
}

// The handler installed before ours, so messages we do not drop still reach it.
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
    // Called from argc's initializer: members are built in declaration order, so the platform
    // variable and the handler are in place before app is constructed.
    static int offscreenUnlessChosen()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        g_qtHandler = qInstallMessageHandler(quietHandler);
        return 1;
    }
    int argc = offscreenUnlessChosen(); // before the application object is made
    // QGuiApplication keeps references to argc and argv, so they are members that live as long as
    // app and are built before it.
    char name[9] = "quillory";
    char *argv[2] = {name, nullptr};
    QGuiApplication app{argc, argv};
};

int printCards(const Options &options)
{
    // Without --count one card is written.
    const QString countText = options.count.value_or(QStringLiteral("1"));
    const std::optional<qint32> count = parseCount(countText);
    if (!count)
        return bad(QStringLiteral("--count must be a whole number from 1 to %1, not '%2'")
                       .arg(kMaxCount)
                       .arg(countText));
    if (!options.output || options.output->isEmpty())
        return bad(QStringLiteral("print cards needs --output FILE.pdf"));

    // Cards are written without Qt's drawing, unless the maker line needs a font.
    std::optional<GuiForPrinting> gui;
    Module1::BatchSize = *count;
    PdfPrintDialog dialog(*options.output, QStringLiteral("Game Cards"));
    // The callback builds the offscreen application on the first drawing only; a second call finds
    // it made.
    dialog.setBeforeDrawing([&gui] {
        if (!gui)
            gui.emplace();
    });
    PrintProgress progress;
    // Wraps the dialog so that progress is shown over count cards.
    ProgressPrintDialog shown(dialog, progress, QStringLiteral("Game Cards"), *count);
    Module1::PrintGameCards(shown);
    progress.show(QStringLiteral("writing %1").arg(*options.output));
    QString error;
    // commit() writes the file; on failure error holds the reason.
    const bool written = dialog.commit(&error);
    progress.done();
    if (!written)
        return failed(QStringLiteral("could not write %1: %2").arg(*options.output, error));
    return Ok;
}

int printCribs(const Options &options)
{
    if (!options.test || options.test->isEmpty())
        return bad(QStringLiteral("print cribs needs --test NAME"));
    qint32 copies = 1;
    if (options.students) {
        const std::optional<qint32> n = parseCount(*options.students);
        if (!n)
            return bad(QStringLiteral("--students must be a whole number from 1 to %1, not '%2'")
                           .arg(kMaxCount)
                           .arg(*options.students));
        copies = *n;
    }
    if (!options.output || options.output->isEmpty())
        return bad(QStringLiteral("print cribs needs --output PREFIX"));

    // As the desktop program starts: the library (made on first use), then the
    // preferences.
    Module1::CheckFolder();
    const QString folder = libraryFolder();
    const std::optional<TestIndex> index = readIndex(folder);
    if (!index)
        return failed(kNoIndexMessage);
    qsizetype found = -1;
    // The first name equal to the argument ignoring letter case wins.
    for (qsizetype i = 0; i < index->size() && found < 0; ++i) {
        if (index->at(i).name.compare(*options.test, Qt::CaseInsensitive) == 0)
            found = i;
    }
    if (found < 0)
        return failed(
            QStringLiteral("there is no test named \"%1\" in the test library").arg(*options.test));
    const TestIndexEntry &entry = index->at(found);
    QAPairs pairs;
    // The built-in test's row takes its pairs from DefaultTest() instead of reading a file.
    if (isDefaultTestRow(found)) {
        pairs = DefaultTest();
    } else {
        const CribLoad load = loadTestForCribs(folder, entry);
        if (!load.ok())
            return failed(load.refusal);
        pairs = load.pairs;
    }

    prefModule::loadPrefs();
    // Built before the shuffle and the glyph check, which may need the fonts.
    GuiForPrinting gui;
    Module1::CurrentTest = entry.name;
    // One shuffle serves both cribs, so the teacher's and students' pages match.
    const CribTable SelTest = cribShuffle(pairs);
    // Characters no font has print blank; the pages still go out.
    if (const QString missing = missingGlyphWarning(entry.name, SelTest); !missing.isEmpty())
        printLine(stderr, QStringLiteral("quillory: warning: ") + missing);
    // Counted in the preferences at once, under their lock, so that no run beside this
    // one prints the same number; given back should this run fail before its pages are
    // in place.
    prefModule::TestNoClaim testNo;
    // Nothing is written yet when the claim fails.
    if (!testNo.ok())
        return failed(QStringLiteral("could not save the test number: %1").arg(testNo.error()));
    Module1::BatchSize = copies;

    // "--output week3.pdf" names week3-teacher.pdf, not week3.pdf-teacher.pdf.
    QString prefix = *options.output;
    // "week3.PDF" becomes "week3"; a bare ".pdf" is kept, giving ".pdf-teacher.pdf".
    if (prefix.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && prefix.size() > 4)
        prefix.chop(4);
    const QString teacherPath = prefix + QStringLiteral("-teacher.pdf");
    const QString studentsPath = prefix + QStringLiteral("-students.pdf");
    PdfPrintDialog teacher(teacherPath, QStringLiteral("Teacher Crib: ") + entry.name);
    PdfPrintDialog students(studentsPath, QStringLiteral("Student Crib: ") + entry.name);
    PrintProgress progress;
    ProgressPrintDialog shownStudents(students, progress, QStringLiteral("Student's Cribs"),
                                      copies);
    Module1::PrintTeacherCrib(teacher, SelTest);
    Module1::PrintStudentCrib(shownStudents, SelTest);

    // Both files are written and on the disk before either is put in place, so a disk
    // that fills up leaves neither and the number as it was. From then on the number
    // they carry stays counted, so that it is never printed twice; only then do both
    // go in place.
    QString error;
    // A return inside this loop leaves testNo unkept, so the number is handed back.
    for (const auto &[dialog, path] :
         {std::pair{&teacher, teacherPath}, {&students, studentsPath}}) {
        progress.show(QStringLiteral("writing %1").arg(path));
        const bool staged = dialog->stage(&error);
        progress.done();
        if (!staged)
            return failed(QStringLiteral("could not write %1: %2").arg(path, error));
    }
    // From here the number stays counted even if a commit below fails.
    testNo.keep();
    if (!teacher.commit(&error))
        return failed(QStringLiteral("could not write %1: %2").arg(teacherPath, error));
    if (!students.commit(&error)) {
        QFile::remove(teacherPath); // no Teacher's Crib without its Student's Cribs
        return failed(QStringLiteral("could not write %1: %2").arg(studentsPath, error));
    }
    return Ok;
}

// The built-in guide, with the pages and footers of Print Help.
int printHelp(const Options &options)
{
    if (!options.output || options.output->isEmpty())
        return bad(QStringLiteral("print help needs --output FILE.pdf"));

    // Help text is always drawn, so the offscreen application is built at once.
    GuiForPrinting gui;
    const QString footer = helpFooter(QDateTime::currentDateTime());
    QTextDocument text;
    text.setPlainText(helpTextLines());
    PdfPrintDialog dialog(*options.output, QStringLiteral("Quillory Help"));
    // When open() gives no surface nothing is drawn, yet commit() still runs.
    if (std::unique_ptr<PrintSurface> surface = dialog.open())
        drawHelpPages(*surface, text, footer);
    QString error;
    if (!dialog.commit(&error))
        return failed(QStringLiteral("could not write %1: %2").arg(*options.output, error));
    return Ok;
}

} // namespace

// argv[0] is skipped; no words at all, "--help", "-h" or "help" print the usage and succeed.
int runCommandLine(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.isEmpty() || args[0] == u"--help" || args[0] == u"-h" || args[0] == u"help") {
        printUsage();
        return Ok;
    }
    if (args[0] == u"--version" || args[0] == u"-v") {
        printLine(stdout, QStringLiteral("quillory ") + quillory::shortVersionText());
        return Ok;
    }
    // list and import parse their own words.
    if (args[0] == u"list")
        return runListCommand(args.mid(1));
    if (args[0] == u"import")
        return runImportCommand(args.mid(1));
    if (args[0] != u"print")
        return bad(QStringLiteral("unknown argument '%1'").arg(args[0]));
    if (args.size() < 2)
        return bad(QStringLiteral("print needs 'cards', 'cribs' or 'help'"));
    const QString what = args[1];
    if (what == u"help") {
        Options options;
        // print help takes only --output.
        if (const auto error = parseOptions(args.mid(2), {QStringLiteral("--output")}, options))
            return bad(*error);
        if (options.help) {
            std::fputs(kUsage, stdout);
            return Ok;
        }
        return printHelp(options);
    }
    // The command chooses the allowed options, so "print cards --students 3" fails as an unknown
    // argument.
    const bool cards = what == u"cards";
    if (!cards && what != u"cribs")
        return bad(QStringLiteral("print needs 'cards', 'cribs' or 'help', not '%1'").arg(what));

    Options options;
    const QStringList allowed =
        cards ? QStringList{QStringLiteral("--count"), QStringLiteral("--output")}
              : QStringList{QStringLiteral("--test"), QStringLiteral("--students"),
                            QStringLiteral("--output")};
    if (const auto error = parseOptions(args.mid(2), allowed, options))
        return bad(*error);
    // Options are parsed before help is checked, so an unknown word fails even beside --help.
    if (options.help) {
        printUsage();
        return Ok;
    }
    return cards ? printCards(options) : printCribs(options);
}

} // namespace quillory
