// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quillory {

// A page of a job that stands for several identical pages in a row.
struct PageRepeat
{
    int page = 0;   // from 0, in the pages as drawn
    int copies = 1; // how many pages it stands for, itself included
};

// What the glyphs of one font stand for, as a job drew them.
struct FontText
{
    // The characters each glyph stands for, by glyph in the order first drawn (the order
    // Qt's writer numbers them in); empty where that is not known.
    QStringList glyphs;
    // Rows of glyphs drawn on their own in another order than their characters are
    // written (a vowel sign drawn before its consonant), by their numbers (from 1, as in
    // `glyphs`), and the text each row reads as.
    QHash<QList<quint32>, QString> reordered;
    // What each glyph of such a row reads as on its own, in the order drawn (empty: what
    // `glyphs` says). A glyph drawn for other text than its number's gets a code of its own.
    QHash<QList<quint32>, QStringList> readAs;
};

// Finishes a PDF as Qt's writer makes it: keeps one copy of objects that are the same
// once their references are (every page then shares one resource dictionary), maps
// every glyph drawn for a space back to a space for search and copy, repeats the pages
// that stand for copies (each copy a page object of its own over the one content
// stream), and writes it with object streams and compression. Nothing when it cannot
// read the file cleanly.
// `glyphTexts`, when given, holds for each font in the order the job first drew them what
// its glyphs stand for (what PainterSurface::glyphTexts() records): the text maps then
// give those back, and each reordered row of glyphs is marked with the text it reads as;
// a glyph drawn for other text than its own (a vowel sign read after its consonant, an
// emoji with its joiner) gets a code of its own in its font, which draws the same glyph,
// so that readers that take no marked text read it as written too.
std::optional<QByteArray> finishPdf(const QByteArray &pdf, const QList<PageRepeat> &repeats = {},
                                    const QList<FontText> &glyphTexts = {});

// One file of a document drawn as several files' pages in a row: where its pages begin
// (from 0, in the pages as drawn; they go on up to the next part's) and its title.
struct PdfPart
{
    int firstPage = 0;
    QString title;
};

// Finishes a document drawn as the pages of several files in a row as those files, each
// with its own pages (and their copies) and title, and all they share: the fonts, whose
// subsets Qt's writer then builds once for all of them. Nothing when it cannot read the
// file cleanly or a part has no page.
std::optional<QList<QByteArray>> finishPdfParts(const QByteArray &pdf, const QList<PdfPart> &parts,
                                                const QList<PageRepeat> &repeats = {},
                                                const QList<FontText> &glyphTexts = {});

// The same with no page repeated; anything it cannot read cleanly comes back unchanged.
QByteArray finishPdfOrKeep(const QByteArray &pdf, const QList<FontText> &glyphTexts = {});

} // namespace quillory
