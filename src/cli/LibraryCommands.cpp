// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/LibraryCommands.h"

#include "cli/CliTexts.h"
#include "cli/PrintOptions.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestExport.h"
#include "library/TestImport.h"
#include "library/TestIndex.h"
#include "library/TextFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace quillory {

namespace {

// The library as the desktop program finds it: made on first use.
std::optional<TestIndex> libraryIndex()
{
    // CheckFolder runs first, so the library folder exists before the index is read. A failed read
    // is reported here, so callers only return StatusFailed.
    Module1::CheckFolder();
    QString error;
    auto index = readIndex(libraryFolder(), nullptr, &error);
    if (!index)
        reportFailure(error);
    return index;
}

int runList(const CommandArguments &)
{
    Module1::CheckFolder();
    // A test whose file was written but not listed (a run killed between the two) is
    // listed again rather than left unseen.
    QStringList adopted;
    QString error;
    // A failed adoption is only a warning: the listing still runs and can still end with status 0.
    if (!Module1::adoptUnlistedTests(&adopted, &error))
        printLine(stderr, QStringLiteral("quillory: ") + CliTexts::tr("warning: %1").arg(error));
    for (const QString &name : std::as_const(adopted))
        printLine(stderr, QStringLiteral("quillory: ") +
                              CliTexts::tr("the test \"%1\" was in the test library but not in "
                                           "its index; it is listed again")
                                  .arg(shownSafely(name)));
    const auto index = libraryIndex();
    if (!index)
        return StatusFailed;
    // Flag and name are separated by a tab, and both pass through shownSafely.
    for (const TestIndexEntry &entry : *index)
        printLine(stdout, shownSafely(entry.flag) + u'\t' + shownSafely(entry.name));
    // The damaged-index warning comes after the listing, on standard error, and does not change
    // the exit status.
    if (looksDamaged(*index))
        printLine(stderr,
                  QStringLiteral("quillory: ") +
                      CliTexts::tr("warning: %1").arg(damagedIndexMessage(libraryFolder())));
    return StatusDone;
}

// A workbook's tests, one a line as a text file's, and on standard error what was cut,
// skipped or refused; a sheet refused fails the command.
void reportWorkbookImport(const QString &file, const ImportDetails &details, int &status)
{
    for (const QString &name : details.names)
        printLine(stdout, CliTexts::tr("Imported \"%1\" from %2").arg(shownSafely(name), file));
    for (const QString &note : details.sheetNotes)
        printLine(stderr, QStringLiteral("quillory: %1: %2").arg(file, shownSafely(note)));
    // status is only ever raised to a failure, never lowered, so an earlier file's refusal still
    // holds.
    if (details.someRefused)
        status = StatusFailed;
}

// What an import cut, skipped or left out, on standard error, each line naming the file
// and the test.
void reportImportNotes(const QString &file, const ImportDetails &details)
{
    // Each note line names the file and the test, so a run over several files stays readable.
    for (const QString &line : importNoteLines(details.notes))
        printLine(stderr, CliTexts::tr("quillory: %1: the test \"%2\": %3")
                              .arg(file, shownSafely(details.name), line));
}

int runImport(const CommandArguments &args)
{
    // Every positional word is a file. With none, the usage error ends with status 2 before the
    // library is touched.
    const QStringList files = args.positional();
    if (files.isEmpty())
        return args.usageError(CliTexts::tr("import needs at least one FILE"));
    int status = StatusDone;
    for (const QString &file : files) {
        // Read afresh for every file, so that each import sees the ones before it.
        auto index = libraryIndex();
        // A library that cannot be read stops the whole run, even when files remain.
        if (!index)
            return StatusFailed;
        ImportDetails details;
        QString error;
        // A workbook reports each sheet's test through details.names. A single-test file leaves
        // names empty and is reported by details.name instead.
        if (importTestFile(file, *index, &details, &error)) {
            reportWorkbookImport(file, details, status);
            if (details.names.isEmpty())
                printLine(stdout, CliTexts::tr("Imported \"%1\" from %2").arg(details.name, file));
            reportImportNotes(file, details);
        } else {
            // A refused file does not stop the loop: the rest are still imported, and the run ends
            // with status 1.
            reportFailure(QStringLiteral("%1: %2").arg(file, error));
            status = StatusFailed;
        }
    }
    return status;
}

// Writes bytes to standard output, past the C library's buffer, so that a failed write
// shows here.
bool writeStandardOutput(const QByteArray &bytes, QString *error)
{
    // Flushing first puts anything printLine left in the C library's buffer ahead of these bytes.
    std::fflush(stdout);
    QFile out;
    // DontCloseHandle leaves descriptor 1 open when out is destroyed, so later output and
    // checkedStandardOutput still find it. Unbuffered makes a failed write show up in writeAll's
    // result.
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                  QFileDevice::DontCloseHandle)) {
        *error = out.errorString();
        return false;
    }
    return writeAll(out, bytes, error);
}

