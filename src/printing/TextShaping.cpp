// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/TextShaping.h"

#include "printing/PainterSurface.h"
#include "printing/PrintingTexts.h"
#include "printing/SharedShaping.h"
#include "printing/TextWidth.h"

#include <QFontInfo>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

namespace quillory {

namespace {

enum class RunFont { Outline, Box, Colour };

// What a run's font puts on paper. Qt draws characters no font can shape with its box
// font, which has no size of its own; a colour font's glyphs are pictures without
// outlines, which a PDF shows as nothing.
RunFont runFont(const QRawFont &font)
{
    if (!font.isValid() || font.pixelSize() <= 0)
        return RunFont::Box;
    static const char *const colourTables[] = {"CBDT", "sbix", "COLR", "SVG "};
    for (const char *table : colourTables) {
        if (!font.fontTable(table).isEmpty())
            return RunFont::Colour;
    }
    return RunFont::Outline;
}

QString character(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Characters that draw nothing of their own on any page: spaces, controls, and those a
// font is not expected to have (joiners, variation selectors, tags).
bool drawsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) ||
           (c >= 0x180B && c <= 0x180F) || c == 0x034F;
}

bool prints(RunFont kind, quint32 glyph)
{
    return kind == RunFont::Outline && glyph != 0;
}

struct Shaped
{
    std::unique_ptr<QTextLayout> layout;
    QTextLine line;
    bool colour = false; // some glyph came from a colour font
};

Shaped shape(const QString &text, const QFont &font, QPaintDevice *device)
{
    Shaped s;
    s.layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    s.layout->setTextOption(option);
    s.layout->setFormats(markFonts(text, font));
    s.layout->beginLayout();
    s.line = s.layout->createLine();
    s.layout->endLayout();
    if (!s.line.isValid())
        return s;
    s.line.setPosition(QPointF(0, 0));
    for (const QGlyphRun &run : s.layout->glyphRuns()) {
        const RunFont kind = runFont(run.rawFont());
        s.colour = s.colour || kind == RunFont::Colour;
    }
    return s;
}

// Gives `count` glyphs from `at` the characters of `text` in order, one each and the rest
// to the last; with fewer characters than glyphs, the first takes them all.
void dealOut(const QString &text, QStringList &texts, qsizetype at, qsizetype count)
{
    const QList<uint> chars = text.toUcs4();
    for (qsizetype j = 0; j < count; ++j) {
        QString &t = texts[at + j];
        if (chars.size() < count)
            t = j == 0 ? text : QString();
        else if (j < count - 1)
            t = character(chars[j]);
        else
            t = QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData() + j),
                                  chars.size() - j);
    }
}

// A glyph's place in the line, to find the glyphs of one cluster among the line's.
qint64 placeKey(quint32 glyph, const QPointF &p)
{
    return (qint64(glyph) << 40) ^ (qint64(qRound(p.x() * 64)) << 20) ^ qint64(qRound(p.y() * 64));
}

} // namespace

namespace {

PrintedLine shapeLine(const QString &text, const QFont &font, QPaintDevice *device)
{
    PrintedLine out;
    Shaped s = shape(text, font, device);
    if (!s.line.isValid())
        return out;
    if (s.colour) {
        // A colour font took some character: an outline font for symbols and emoji
        // goes before the system's choice, after the font the text asked for (named as
        // found, since an alias such as Helvetica is no family of its own).
        QFont outline = font;
        outline.setFamilies({QFontInfo(font).family(), QStringLiteral("Symbola")});
        Shaped again = shape(text, outline, device);
        if (again.line.isValid())
            s = std::move(again);
    }

    // The line's glyphs, each known by its place: the runs of a stretch of the text hold
    // the same glyphs at the same places.
    const QList<QGlyphRun> runs = s.layout->glyphRuns();
    QList<RunFont> kinds; // looked at once a run: a colour font's tables are large
    for (const QGlyphRun &run : runs)
        kinds.append(runFont(run.rawFont()));
    struct Place
    {
        qsizetype run = 0;
        qsizetype index = 0;
    };
    QHash<qint64, Place> places;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QList<quint32> glyphs = runs[r].glyphIndexes();
        const QList<QPointF> positions = runs[r].positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            places.insert(placeKey(glyphs[i], positions[i]), Place{r, i});
    }

