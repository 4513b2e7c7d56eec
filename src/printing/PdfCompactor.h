#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

namespace quillory {

// A page of a job that stands for several identical pages in a row.
struct PageRepeat
{
    int page = 0;   // from 0, in the pages as drawn
    int copies = 1; // how many pages it stands for, itself included
};

// Finishes a PDF as Qt's writer makes it: keeps one copy of objects that are the same
// once their references are (every page then shares one resource dictionary), maps
// every glyph drawn for a space back to a space for search and copy, repeats the pages
// that stand for copies (each copy a page object of its own over the one content
// stream), and writes it with object streams and compression. Nothing when it cannot
// read the file cleanly.
// `glyphTexts`, when given, holds for each font in the order the job first drew them the
// characters its glyphs stand for, by glyph in the order first drawn (what
// PainterSurface::glyphLog() records); the text maps then give those back.
std::optional<QByteArray> finishPdf(const QByteArray &pdf, const QList<PageRepeat> &repeats = {},
                                    const QList<QStringList> &glyphTexts = {});

// The same with no page repeated; anything it cannot read cleanly comes back unchanged.
QByteArray compactPdf(const QByteArray &pdf, const QList<QStringList> &glyphTexts = {});

} // namespace quillory
