// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestFile.h"

namespace quillory {

struct ImportNotes;

// Whether text is a plain-text export of flash cards with its header lines: it begins
// with lines that start with '#' and hold no tab, one of them "#separator:" or "#html:".
bool isFlashCardExport(const QString &text);

// The pairs of such an export: the first field of each note the question, the second the
// answer. "#separator:" names the separator (Tab, Comma, Semicolon, Space, Pipe, Colon,
// or the character itself; a tab when not given), "#html:true" has the fields reduced
// from HTML to plain text, and the columns that "#guid", "#notetype", "#deck" and "#tags"
// headers name are not fields; other headers are ignored. Fields are quoted as a .csv
// file quotes them. Takes at most 25 pairs, up to the first empty line; notes (if given)
// says what was cut or left out.
QAPairs flashCardPairs(const QString &text, ImportNotes *notes = nullptr);

} // namespace quillory