    // Characters that share a glyph were shaped together, and the glyphs of such a
    // cluster (a syllable whose vowel sign is drawn first, a conjunct, a ligature) stand
    // for its characters together; a cluster may be more than one letter as read.
    QList<qsizetype> starts; // each character's place in the text
    for (qsizetype i = 0; i < text.size();) {
        starts.append(i);
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                              : 1;
    }
    starts.append(text.size());
    const qsizetype count = starts.size() - 1;
    QList<qsizetype> parent(count);
    for (qsizetype c = 0; c < count; ++c)
        parent[c] = c;
    const auto root = [&parent](qsizetype c) {
        while (parent[c] != c)
            c = parent[c] = parent[parent[c]];
        return c;
    };
    QHash<qint64, qsizetype> owner; // each glyph's first character
    for (qsizetype c = 0; c < count; ++c) {
        for (const QGlyphRun &run :
             s.layout->glyphRuns(int(starts[c]), int(starts[c + 1] - starts[c]))) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const qint64 key = placeKey(glyphs[i], positions[i]);
                if (!places.contains(key))
                    continue;
                if (const auto it = owner.constFind(key); it != owner.constEnd())
                    parent[root(c)] = root(it.value());
                else
                    owner.insert(key, c);
            }
        }
    }
    struct Cluster
    {
        QString text;
        qsizetype firstChar = 0; // where it starts in the text
        QList<Place> glyphs;     // in the order drawn
    };
    QList<Cluster> clusters;
    QHash<qsizetype, qsizetype> clusterOf; // by root character
    for (qsizetype c = 0; c < count; ++c) {
        const qsizetype r = root(c);
        if (!clusterOf.contains(r)) {
            clusterOf.insert(r, clusters.size());
            clusters.append(Cluster{QString(), c, {}});
        }
        clusters[clusterOf.value(r)].text += text.mid(starts[c], starts[c + 1] - starts[c]);
    }
    // Each glyph's cluster, by run and glyph.
    QList<QList<qsizetype>> clusterAt(runs.size());
    for (qsizetype r = 0; r < runs.size(); ++r)
        clusterAt[r].fill(-1, runs[r].glyphIndexes().size());
    for (auto it = owner.cbegin(); it != owner.cend(); ++it) {
        const qsizetype k = clusterOf.value(root(it.value()));
        const Place p = places.value(it.key());
        clusters[k].glyphs.append(p);
        clusterAt[p.run][p.index] = k;
    }

    // Each cluster's characters, given to its glyphs: a glyph the font maps the
    // character to gets that character; a glyph drawn for nothing (the space glyph a
    // joiner or a variation selector is shaped into) gets the next of those; what is left
    // goes with the cluster's first other glyph (a conjunct, a ligature).
    QList<QStringList> texts(runs.size());
    QList<QList<bool>> hidden(runs.size()); // drawn for a character that draws nothing
    for (qsizetype r = 0; r < runs.size(); ++r) {
        texts[r].resize(runs[r].glyphIndexes().size());
        hidden[r].fill(false, runs[r].glyphIndexes().size());
    }
    QList<bool> together(clusters.size(), false);
    QList<bool> hiddenCluster(clusters.size(), false);
    QSet<qint64> hiddenPlaces;
    QSet<char32_t> missingSeen;
    for (qsizetype k = 0; k < clusters.size(); ++k) {
        Cluster &cluster = clusters[k];
        std::sort(cluster.glyphs.begin(), cluster.glyphs.end(), [](const Place &a, const Place &b) {
            return a.run != b.run ? a.run < b.run : a.index < b.index;
        });
        QList<uint> left = cluster.text.toUcs4();
        bool blank = false;
        qsizetype firstDrawn = -1;
        qsizetype firstUnmatched = -1;
        QList<QRawFont> unmatchedFonts; // of the drawn glyphs no character maps to
        std::optional<Place> lastMatched;
        for (qsizetype g = 0; g < cluster.glyphs.size(); ++g) {
            const Place p = cluster.glyphs[g];
            const QRawFont rawFont = runs[p.run].rawFont();
            const quint32 glyph = runs[p.run].glyphIndexes()[p.index];
            if (!prints(kinds[p.run], glyph)) {
                blank = true;
                continue;
            }
            if (firstDrawn < 0)
                firstDrawn = g;
            qsizetype match = -1;
            for (qsizetype c = 0; c < left.size() && match < 0; ++c) {
                const QList<quint32> mapped = rawFont.glyphIndexesForString(character(left[c]));
                if (mapped.size() == 1 && mapped[0] == glyph)
                    match = c;
            }
            if (match < 0 && rawFont.glyphIndexesForString(QStringLiteral(" ")).value(0) == glyph) {
                // The space glyph a joiner or a variation selector is shaped into draws
                // nothing: it is left out, and the character copies with the glyph before.
                qsizetype ignorable = -1;
                for (qsizetype c = 0; c < left.size() && ignorable < 0; ++c) {
                    if (drawsNothing(left[c]) && left[c] != u' ')
                        ignorable = c;
                }
                if (ignorable >= 0 && lastMatched) {
                    hidden[p.run][p.index] = true;
                    texts[lastMatched->run][lastMatched->index] += character(left[ignorable]);
                    left.removeAt(ignorable);
                    continue;
                }
            }
            if (match >= 0) {
                lastMatched = p;
                texts[p.run][p.index] = character(left[match]);
                left.removeAt(match);
            } else {
                if (firstUnmatched < 0)
                    firstUnmatched = g;
                unmatchedFonts.append(rawFont);
            }
        }
        // A cluster of nothing but joiners and selectors shaped into space glyphs (in a
        // font of their own): left out, the characters copying with the glyph before.
        const bool ignorables =
            std::all_of(cluster.text.cbegin(), cluster.text.cend(),
                        [](QChar c) {
                            return c.isSurrogate() || (drawsNothing(c.unicode()) && c != u' ');
                        }) &&
            !cluster.text.isEmpty();
        if (ignorables && !blank && firstDrawn >= 0 && k > 0) {
            bool spaces = true;
            for (const Place &p : std::as_const(cluster.glyphs))
                spaces =
                    spaces &&
                    runs[p.run].rawFont().glyphIndexesForString(QStringLiteral(" ")).value(0) ==
                        runs[p.run].glyphIndexes()[p.index];
            if (spaces) {
                for (const Place &p : std::as_const(cluster.glyphs)) {
                    hidden[p.run][p.index] = true;
                    // The same glyph at the same place again is left out with it.
                    hiddenPlaces.insert(placeKey(runs[p.run].glyphIndexes()[p.index],
                                                 runs[p.run].positions()[p.index]));
                }
                // Taken into the run's text with the cluster before (see below).
                hiddenCluster[k] = true;
                const Cluster &before = clusters[k - 1];
                if (!before.glyphs.isEmpty()) {
                    const Place p = before.glyphs.last();
                    texts[p.run][p.index] += cluster.text;
                }
                continue;
            }
        }
        if (blank) {
            // The characters left blank are those no drawn glyph stands for: neither
            // mapped to one, nor had by the font of a glyph shaped from them (a letter's
            // contextual form). A mark no font has is one, beside its letter, which printed.
            QList<uint> printed;
            for (uint c : std::as_const(left)) {
                const bool shapedInto =
                    std::any_of(unmatchedFonts.cbegin(), unmatchedFonts.cend(),
                                [c](const QRawFont &f) { return f.supportsCharacter(c); });
                if (shapedInto) {
                    printed.append(c);
                } else if (!drawsNothing(c) && !missingSeen.contains(c)) {
                    missingSeen.insert(c);
                    out.missing += character(c);
                }
            }
            left = printed;
        }
        const qsizetype rest = firstUnmatched >= 0 ? firstUnmatched : firstDrawn;
        if (rest >= 0) {
            const Place p = cluster.glyphs[rest];
            for (uint c : std::as_const(left))
                texts[p.run][p.index] += character(c);
        }
        if (blank || cluster.glyphs.size() < 2)
            continue;
        // Glyphs shaped together in a row of one left-to-right run (a syllable whose vowel
        // sign is drawn before its consonant, a letter with its marks, an emoji sequence):
        // a reader that takes text by position is to read their run's text whole (see
        // PrintedLine::runTexts).
        const Place first = cluster.glyphs.first();
        const Place last = cluster.glyphs.last();
        if (first.run != last.run || last.index - first.index != cluster.glyphs.size() - 1 ||
            runs[first.run].flags().testFlag(QGlyphRun::RightToLeft))
            continue;
        together[k] = true;
    }

    // The glyphs that print, placed from the line's top-left; a right-to-left line is
    // moved so that it starts at the left end like any other.
    const bool rightToLeft = text.isRightToLeft();
    const qreal dx = rightToLeft ? -s.line.naturalTextRect().left() : 0;
    const qreal dy = -s.line.ascent();
    struct Kept
    {
        qsizetype run = 0;
        qsizetype index = 0; // in the run as shaped
        qsizetype cluster = -1;
        qsizetype order = 0; // where its cluster starts in the text
    };
    QList<Kept> kept;
    QList<qsizetype> keptRunStart(runs.size() + 1, 0);
    for (qsizetype r = 0; r < runs.size(); ++r) {
        keptRunStart[r] = kept.size();
        const QList<quint32> glyphs = runs[r].glyphIndexes();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (!prints(kinds[r], glyphs[i]) || hidden[r][i] ||
                hiddenPlaces.contains(placeKey(glyphs[i], runs[r].positions()[i])))
                continue;
            const qsizetype k = clusterAt[r][i];
            kept.append(Kept{r, i, k, k >= 0 ? clusters[k].firstChar : -1});
        }
    }
    keptRunStart[runs.size()] = kept.size();
    // A glyph found in no character's cluster (drawn again at the same place) goes with
    // the glyph drawn just left of it, or at it.
    for (Kept &g : kept) {
        if (g.order >= 0)
            continue;
        const qreal x = runs[g.run].positions()[g.index].x();
        qreal best = -std::numeric_limits<qreal>::max();
        g.order = 0;
        for (const Kept &o : std::as_const(kept)) {
            const qreal ox = runs[o.run].positions()[o.index].x();
            if (o.cluster >= 0 && ox <= x && ox > best) {
                best = ox;
                g.order = o.order;
                g.cluster = o.cluster;
            }
        }
    }
    // The runs go out in the order of the text, cut where the font changes, so that a
    // reader that takes text in the page's order reads the line as written, not font by
    // font. A right-to-left run inside goes whole, where it starts; a right-to-left line
    // keeps Qt's order, which every reader puts back by position.
    if (!rightToLeft) {
        for (qsizetype r = 0; r < runs.size(); ++r) {
            if (!runs[r].flags().testFlag(QGlyphRun::RightToLeft))
                continue;
            qsizetype earliest = std::numeric_limits<qsizetype>::max();
            for (qsizetype k = keptRunStart[r]; k < keptRunStart[r + 1]; ++k)
                earliest = std::min(earliest, kept[k].order);
            for (qsizetype k = keptRunStart[r]; k < keptRunStart[r + 1]; ++k)
                kept[k].order = earliest;
        }
        std::stable_sort(kept.begin(), kept.end(),
                         [](const Kept &a, const Kept &b) { return a.order < b.order; });
    }
    // Letters standing alone between spaces ("Ў ў Ә ә"): a reader that finds words by
    // their gaps takes evenly spaced letters for one word.
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const bool spacedLetters =
        words.size() > 1 && std::all_of(words.cbegin(), words.cend(),
                                        [](const QString &w) { return w.toUcs4().size() == 1; });
    QHash<qsizetype, qsizetype> keptOf; // how many glyphs of each cluster print
    for (const Kept &g : std::as_const(kept))
        keptOf[g.cluster] += 1;
    QSet<qsizetype> read; // clusters whose text a run has taken
    for (qsizetype from = 0; from < kept.size();) {
        const qsizetype r = kept[from].run;
        qsizetype to = from;
        while (to < kept.size() && kept[to].run == r)
            ++to;
        const QGlyphRun &run = runs[r];
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QList<quint32> keptGlyphs;
        QList<QPointF> keptPositions;
        QStringList keptTexts;
        QString runText;
        bool marked = spacedLetters;
        for (qsizetype k = from; k < to; ++k) {
            const qsizetype i = kept[k].index;
            const qsizetype c = kept[k].cluster;
            if (c >= 0 && !read.contains(c)) {
                read.insert(c);
                runText += clusters[c].text;
                marked = marked || together[c];
                for (qsizetype h = c + 1; h < clusters.size() && hiddenCluster[h]; ++h)
                    runText += clusters[h].text;
            }
            keptGlyphs.append(glyphs[i]);
            keptPositions.append(positions[i] + QPointF(dx, dy));
            keptTexts.append(texts[r][i]);
        }
        // What each glyph is to read as in the order drawn: a cluster whose glyphs one by
        // one would read in another order than written (a vowel sign drawn before its
        // consonant) has its characters dealt out to them in that order instead.
        QStringList readTexts = keptTexts;
        for (qsizetype k = from; k < to && marked;) {
            const qsizetype c = kept[k].cluster;
            qsizetype end = k + 1;
            while (end < to && kept[end].cluster == c)
                ++end;
            if (c >= 0 && end - k > 1 && keptOf.value(c) == end - k) {
                QString whole = clusters[c].text;
                for (qsizetype h = c + 1; h < clusters.size() && hiddenCluster[h]; ++h)
                    whole += clusters[h].text;
                if (keptTexts.mid(k - from, end - k).join(QString()) != whole)
                    dealOut(whole, readTexts, k - from, end - k);
            }
            k = end;
        }
        QGlyphRun piece;
        piece.setRawFont(run.rawFont());
        piece.setGlyphIndexes(keptGlyphs);
        piece.setPositions(keptPositions);
        // Drawn in the order given, left to right on the page: the positions are set.
        piece.setFlags(run.flags() & ~QGlyphRun::GlyphRunFlags(QGlyphRun::RightToLeft));
        out.runs.append(piece);
        out.glyphTexts.append(keptTexts);
        out.runTexts.append(marked ? runText : QString());
        out.readTexts.append(marked ? readTexts : QStringList());
        from = to;
    }
    return out;
}

} // namespace

