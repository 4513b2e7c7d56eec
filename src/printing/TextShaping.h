// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/CribTable.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextLayout>

class QPaintDevice;

namespace quillory {

// A one-line text as it goes on paper: the glyphs to draw, placed from the text's
// baseline at its left end, and the characters that would come out as nothing or as a
// box (no font for them, a font that cannot shape them, or only a colour font, whose
// glyphs have no outline for paper). Those are left out of the runs.
struct PrintedLine
{
    // In the order of the text: a reader that takes text in the page's order reads the
    // line as written.
    QList<QGlyphRun> runs;
    QString missing; // each character once, in the order of the text
    // Each drawn glyph's characters, run by run and glyph by glyph: what copying the
    // glyph should give back. Empty for a glyph that is part of a longer cluster.
    QList<QStringList> glyphTexts;
    // What each run reads as, where its glyphs one by one would not read so to a reader
    // that takes text by position (a vowel sign drawn before its consonant, a mark drawn
    // over its letter, an emoji sequence, letters spaced as words): the run is then to be
    // marked with this text. Empty for a run whose glyphs read right by themselves.
    QStringList runTexts;
    // For each marked run, what each of its glyphs is to read as on its own, in the order
    // drawn, so that they read as the run's text one by one too; empty for the others.
    QList<QStringList> readTexts;
};

// Shapes `text` in `font` on `device` (nullptr: the screen's resolution) as one line.
// A text whose first strong letter is right-to-left (Hebrew, Arabic) is laid out
// right to left; either way its leftmost glyph stands at x 0.
PrintedLine shapeForPrint(const QString &text, const QFont &font, QPaintDevice *device);

// A letter with marks the font lacks is drawn, marks and all, in the font Qt takes the
// marks from, when that has the letter too: marks from another font than their letter's
// stand beside it instead of on it. The stretches of `text` that go in another family.
QList<QTextLayout::FormatRange> markFonts(const QString &text, const QFont &font);

// The characters of these texts that would print as nothing, each once, in the order
// they first appear, judged from the texts shaped as a page shapes them; spaces,
// controls and combining marks are not counted.
QString missingGlyphs(const QStringList &texts);

// What to tell the teacher before a crib of this test prints with characters left blank;
// empty when every character has a glyph.
QString missingGlyphWarning(const QString &testName, const CribTable &table);

// Qt notes every font it tries and rejects for a script ("OpenType support missing
// for ..."), dozens of lines a job; the warning above says what matters. Drops those
// notes from the program's messages and keeps every other.
void quietFontNotes();

} // namespace quillory