// Every usage check (one NAME, a non-empty --output, a known format) comes before the library is
// read. A bad command line therefore ends with status 2 and touches nothing.
int runExport(const CommandArguments &args)
{
    const QStringList names = args.positional();
    if (names.size() != 1)
        return args.usageError(QStringLiteral("export needs one NAME"));
    const QString output = args.value(kOutput).value_or(QString());
    if (output.isEmpty())
        return args.usageError(QStringLiteral("export needs --output FILE"));
    // "-" needs no format from its name, because standard output always gets the .txt form.
    if (output != u"-" && !exportFormatFor(output))
        return args.usageError(exportNameMessage(output));
    const auto index = libraryIndex();
    if (!index)
        return StatusFailed;
    const qsizetype row = testRow(*index, names.constFirst());
    // A negative row means no test of that name was found.
    if (row < 0)
        return reportFailure(QStringLiteral("there is no test named \"%1\" in the test library")
                                 .arg(shownSafely(names.constFirst())));
    QString error;
    const std::optional<QAPairs> pairs = testPairs(libraryFolder(), *index, row, &error);
    if (!pairs)
        return reportFailure(error);
    // For "-", the text form goes straight to descriptor 1. Otherwise exportTestFile writes the
    // file, choosing the form by its name.
    const bool written = output == u"-"
                             ? writeStandardOutput(exportBytes(*pairs, ExportFormat::Text), &error)
                             : exportTestFile(output, *pairs, &error);
    // cannotWrite reports the output and why it failed, and returns the failure status.
    if (!written)
        return cannotWrite(output, error);
    return StatusDone;
}

} // namespace

Command exportCommand()
{
    return {QStringLiteral("export"),
            QStringLiteral("NAME --output FILE"),
            QStringLiteral("Writes the test NAME to FILE, to share or to keep: a .txt file in the\n"
                           "import's own form (question, tab, answer; UTF-8) or a .csv file of\n"
                           "question, answer rows, as FILE's name ends; - writes the .txt form\n"
                           "to standard output. Either imports back as the same test."),
            {valueOption(kOutput, QStringLiteral("FILE"),
                         QStringLiteral("The .txt or .csv file, replaced whole or not at all; - "
                                        "for standard output."))},
            QStringLiteral("NAME"),
            QStringLiteral("The test of the test library, in any letter case."),
            runExport};
}

Command listCommand()
{
    return {QStringLiteral("list"),
            {},
            CliTexts::tr("Lists the tests of the test library, one a line: its flag (Yes for "
                         "a\nvalid test), a tab and its name."),
            {},
            {},
            {},
            runList};
}

Command importCommand()
{
    return {QStringLiteral("import"),
            QStringLiteral("FILE..."),
            CliTexts::tr("Imports each file as a new test, as Load Test File does (exit status "
                         "1\nwhen any file was refused)."),
            {},
            QStringLiteral("FILE..."),
            CliTexts::tr("A text file of question, tab, answer lines; a .csv file of "
                         "question, answer rows (separated by commas, semicolons or tabs); "
                         "a question bank in Moodle XML (.xml) or GIFT (.gift, or a .txt "
                         "that is plainly GIFT); a flash-card export with its #separator: "
                         "or #html: header lines (.txt); or a spreadsheet (.xlsx, .ods): "
                         "column A the question, column B the answer, each sheet a test."),
            runImport};
}

} // namespace quillory