PrintedLine shapeForPrint(const QString &text, const QFont &font, QPaintDevice *device)
{
    SharedShaping::Texts *shared = SharedShaping::textsOf(font, device);
    if (!shared)
        return shapeLine(text, font, device);
    if (const auto it = shared->shaped.constFind(text); it != shared->shaped.constEnd())
        return *it;
    return *shared->shaped.insert(text, shapeLine(text, font, device));
}

QList<QTextLayout::FormatRange> markFonts(const QString &text, const QFont &font)
{
    QList<QTextLayout::FormatRange> ranges;
    const auto isMark = [](char32_t c) {
        const QChar::Category k = QChar::category(c);
        return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining ||
               k == QChar::Mark_Enclosing;
    };
    const QList<uint> chars = text.toUcs4();
    if (std::none_of(chars.cbegin(), chars.cend(), isMark))
        return ranges;
    const QRawFont own = QRawFont::fromFont(font);
    qsizetype at = 0; // in UTF-16 units
    for (qsizetype i = 0; i < chars.size();) {
        const qsizetype start = at;
        const char32_t letter = chars[i];
        at += QChar::requiresSurrogates(letter) ? 2 : 1;
        ++i;
        QList<char32_t> marks;
        while (i < chars.size() && isMark(chars[i])) {
            marks.append(chars[i]);
            at += QChar::requiresSurrogates(chars[i]) ? 2 : 1;
            ++i;
        }
        if (marks.isEmpty() || isMark(letter) || !own.supportsCharacter(letter) ||
            std::all_of(marks.cbegin(), marks.cend(),
                        [&own](char32_t m) { return own.supportsCharacter(m); }))
            continue;
        // The font Qt falls back to for the marks, should it have the letter too.
        const QString cluster = text.mid(start, at - start);
        QTextLayout alone(cluster, font);
        alone.beginLayout();
        alone.createLine();
        alone.endLayout();
        for (const QGlyphRun &run : alone.glyphRuns()) {
            const QRawFont other = run.rawFont();
            if (other.familyName() == own.familyName() || !other.supportsCharacter(letter) ||
                !std::all_of(marks.cbegin(), marks.cend(),
                             [&other](char32_t m) { return other.supportsCharacter(m); }))
                continue;
            QTextLayout::FormatRange range;
            range.start = int(start);
            range.length = int(at - start);
            range.format.setFontFamilies({other.familyName()});
            ranges.append(range);
            break;
        }
    }
    return ranges;
}

