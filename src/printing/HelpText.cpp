// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/HelpText.h"

#include <QCoreApplication>

namespace quillory {

namespace {

// One entry per line of the guide; an empty entry is an empty line. Each line is
// translated on its own, under the context "HelpText".
const char *const kLines[] = {
    //: The user guide, one paragraph or list step at a time: name the buttons and menus
    //: as the windows' translation does.
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Quillory lets you test a class on any subject in a way that is fun: the students play "
        "a bingo-style game while they answer your questions."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "When Quillory starts you see the Control Panel, a window you can move anywhere on the "
        "screen. Its table lists the tests you can use. The test \"Inventions\" is built in so "
        "that you can practice with it, and you can make as many tests of your own as you like."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Every test must have 25 questions and answers. Click a test in the table and its name "
        "appears in the field below the table, ready for printing cribs."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The Teacher's Crib is one page titled with the test's name and test number. Across the "
        "top are the numbers 1 to 25 in random order: these are the numbers you call, from left "
        "to right. Below are four columns: question number, answer number, question and answer. "
        "The questions are shuffled, and the answers are shuffled again on their own. Read the "
        "questions from the top row down. For example, if row 1 asks a question whose answer "
        "number is 14, its answer stands in row 14; 14 is the first number across the top, and "
        "it is the number the students mark."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The Student's Crib is the same page without the called numbers, and with the answer "
        "number column left blank. A student finds the answer to the question you read, writes "
        "the number of the answer's row in the blank, and marks that number on the game card."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Each Game Card holds four games. Each game is a 5 x 5 grid of the numbers 1 to 25 in "
        "random order, and every game on every card is unique."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Before you start, announce the winning pattern, for example an X, the four corners, or "
        "all the outside numbers."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "Choose a crib mode on the Control Panel. \"1 Teacher and 1 Student\" prints one "
        "teacher crib and one student crib for you to copy. \"1 Teacher and # Student\" prints "
        "one teacher crib and a student crib for every student: set the number of students, "
        "10 to 99, before you press \"Print Cribs\". Then set the number of game cards, 1 to "
        "99, and press \"Print Cards\". A number is set with the arrows beside it, or from "
        "the keyboard: Tab to the number, then Up and Down step it by one, Page Up and Page "
        "Down by ten."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "To make a test, choose the menu \"Maintenance\", item \"Show Maintenance\", and in the "
        "Maintenance window:"),
    QT_TRANSLATE_NOOP("HelpText", "  1. Type a new, unique test name of at most 15 characters."),
    QT_TRANSLATE_NOOP("HelpText", "  2. Type a question of at most 39 characters."),
    QT_TRANSLATE_NOOP("HelpText", "  3. Type its answer of at most 39 characters."),
    QT_TRANSLATE_NOOP("HelpText", "  4. Press the button \"Add Q/A\"."),
    QT_TRANSLATE_NOOP("HelpText",
                      "  5. Repeat steps 2 to 4 until all 25 questions and answers are in."),
    QT_TRANSLATE_NOOP("HelpText", "  6. Press the button \"Save Test\"."),
    //: "Yes" and "No" are the flags the list of tests shows: they stay in English.
    QT_TRANSLATE_NOOP(
        "HelpText",
        "You may save a test before it is complete and work on it later. An incomplete test is "
        "not valid: it cannot make cribs, and it shows \"No\" in the column left of its name."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "You can also prepare a test in a text editor: one question, a tab and its answer on each "
        "line, each at most 39 characters. Save it as plain UTF-8 text with the suffix \".txt\"; "
        "the file name without the suffix becomes the test name, at most 15 characters. Load it "
        "with the button \"Load Test File\" at the top right of the Maintenance window, or drop "
        "the file on that window. It also reads a spreadsheet's .csv file (cells separated by "
        "commas, semicolons or tabs), a question bank exported from Moodle (Moodle XML or GIFT) "
        "and flash cards exported as plain text, and tells you what it cut or left out: the "
        "questions past the 25th, and those without a single answer."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "A spreadsheet loads the same way: save it as \".xlsx\" (Excel, LibreOffice, Google "
        "Sheets) or \".ods\", with each question in column A and its answer in column B from the "
        "first row; a heading row such as Question and Answer is skipped. A workbook with one "
        "sheet "
        "of questions becomes a test named after the file; with several, each sheet becomes a test "
        "named after the sheet. Quillory then says which tests it made and what it left out."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "To share a test, select it in the Maintenance window and choose the menu "
        "\"Maintenance\", item \"Export Test...\": it is saved as a .txt or .csv file that "
        "\"Load Test File\" reads back as the same test."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "To delete any test but the built-in one, select it and press the button \"Delete Test\" "
        "at the upper right of the Maintenance window."),
    "",
    //: "Yes" and "No" are the flags the list of tests shows: they stay in English.
    QT_TRANSLATE_NOOP(
        "HelpText",
        "When you close the Maintenance window, the Control Panel's table shows all your tests. "
        "Only valid tests, marked \"Yes\", can make cribs."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "The Control Panel's settings and the tests you make in the Maintenance window are saved "
        "between runs, in the folder Quillory inside your preferences folder (on Linux usually "
        "~/.config/Quillory)."),
    "",
    QT_TRANSLATE_NOOP(
        "HelpText",
        "You can also play the game from the screen, for example on a projector. Quillory "
        "keeps every game whose Teacher's Crib it has printed, the last 100 of them. Choose "
        "File > Play Game... to open the Play window on the latest game, or pick another from "
        "its list. It shows one question at a time: Space, Right or Page Down goes on, Left or "
        "Page Up goes back, as does a presenter remote. Press A to show the answer and the "
        "number to mark, which then lights up on the board of numbers. F11 or F5 fills the "
        "screen and Escape leaves it; B blanks the screen until you press any key. When a "
        "student calls \"Bingo!\", press C (\"Check a claim\") and type the numbers the "
        "student marked: Quillory tells you for each one whether it has been called, and with "
        "which question."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "You can print this text with the menu item File > Print Help."),
};

// Builds the guide by walking kLines in order: each non-empty entry goes through
// QCoreApplication::translate under the context "HelpText", so an entry without a translation
// comes back as its English source. The end character is appended after every entry, empty ones
// included. An empty entry therefore adds only the end, which makes the blank line between
// paragraphs. The numbered steps for making a test have no empty entry between them, so they stay
// on consecutive lines. For example, the entries "A", "", "B" with end '\n' give "A\n\nB\n".
QString joined(QChar end)
{
    QString text;
    // The entries are visited in their declared order, which is the order the guide reads. Moving
    // an entry in kLines moves it in both the shown and the printed text, since helpText and
    // helpTextLines are both built here.
    for (const char *line : kLines) {
        // Empty entries are kept out of translate: they hold no text and carry no
        // QT_TRANSLATE_NOOP mark, so a translator never sees them. They only contribute the line
        // end below, whatever language is loaded, so the paragraph breaks stay where kLines puts
        // them.
        if (*line)
            text += QCoreApplication::translate("HelpText", line);
        // The end goes after every entry, the last one too, so the result always ends in exactly
        // one end character. helpTextLines depends on that single trailing character when it
        // chops.
        text += end;
    }
    return text;
}

} // namespace

// Each line, blank ones included, is closed by a carriage return, which is the stored form. The
// final sentence keeps its trailing '\r', so this text always ends in one. It has the same lines
// as helpTextLines and differs from it only in the end character and that last one.
QString helpText()
{
    return joined(u'\r');
}

// Line feeds are what a QTextDocument takes as paragraph breaks in plain text. Each entry thus
// becomes a paragraph of its own, and each empty entry an empty paragraph between two others,
// which keeps the spacing of the guide when it is shown or printed.
QString helpTextLines()
{
    QString text = joined(u'\n');
    // The last entry of kLines is not empty, so joined ends in a single '\n' after real text and
    // the chop removes only that. With the entries "A", "", "B", it turns "A\n\nB\n" into
    // "A\n\nB".
    text.chop(1); // the last line's end would add an empty paragraph
    return text;
}

} // namespace quillory
