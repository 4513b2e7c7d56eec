// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/CardCommand.h"

#include "cli/CliTexts.h"
#include "cli/CommandParser.h"
#include "cli/DrawingModule.h"
#include "cli/PrintOptions.h"
#include "cli/PrintProgress.h"
#include "library/TextFiles.h"
#include "printcore/GameCardPdf.h"
#include "printcore/Random.h"
#include "settings/CountLimits.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace quillory {

namespace {

// Writes the cards as they are made: into a temporary file beside the path, put in place
// only once it is whole and on the disk, or onto standard output.
bool writeCards(const CardJob &job, QString *error)
{
    std::unique_ptr<QFileDevice> file;
    QSaveFile *save = nullptr;
    if (job.output == u"-") {
        // Straight to the descriptor, past the C library's buffer: a write that fails (a
        // full device, a closed standard output) shows here, not unseen at exit.
        std::fflush(stdout);
        auto out = std::make_unique<QFile>();
        if (!out->open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::DontCloseHandle)) {
            *error = out->errorString();
            return false;
        }
        file = std::move(out);
    } else {
        // A link, a device or a FIFO named as the output is not written through or replaced.
        if (!saveMayReplace(job.output, error))
            return false;
        auto out = std::make_unique<QSaveFile>(job.output);
        // Unbuffered, so a short write (a full disk) shows in write()'s count.
        if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            *error = out->errorString();
            return false;
        }
        save = out.get();
        file = std::move(out);
    }
    PrintProgress progress;
    GameCardPdf pdf(job.paper.width, job.paper.height, CliTexts::tr("Game Cards"),
                    QStringLiteral("Quillory"), file.get());
    writeGameCards(pdf, job.count, programRng());
    progress.show(CliTexts::tr("writing %1").arg(job.output));
    const bool written = pdf.finish(error) && (!save || commitToDisk(*save, error));
    progress.done();
    if (!written && save)
        save->cancelWriting();
    return written;
}

int printCards(const CommandArguments &args)
{
    const std::variant<CardJob, int> parsed = cardJob(args);
    if (const int *status = std::get_if<int>(&parsed))
        return *status;
    const CardJob &job = std::get<CardJob>(parsed);
    // Paper smaller than the cards' design takes them scaled down, as Qt draws them.
    if (!GameCardPdf::canWrite() || fitToPaper(QSizeF(job.paper.width, job.paper.height)).scaled())
        return runDrawnCommand(QStringLiteral("print cards"), args);
    QString error;
    if (!writeCards(job, &error))
        return cannotWrite(job.output, error);
    return StatusDone;
}

} // namespace

std::variant<CardJob, int> cardJob(const CommandArguments &args, bool sayNotes)
{
    CardJob job;
    const QString countText = args.value(kCount).value_or(QStringLiteral("1"));
    const std::optional<qint32> count = parseCount(countText);
    if (!count)
        return args.usageError(CliTexts::tr("--count must be a whole number from 1 to %1, not '%2'")
                                   .arg(kMaxCount)
                                   .arg(countText));
    job.count = *count;
    job.output = args.value(kOutput).value_or(QString());
    if (job.output.isEmpty())
        return args.usageError(CliTexts::tr("print cards needs --output FILE.pdf"));
    const std::optional<Paper> paper = paperChoice(args, sayNotes);
    if (!paper)
        return args.usageError(badPaper(args));
    job.paper = *paper;
    return job;
}

Command printCardsCommand()
{
    return {QStringLiteral("print cards"),
            QStringLiteral("[--count N] --output FILE.pdf"),
            CliTexts::tr("Writes N Game Cards (default 1), one per page, to FILE.pdf."),
            {countOption(kCount, CliTexts::tr("Game Cards")), pdfOutputOption(), paperOption()},
            {},
            {},
            printCards};
}

} // namespace quillory
