// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/GameCommands.h"

#include "cli/CliTexts.h"
#include "games/GamesFolder.h"
#include "library/LibraryFolder.h"

#include <QRegularExpression>

namespace quillory {

namespace {

// The printing time is shown in local time as year-month-day hour:minute, so the listing sorts as
// text.
QString printedText(const RecordedGame &game)
{
    return game.printed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Lines come in the order listGames returns them. The test name passes through shownSafely, so a
// control character in it cannot act on the terminal.
int runGames(const CommandArguments &)
{
    // The list shows no rows: they are checked, not kept.
    for (const RecordedGame &game : listGames(libraryFolder(), false))
        printLine(stdout, QString::number(game.testNo) + u'\t' + printedText(game) + u'\t' +
                              shownSafely(game.testName));
    return StatusDone;
}

int runGame(const CommandArguments &args)
{
    const QStringList words = args.positional();
    if (words.size() != 1)
        return args.usageError(CliTexts::tr("game needs one test number N"));
    // The pattern takes an optional minus and one to ten digits, rejecting "+", blanks and other
    // forms. toInt then rejects what overflows qint32: "9999999999" matches the pattern but fails
    // here, giving a usage error.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,10}$"));
    bool ok = number.match(words.constFirst()).hasMatch();
    // The conversion is tried only after a match, so ok stays false for a word that failed the
    // pattern.
    const qint32 testNo = ok ? words.constFirst().toInt(&ok) : 0;
    if (!ok)
        return args.usageError(CliTexts::tr("'%1' is not a test number").arg(words.constFirst()));
    const std::optional<RecordedGame> game = readGame(libraryFolder(), testNo);
    // A well-formed number with no game is a failure (status 1), not a usage error.
    if (!game)
        return reportFailure(
            CliTexts::tr("there is no recorded game %1 (see quillory games)").arg(testNo));
    printLine(stdout, CliTexts::tr("%1, Test Number %2, printed %3")
                          .arg(shownSafely(game->testName))
                          .arg(game->testNo)
                          .arg(printedText(*game)));
    // k runs from 1 to kGameRows in calling order. Each row shows numberToMark(k), with the
    // question and answer made safe for the terminal.
    for (int k = 1; k <= kGameRows; ++k)
        printLine(stdout, QString::number(k) + u'\t' + QString::number(game->numberToMark(k)) +
                              u'\t' + shownSafely(game->question(k)) + u'\t' +
                              shownSafely(game->answer(k)));
    return StatusDone;
}

} // namespace

Command gamesCommand()
{
    return {QStringLiteral("games"),
            {},
            CliTexts::tr("Lists the games recorded by Print Cribs, newest first, one a "
                         "line:\nits test number, the date and time it was printed and "
                         "the test's\nname, separated by tabs."),
            {},
            {},
            {},
            runGames};
}

Command gameCommand()
{
    return {QStringLiteral("game"),
            QStringLiteral("N"),
            CliTexts::tr("Prints the recorded game of test number N: a title line, then "
                         "its\nquestions in calling order, one a line: question number, "
                         "the number\nto mark, the question and its answer, separated by "
                         "tabs."),
            {},
            QStringLiteral("N"),
            CliTexts::tr("The test number of a game, as quillory games lists it."),
            runGame};
}

} // namespace quillory
