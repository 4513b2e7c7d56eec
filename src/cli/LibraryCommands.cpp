// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/LibraryCommands.h"

#include "cli/CliTexts.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/TestImport.h"
#include "library/TestIndex.h"

#include <cstdio>
#include <optional>

namespace quillory {

namespace {

// The library as the desktop program finds it: made on first use.
std::optional<TestIndex> libraryIndex()
{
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
    for (const TestIndexEntry &entry : *index)
        printLine(stdout, shownSafely(entry.flag) + u'\t' + shownSafely(entry.name));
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
    for (const QString &note : details.notes)
        printLine(stderr, QStringLiteral("quillory: %1: %2").arg(file, shownSafely(note)));
    if (details.someRefused)
        status = StatusFailed;
}

int runImport(const CommandArguments &args)
{
    const QStringList files = args.positional();
    if (files.isEmpty())
        return args.usageError(CliTexts::tr("import needs at least one FILE"));
    int status = StatusDone;
    for (const QString &file : files) {
        // Read afresh for every file, so that each import sees the ones before it.
        auto index = libraryIndex();
        if (!index)
            return StatusFailed;
        ImportDetails details;
        QString error;
        if (importTestFile(file, *index, &details, &error)) {
            reportWorkbookImport(file, details, status);
            if (details.names.isEmpty())
                printLine(stdout,
                          CliTexts::tr("Imported \"%1\" from %2").arg(details.name, file));
        } else {
            reportFailure(QStringLiteral("%1: %2").arg(file, error));
            status = StatusFailed;
        }
    }
    return status;
}

} // namespace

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
            CliTexts::tr("A text file of question, tab, answer lines, a .csv file of "
                         "question, answer rows, or a spreadsheet (.xlsx, .ods): column A the "
                         "question, column B the answer, each sheet a test."),
            runImport};
}

} // namespace quillory
