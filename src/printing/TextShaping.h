// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/CribTable.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QStringList>

class QPaintDevice;

namespace quillory {

// A one-line text as it goes on paper: the glyphs to draw, placed from the text's
// baseline at its left end, and the characters that would come out as nothing or as a
// box (no font for them, a font that cannot shape them, or only a colour font, whose
// glyphs have no outline for paper). Those are left out of the runs.
struct PrintedLine
{
    QList<QGlyphRun> runs;
    QString missing; // each character once, in the order of the text
    // Each drawn glyph's characters, run by run and glyph by glyph: what copying the
    // glyph should give back. Empty for a glyph that is part of a longer cluster.
    QList<QStringList> glyphTexts;
    // Glyphs in a row of a left-to-right run shaped together from their characters, run
    // by run: a syllable whose vowel sign is drawn before its consonant, a conjunct with
    // its vowel sign. Where the glyphs' own texts do not give back `text` in the order
    // drawn, the row is to copy as `text` whole.
    struct Cluster
    {
        qsizetype first = 0;
        qsizetype count = 0;
        QString text;
    };
    QList<QList<Cluster>> clusters;
};

// Shapes `text` in `font` on `device` (nullptr: the screen's resolution) as one line.
// A text whose first strong letter is right-to-left (Hebrew, Arabic) is laid out
// right to left; either way its leftmost glyph stands at x 0.
PrintedLine shapeForPrint(const QString &text, const QFont &font, QPaintDevice *device);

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
