// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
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

// What a finished file's bytes are handed to, in order, as they are made: returns false
// when they could not be written.
using PdfOutput = std::function<bool(QByteArrayView)>;

// A document drawn as the pages of several files in a row (see finishPdfParts), read
// and mended once, then written file by file straight to each file's
// output: what it holds while it writes does not grow with the pages' copies (a copy
// costs it a few numbers), nor with the files.
class PdfParts final
{
public:
    // Nothing when it cannot read the file cleanly or a part has no page. The bytes read
    // must outlive what it returns.
    static std::unique_ptr<PdfParts> read(QByteArrayView pdf, const QList<PdfPart> &parts,
                                          const QList<PageRepeat> &repeats = {},
                                          const QList<FontText> &glyphTexts = {});
    ~PdfParts();
    PdfParts(const PdfParts &) = delete;
    PdfParts &operator=(const PdfParts &) = delete;

    qsizetype size() const; // the files

    enum class Written {
        Done,
        Unfinished, // the file could not be finished
        NotPut,     // the output failed
    };
    // Writes a file, in pieces of some KiB, through `out`; it stops at the first piece
    // `out` cannot write. It may be written again.
    Written write(qsizetype part, const PdfOutput &out);

private:
    struct Private;
    explicit PdfParts(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace quillory
