// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/ImportNotes.h"

#include "library/PairText.h"

#include <QCoreApplication>

namespace quillory {

// Each text is flattened first and then cut to kMaxPairText. A cut is counted only when cutText
// shortened the flattened text, so whatever flattening itself drops is not counted. One pair can
// add 0, 1 or 2 to cutTexts.
QAPair importedPair(const QString &question, const QString &answer, ImportNotes *notes)
{
    QAPair pair;
    // Pairs each source text with the field it fills, so the question and the answer go through
    // the same steps.
    for (auto [text, kept] : {std::pair{&question, &pair.question}, {&answer, &pair.answer}}) {
        const QString flat = flattenPairText(*text);
        *kept = cutText(flat, kMaxPairText);
        if (notes && kept->size() < flat.size())
            ++notes->cutTexts;
    }
    return pair;
}

// Each note adds its own sentence, always in the same order, and the notes are tested
// independently of each other. Notes left at their defaults give an empty list.
QStringList importNoteLines(const ImportNotes &notes)
{
    QStringList lines;
    if (notes.pairsLeftOut)
        lines << QCoreApplication::translate(
                     "ImportNotes", "Only the first %1 pairs were taken: the rest of the file was "
                                    "left out.")
                     .arg(kMaxImportLines);
    if (notes.restUnread)
        lines << QCoreApplication::translate(
            "ImportNotes", "The file is too large to be read to its end: only its beginning was "
                           "read.");
    // The count picks the wording: 1 gives "1 text longer than N characters…", 3 gives "3 texts
    // longer than N characters…". A count of 0 or below adds no line.
    if (notes.cutTexts == 1)
        lines << QCoreApplication::translate("ImportNotes",
                                             "1 text longer than %1 characters was cut to %1.")
                     .arg(kMaxPairText);
    else if (notes.cutTexts > 1)
        lines << QCoreApplication::translate("ImportNotes",
                                             "%1 texts longer than %2 characters were cut to %2.")
                     .arg(notes.cutTexts)
                     .arg(kMaxPairText);
    // Skipped questions follow the same rule: singular for 1, plural with the count for more,
    // nothing otherwise.
    if (notes.skippedQuestions == 1)
        lines << QCoreApplication::translate("ImportNotes",
                                             "1 question of a kind that has no single answer "
                                             "(such as essay, matching or true/false) was "
                                             "skipped.");
    else if (notes.skippedQuestions > 1)
        lines << QCoreApplication::translate("ImportNotes",
                                             "%1 questions of kinds that have no single answer "
                                             "(such as essay, matching or true/false) were "
                                             "skipped.")
                     .arg(notes.skippedQuestions);
    return lines;
}

} // namespace quillory
