#include "shell/CommandLine.h"

#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestFile.h"
#include "library/TestIndex.h"
#include "library/TextFiles.h"
#include "printing/CribShuffle.h"
#include "printing/PdfPrintDialog.h"
#include "printing/PrintRoutines.h"
#include "settings/CountLimits.h"
#include "settings/prefModule.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace quillory {

namespace {

enum Status { Ok = 0, Failed = 1, BadArgument = 2 };

const char kUsage[] =
    "Usage:\n"
    "  quillory                    start the desktop program\n"
    "  quillory print cards [--count N] --output FILE.pdf\n"
    "        write N Game Cards (default 1), one per page, to FILE.pdf\n"
    "  quillory print cribs --test NAME [--students N] --output PREFIX\n"
    "        advance the test number and write the test's Teacher's Crib to\n"
    "        PREFIX-teacher.pdf and one Student's Crib (or N copies) to\n"
    "        PREFIX-students.pdf, both from the same shuffle\n"
    "  quillory --help             show this help\n"
    "  quillory --version          show the version\n"
    "\n"
    "N is a whole number from 1 to 999. NAME is a test of the test library, in any\n"
    "letter case. Exit status: 0 done, 1 the test was refused or a file could not be\n"
    "written, 2 a bad argument.\n";

void printLine(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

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

QString versionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(QUILLORY_VERSION_MAJOR)
        .arg(QUILLORY_VERSION_MINOR)
        .arg(QUILLORY_VERSION_REVISION);
}

// The options after "print cards" or "print cribs": "--name value" or "--name=value".
struct Options
{
    std::optional<QString> count, students, test, output;
    bool help = false;
};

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
        std::optional<QString> *slot = name == u"--count"      ? &out.count
                                       : name == u"--students" ? &out.students
                                       : name == u"--test"     ? &out.test
                                                               : &out.output;
        if (slot->has_value())
            return QStringLiteral("%1 given twice").arg(name);
        *slot = *value;
    }
    return std::nullopt;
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
        return 1;
    }
    int argc = offscreenUnlessChosen(); // before the application object is made
    char name[9] = "quillory";
    char *argv[2] = {name, nullptr};
    QGuiApplication app{argc, argv};
};

int printCards(const Options &options)
{
    const QString countText = options.count.value_or(QStringLiteral("1"));
    const std::optional<qint32> count = parseCount(countText);
    if (!count)
        return bad(QStringLiteral("--count must be a whole number from 1 to %1, not '%2'")
                       .arg(kMaxCount)
                       .arg(countText));
    if (!options.output || options.output->isEmpty())
        return bad(QStringLiteral("print cards needs --output FILE.pdf"));

    GuiForPrinting gui;
    Module1::BatchSize = *count;
    PdfPrintDialog dialog(*options.output, QStringLiteral("Game Cards"));
    Module1::PrintGameCards(dialog);
    QString error;
    if (!dialog.commit(&error))
        return failed(QStringLiteral("could not write %1: %2").arg(*options.output, error));
    return Ok;
}

// Saves the preferences as loaded, with the advanced test number.
bool saveTestNo(QString *error)
{
    using namespace prefModule;
    return writeFileAtomically(prefsFilePath(),
                               formatPrefs(Window1Top, Window1Left, QString::number(NoStudents),
                                           QString::number(NoCards), Mode, TestNo),
                               error);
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
    for (qsizetype i = 0; i < index->size() && found < 0; ++i) {
        if (index->at(i).name.compare(*options.test, Qt::CaseInsensitive) == 0)
            found = i;
    }
    if (found < 0)
        return failed(
            QStringLiteral("there is no test named \"%1\" in the test library").arg(*options.test));
    const TestIndexEntry &entry = index->at(found);
    QAPairs pairs;
    if (isDefaultTestRow(found)) {
        pairs = DefaultTest();
    } else {
        const CribLoad load = loadTestForCribs(folder, entry);
        if (!load.ok()) {
            printLine(stderr, load.refusal);
            return Failed;
        }
        pairs = load.pairs;
    }

    prefModule::loadPrefs();
    GuiForPrinting gui;
    Module1::CurrentTest = entry.name;
    const CribTable SelTest = cribShuffle(pairs);
    prefModule::advanceTestNo();
    Module1::BatchSize = copies;

    const QString teacherPath = *options.output + QStringLiteral("-teacher.pdf");
    const QString studentsPath = *options.output + QStringLiteral("-students.pdf");
    PdfPrintDialog teacher(teacherPath, QStringLiteral("Teacher Crib: ") + entry.name);
    PdfPrintDialog students(studentsPath, QStringLiteral("Student Crib: ") + entry.name);
    Module1::PrintTeacherCrib(teacher, SelTest);
    Module1::PrintStudentCrib(students, SelTest);

    // The pages are ready but not yet in place. A failure up to here changes nothing;
    // then the number they carry is saved, so that it is never printed twice.
    for (const auto &[dialog, path] :
         {std::pair{&teacher, teacherPath}, {&students, studentsPath}}) {
        const QString problem = dialog->problem();
        if (!problem.isEmpty())
            return failed(QStringLiteral("could not write %1: %2").arg(path, problem));
    }
    QString error;
    if (!saveTestNo(&error))
        return failed(QStringLiteral("could not save the test number: %1").arg(error));
    if (!teacher.commit(&error))
        return failed(QStringLiteral("could not write %1: %2").arg(teacherPath, error));
    if (!students.commit(&error))
        return failed(QStringLiteral("could not write %1: %2").arg(studentsPath, error));
    return Ok;
}

} // namespace

int runCommandLine(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.isEmpty() || args[0] == u"--help" || args[0] == u"-h" || args[0] == u"help") {
        std::fputs(kUsage, stdout);
        return Ok;
    }
    if (args[0] == u"--version" || args[0] == u"-v") {
        printLine(stdout, QStringLiteral("quillory ") + versionText());
        return Ok;
    }
    if (args[0] != u"print")
        return bad(QStringLiteral("unknown argument '%1'").arg(args[0]));
    if (args.size() < 2)
        return bad(QStringLiteral("print needs 'cards' or 'cribs'"));
    const QString what = args[1];
    const bool cards = what == u"cards";
    if (!cards && what != u"cribs")
        return bad(QStringLiteral("print needs 'cards' or 'cribs', not '%1'").arg(what));

    Options options;
    const QStringList allowed =
        cards ? QStringList{QStringLiteral("--count"), QStringLiteral("--output")}
              : QStringList{QStringLiteral("--test"), QStringLiteral("--students"),
                            QStringLiteral("--output")};
    if (const auto error = parseOptions(args.mid(2), allowed, options))
        return bad(*error);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return Ok;
    }
    return cards ? printCards(options) : printCribs(options);
}

} // namespace quillory
