// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/WorkbookImport.h"

#include "library/PairText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillory {

namespace {

// Gives the free functions below tr() under the WorkbookImport context, so their messages are
// translated as a class's would be.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(WorkbookImport)
};

// One more row than a test takes, past a heading: enough to tell that rows were left out.
constexpr qsizetype kRowsRead = kMaxImportLines + 2;

} // namespace

// A row is a heading only when both cells, trimmed and in lower case, match the same listed pair:
// " QUESTION " with "answer" is one, "Question" with "Definition" is not.
bool isHeadingRow(const QAPair &row)
{
    static const QList<std::pair<QString, QString>> headings = {
        {QStringLiteral("question"), QStringLiteral("answer")},
        {QStringLiteral("term"), QStringLiteral("definition")},
        {QStringLiteral("front"), QStringLiteral("back")}};
    const QString a = row.question.trimmed().toLower();
    const QString b = row.answer.trimmed().toLower();
    for (const auto &[question, answer] : headings) {
        if (a == question && b == answer)
            return true;
    }
    return false;
}

SheetPairs sheetPairs(const QAPairs &rows)
{
    SheetPairs out;
    // Only the first row can be a heading; a heading-like row further down is taken as a pair.
    const qsizetype first = !rows.isEmpty() && isHeadingRow(rows.first()) ? 1 : 0;
    for (qsizetype i = first; i < rows.size(); ++i) {
        const QAPair &row = rows.at(i);
        // A row that shows nothing (a formula giving "") ends the test as an empty one does.
        if (row.question.isEmpty() && row.answer.isEmpty())
            break;
        // The check comes before the append, so a sheet of exactly kMaxImportLines pairs is not
        // flagged; only one more non-empty row sets rowsLeftOut, and kRowsRead leaves room for
        // that row past a heading.
        if (out.pairs.size() == kMaxImportLines) {
            out.rowsLeftOut = true;
            break;
        }
        QAPair pair;
        for (auto [text, cut] :
             {std::pair{&row.question, &pair.question}, std::pair{&row.answer, &pair.answer}}) {
            const QString flat = flattenPairText(*text);
            *cut = cutText(flat, kMaxPairText);
            // A bool is added to the count, so each text that cutText shortened counts once: a row
            // with both texts cut adds 2.
            out.textsCut += cut->size() < flat.size();
        }
        out.pairs.append(pair);
    }
    return out;
}

bool importWorkbookFile(const QString &path, TestIndex &index, ImportDetails *details,
                        QString *error)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // The test name is the file name up to its last dot, so "Verbs week 3.xlsx" gives "Verbs week
    // 3". A file named ".ods" gives an empty name, which is refused below only where it would be
    // used.
    const QString fileTestName = cutText(fileName.left(dot), kMaxTestName);
    ImportDetails done{fileTestName, false, {}, {}, false, {}};
    // Every return goes through finish, so details is filled even on failure and error is set only
    // when nothing was imported.
    auto finish = [&](bool imported, const QString &message = QString()) {
        if (details)
            *details = done;
        if (!imported && error)
            *error = message;
        return imported;
    };
    QString readError;
    // Read before the library is locked: a slow file keeps no other copy waiting.
    const auto sheets = readWorkbook(path, kRowsRead, &readError);
    if (!sheets) {
        // Tells a file that no longer exists at path from one that is there but could not be read
        // as a workbook.
        done.vanished = !QFileInfo::exists(path);
        return finish(
            false, Text::tr("The file \"%1\" could not be imported: %2.").arg(fileName, readError));
    }
    QList<std::pair<QString, SheetPairs>> tests;
    for (const WorkbookSheet &sheet : *sheets) {
        SheetPairs pairs = sheetPairs(sheet.rows);
        if (pairs.pairs.isEmpty())
            done.sheetNotes.append(
                Text::tr("The sheet \"%1\" holds no pairs and was skipped.").arg(sheet.name));
        else
            tests.append({sheet.name, pairs});
    }
    if (tests.isEmpty())
        return finish(false,
                      Text::tr("The file \"%1\" holds no question and answer pairs: column A "
                               "the question, column B the answer, from the first row.")
                          .arg(fileName));
    // Only a single test takes the file's name in place of its sheet's; with several, the file
    // name is unused, so an empty one matters only here.
    if (tests.size() == 1) {
        if (fileTestName.isEmpty())
            return finish(false,
                          Text::tr("The file \"%1\" gives no test name: the test takes the "
                                   "file's name without its extension. Rename the file and try "
                                   "again.")
                              .arg(fileName));
        tests.first().first = fileTestName;
    }
    for (const auto &[sheetName, sheet] : std::as_const(tests)) {
        const QString name = tests.size() == 1 ? sheetName : cutText(sheetName, kMaxTestName);
        QString refusal;
        const auto file = checkImportName(name, index, &refusal);
        // Either step can refuse, with a name that cannot be used or with a failed save. With one
        // test, that refusal is the whole import's error; with several, the sheet is noted and the
        // rest still go ahead.
        if (!file || !saveImportedTest(*file, sheet.pairs, index, &refusal)) {
            if (tests.size() == 1)
                return finish(false, refusal);
            done.someRefused = true;
            done.sheetNotes.append(
                Text::tr("The sheet \"%1\" was not imported: %2").arg(sheetName, refusal));
            continue;
        }
        done.names.append(name);
        if (sheet.rowsLeftOut)
            done.sheetNotes.append(
                Text::tr("\"%1\": the rows past the 25th were left out.").arg(name));
        if (sheet.textsCut > 0)
            done.sheetNotes.append(
                Text::tr("\"%1\": texts longer than 39 characters, cut to 39: %2.")
                    .arg(name)
                    .arg(sheet.textsCut));
    }
    // When every sheet was skipped or refused, the error is all the notes, one per line.
    if (done.names.isEmpty())
        return finish(false, done.sheetNotes.join(u'\n'));
    return finish(true);
}

// Built from the details importWorkbookFile filled on success: a line naming the tests made, such
// as Imported from "a.xlsx": "Verbs", "Nouns"., followed by each note.
QString workbookImportReport(const QString &fileName, const ImportDetails &details)
{
    QStringList quoted;
    for (const QString &name : details.names)
        quoted.append(u'"' + name + u'"');
    QStringList lines{
        Text::tr("Imported from \"%1\": %2.").arg(fileName, quoted.join(QStringLiteral(", ")))};
    lines += details.sheetNotes;
    return lines.join(u'\n');
}

} // namespace quillory
