// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestFile.h"

namespace quillory {

struct ImportNotes;

// The pairs of a question bank in GIFT, the text format of Moodle's question export: a
// short-answer question ({=answer =other}) gives its first fully credited answer, a
// multiple-choice question its one correct choice, a numerical one its number; other
// kinds (true/false, matching, essay, several answers) are skipped and counted in notes.
// Comments, ::titles::, [formats] and feedback are left out, the escapes \~ \= \# \{ \}
// \: \n read as what they stand for, and [html] texts reduced to plain text. Takes at
// most 25 pairs; notes (if given) says what was cut, skipped or left out.
QAPairs giftPairs(const QString &text, ImportNotes *notes = nullptr);

// Whether text is plainly GIFT rather than lines of question, tab, answer: no line has a
// tab after its first word, and a question in it has an answer block ({=...} or {~...}).
bool looksLikeGift(const QString &text);

} // namespace quillory
