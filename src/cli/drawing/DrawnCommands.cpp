// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/CardCommand.h"
#include "cli/CliLanguage.h"
#include "cli/CliTexts.h"
#include "cli/CommandParser.h"
#include "cli/PrintOptions.h"
#include "cli/PrintProgress.h"
#include "cli/drawing/CribFiles.h"
#include "cli/drawing/ProgressPrintDialog.h"
#include "games/GamesFolder.h"
#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/LibraryTexts.h"
#include "library/Module1.h"
#include "library/TestFile.h"
#include "library/TestIndex.h"
#include "library/TextFiles.h"
#include "printcore/PaperChoice.h"
#include "printing/CribRun.h"
#include "printing/CribShuffle.h"
#include "printing/HelpPages.h"
#include "printing/HelpText.h"
#include "printing/PdfFilePrinter.h"
#include "printing/PrintRoutines.h"
#include "printing/SharedShaping.h"
#include "printing/TextShaping.h"
#include "settings/CountLimits.h"
#include "settings/Translations.h"
#include "settings/prefModule.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>
#include <optional>
#include <variant>

namespace quillory {

namespace {

// The paper; nothing when --paper names no size.
std::optional<Paper> paperOf(const CommandArguments &args)
{
    return paperChoice(args);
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

// Game Cards whose maker line the card font cannot show, drawn as for a printer into
// the PDF, with the fonts Qt finds.
int printCards(const CommandArguments &args)
{
    // The command line's own part said what there was to say of the paper.
    const std::variant<CardJob, int> parsed = cardJob(args, false);
    if (const int *status = std::get_if<int>(&parsed))
        return *status;
    const CardJob &job = std::get<CardJob>(parsed);
    Module1::BatchSize = job.count;
    PdfFilePrinter dialog(job.output, CliTexts::tr("Game Cards"));
    dialog.setPaper(job.paper);
    PrintProgress progress;
    ProgressPrintDialog shown(dialog, progress, CliTexts::tr("Game Cards"), job.count);
    Module1::PrintGameCards(shown);
    progress.show(CliTexts::tr("writing %1").arg(job.output));
    QString error;
    const bool written = dialog.commit(&error);
    progress.done();
    if (!written)
        return cannotWrite(job.output, error);
    return StatusDone;
}

int printCribs(const CommandArguments &args)
{
    const std::optional<QString> test = args.value(kTest);
    if (!test || test->isEmpty())
        return args.usageError(CliTexts::tr("print cribs needs --test NAME"));
    qint32 copies = 1;
    if (const std::optional<QString> students = args.value(kStudents)) {
        const std::optional<qint32> n = parseCount(*students);
        if (!n)
            return args.usageError(
                CliTexts::tr("--students must be a whole number from 1 to %1, not '%2'")
                    .arg(kMaxCount)
                    .arg(*students));
        copies = *n;
    }
    const std::optional<QString> output = args.value(kOutput);
    if (!output || output->isEmpty())
        return args.usageError(CliTexts::tr("print cribs needs --output PREFIX"));
    // Two files cannot share one stream.
    if (*output == u"-")
        return args.usageError(CliTexts::tr("print cribs writes two files; --output - is for one"));
    const std::optional<Paper> paper = paperOf(args);
    if (!paper)
        return args.usageError(badPaper(args));

    // As the desktop program starts: the library (made on first use), then the
    // preferences.
    Module1::CheckFolder();
    const QString folder = libraryFolder();
    bool cut = false;
    QString error;
    const std::optional<TestIndex> index = readIndex(folder, &cut, &error);
    if (!index)
        return reportFailure(error);
    qsizetype found = -1;
    for (qsizetype i = 0; i < index->size() && found < 0; ++i) {
        if (index->at(i).name.compare(*test, Qt::CaseInsensitive) == 0)
            found = i;
    }
    // An index that is no index says so, rather than that the test is not in it.
    if (found < 0 && looksDamaged(*index))
        return reportFailure(damagedIndexMessage(folder));
    if (found < 0 && cut)
        return reportFailure(LibraryTexts::shown(kIndexTooLongMessage));
    if (found < 0)
        return reportFailure(
            CliTexts::tr("there is no test named \"%1\" in the test library").arg(*test));
    const TestIndexEntry &entry = index->at(found);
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
    Module1::CurrentTest = entry.name;
    const CribTable SelTest = cribShuffle(pairs);
    // The check and both cribs draw the same texts: each is shaped once.
    const SharedShaping shaping;
    // Characters no font has print blank; the pages still go out.
    if (const QString missing = missingGlyphWarning(entry.name, SelTest); !missing.isEmpty())
        printLine(stderr, QStringLiteral("quillory: ") + CliTexts::tr("warning: %1").arg(missing));
    Module1::BatchSize = copies;

    // "--output week3.pdf" names week3-teacher.pdf, not week3.pdf-teacher.pdf.
    QString prefix = *output;
    if (prefix.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && prefix.size() > 4)
        prefix.chop(4);
    CribFiles files(prefix + QStringLiteral("-teacher.pdf"),
                    prefix + QStringLiteral("-students.pdf"), *paper, copies);
    // What a run killed part-way left here is settled first: its pair whole, or gone.
    files.settleLeftovers();
    const CribRunOutcome outcome = runCribPrint(SelTest, files);
    for (const QString &warning : outcome.warnings)
        printLine(stderr, QStringLiteral("quillory: ") + CliTexts::tr("warning: %1").arg(warning));
    switch (outcome.failure) {
    case CribRunOutcome::Failure::None:
        return StatusDone;
    case CribRunOutcome::Failure::NumberNotSaved:
        return reportFailure(CliTexts::tr("could not save the test number: %1").arg(outcome.error));
    case CribRunOutcome::Failure::NotWritten:
    case CribRunOutcome::Failure::NotPlaced:
        return reportFailure(CliTexts::tr("could not write %1").arg(outcome.error));
    }
    return StatusFailed;
}

// The built-in guide, with the pages and footers of Print Help.
int printHelp(const CommandArguments &args)
{
    const std::optional<QString> output = args.value(kOutput);
    if (!output || output->isEmpty())
        return args.usageError(CliTexts::tr("print help needs --output FILE.pdf"));
    const std::optional<Paper> paper = paperOf(args);
    if (!paper)
        return args.usageError(badPaper(args));

    const QString footer = helpFooter(QDateTime::currentDateTime());
    QTextDocument text;
    text.setPlainText(helpTextLines());
    PdfFilePrinter dialog(*output, QCoreApplication::translate("Help", "Quillory Help"));
    dialog.setPaper(*paper);
    dialog.print([&](PrintSurface &surface) { drawHelpPages(surface, text, footer); });
    QString error;
    if (!dialog.commit(&error))
        return cannotWrite(*output, error);
    return StatusDone;
}

} // namespace

} // namespace quillory

// What the command line calls once it has loaded this module (see cli/DrawingModule.h).
extern "C" __attribute__((visibility("default"))) int
quillory_drawn_command(const QString &command, const quillory::CommandArguments &args)
{
    using namespace quillory;
    // Qt's drawing for the pages, and the texts in the user's language from the first
    // message on (the command line's own application object has ended).
    GuiForPrinting gui;
    installTranslations(translationFolders(commandLineFolder()));
    if (command == u"print cribs")
        return printCribs(args);
    if (command == u"print help")
        return printHelp(args);
    if (command == u"print cards")
        return printCards(args);
    return reportFailure(CliTexts::tr("no command %1 to draw").arg(command));
}