QString missingGlyphs(const QStringList &texts)
{
    // As the pages shape them: their font at their resolution, so that a print run
    // drawing the same texts shapes them once (see SharedShaping).
    QFont font(PainterSurface::defaultFontFamily());
    font.setPointSizeF(12);
    QString missing;
    QSet<char32_t> seen;
    for (const QString &text : texts) {
        for (char32_t c : shapeForPrint(text, font, pointsDevice()).missing.toUcs4()) {
            if (!seen.contains(c)) {
                seen.insert(c);
                missing += QString::fromUcs4(&c, 1);
            }
        }
    }
    return missing;
}

QString missingGlyphWarning(const QString &testName, const CribTable &table)
{
    QStringList texts{testName};
    for (const CribRow &row : table)
        texts << row[2] << row[3];
    const QString missing = missingGlyphs(texts);
    if (missing.isEmpty())
        return QString();
    QStringList shown;
    for (char32_t c : missing.toUcs4())
        shown.append(QStringLiteral("%1 (U+%2)")
                         .arg(QString::fromUcs4(&c, 1),
                              QString::number(uint(c), 16).toUpper().rightJustified(4, u'0')));
    return PrintingTexts::tr("The test \"%1\" has characters that no installed font can print; "
                             "they will be left blank: %2")
        .arg(testName, shown.join(QStringLiteral(", ")));
}

namespace {
QtMessageHandler g_nextHandler = nullptr;

void fontNoteFilter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg &&
        message.trimmed().startsWith(QStringLiteral("OpenType support missing for")))
        return;
    if (g_nextHandler) {
        g_nextHandler(type, context, message);
        return;
    }
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}
} // namespace

void quietFontNotes()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    g_nextHandler = qInstallMessageHandler(fontNoteFilter);
}

} // namespace quillory
