// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/TextShaping.h"

#include "printing/PainterSurface.h"

#include <QFontInfo>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <memory>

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

bool counts(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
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

// A glyph's place in the line, to find the glyphs of one cluster among the line's.
qint64 placeKey(quint32 glyph, const QPointF &p)
{
    return (qint64(glyph) << 40) ^ (qint64(qRound(p.x() * 64)) << 20) ^ qint64(qRound(p.y() * 64));
}

} // namespace

PrintedLine shapeForPrint(const QString &text, const QFont &font, QPaintDevice *device)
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
        QList<Place> glyphs; // in the order drawn
    };
    QList<Cluster> clusters;
    QHash<qsizetype, qsizetype> clusterOf; // by root character
    for (qsizetype c = 0; c < count; ++c) {
        const qsizetype r = root(c);
        if (!clusterOf.contains(r)) {
            clusterOf.insert(r, clusters.size());
            clusters.append(Cluster{});
        }
        clusters[clusterOf.value(r)].text += text.mid(starts[c], starts[c + 1] - starts[c]);
    }
    for (auto it = owner.cbegin(); it != owner.cend(); ++it)
        clusters[clusterOf.value(root(it.value()))].glyphs.append(places.value(it.key()));

    // Each cluster's characters, given to its glyphs: a glyph the font maps the
    // character to gets that character; what is left goes with the cluster's first
    // other glyph (a conjunct, a ligature).
    QList<QStringList> texts(runs.size());
    for (qsizetype r = 0; r < runs.size(); ++r)
        texts[r].resize(runs[r].glyphIndexes().size());
    QList<QList<PrintedLine::Cluster>> shapedTogether(runs.size());
    QSet<char32_t> missingSeen;
    for (Cluster &cluster : clusters) {
        std::sort(cluster.glyphs.begin(), cluster.glyphs.end(), [](const Place &a, const Place &b) {
            return a.run != b.run ? a.run < b.run : a.index < b.index;
        });
        QList<uint> left = cluster.text.toUcs4();
        bool blank = false;
        qsizetype firstDrawn = -1;
        qsizetype firstUnmatched = -1;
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
            if (match >= 0) {
                texts[p.run][p.index] = character(left[match]);
                left.removeAt(match);
            } else if (firstUnmatched < 0) {
                firstUnmatched = g;
            }
        }
        const qsizetype rest = firstUnmatched >= 0 ? firstUnmatched : firstDrawn;
        if (rest >= 0) {
            const Place p = cluster.glyphs[rest];
            for (uint c : left)
                texts[p.run][p.index] += character(c);
        }
        if (blank) {
            for (char32_t c : cluster.text.toUcs4()) {
                if (counts(c) && !missingSeen.contains(c)) {
                    missingSeen.insert(c);
                    out.missing += QString::fromUcs4(&c, 1);
                }
            }
            continue;
        }
        // Glyphs drawn in another order than their characters copy in the drawn order,
        // unless the whole cluster is marked with its text. Only a cluster that lies in
        // a row of one left-to-right run can be; a right-to-left run is read backwards
        // by any viewer anyway.
        const qsizetype n = cluster.glyphs.size();
        if (n < 2)
            continue;
        const Place first = cluster.glyphs.first();
        const Place last = cluster.glyphs.last();
        if (first.run == last.run && last.index - first.index == n - 1 &&
            !runs[first.run].flags().testFlag(QGlyphRun::RightToLeft))
            shapedTogether[first.run].append({first.index, n, cluster.text});
    }

    // From the line's top to its baseline; a right-to-left line is moved so that it
    // starts at the left end like any other.
    const qreal dx = text.isRightToLeft() ? -s.line.naturalTextRect().left() : 0;
    const qreal dy = -s.line.ascent();
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QGlyphRun &run = runs[r];
        const RunFont kind = kinds[r];
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QList<quint32> keptGlyphs;
        QList<QPointF> keptPositions;
        QStringList keptTexts;
        QList<qsizetype> keptIndex(glyphs.size(), -1);
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (!prints(kind, glyphs[i]))
                continue;
            keptIndex[i] = keptGlyphs.size();
            keptGlyphs.append(glyphs[i]);
            keptPositions.append(positions[i] + QPointF(dx, dy));
            keptTexts.append(texts[r][i]);
        }
        if (keptGlyphs.isEmpty())
            continue;
        QGlyphRun kept;
        kept.setRawFont(run.rawFont());
        kept.setGlyphIndexes(keptGlyphs);
        kept.setPositions(keptPositions);
        // Drawn in the order given, left to right on the page: the positions are set.
        kept.setFlags(run.flags() & ~QGlyphRun::GlyphRunFlags(QGlyphRun::RightToLeft));
        out.runs.append(kept);
        out.glyphTexts.append(keptTexts);
        QList<PrintedLine::Cluster> together = shapedTogether[r];
        std::sort(together.begin(), together.end(),
                  [](const PrintedLine::Cluster &a, const PrintedLine::Cluster &b) {
                      return a.first < b.first;
                  });
        for (PrintedLine::Cluster &c : together)
            c.first = keptIndex[c.first]; // its glyphs all print
        out.clusters.append(together);
    }
    return out;
}

QString missingGlyphs(const QStringList &texts)
{
    QFont font(PainterSurface::defaultFontFamily());
    font.setPointSize(12);
    QString missing;
    QSet<char32_t> seen;
    for (const QString &text : texts) {
        for (char32_t c : shapeForPrint(text, font, nullptr).missing.toUcs4()) {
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
    return QStringLiteral("The test \"%1\" has characters that no installed font can print; "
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
