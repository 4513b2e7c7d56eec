#include "printing/MissingGlyphs.h"

#include "printing/PainterSurface.h"

#include <QFontInfo>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>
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

    // Each cluster's characters, given to its glyphs: a glyph the font maps the
    // character to gets that character; what is left goes with the cluster's first
    // glyph (a conjunct, a ligature).
    QHash<qint64, QString> glyphText;
    QSet<char32_t> missingSeen;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0; from < text.size();) {
        clusters.setPosition(from);
        qsizetype to = clusters.toNextBoundary();
        if (to <= from)
            to = text.size();
        const QString cluster = text.mid(from, to - from);
        bool blank = false;
        for (const QGlyphRun &run : s.layout->glyphRuns(int(from), int(to - from))) {
            const RunFont kind = runFont(run.rawFont());
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            QList<uint> left = cluster.toUcs4();
            QList<qsizetype> unmatched;
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                if (!prints(kind, glyphs[i])) {
                    blank = true;
                    continue;
                }
                const qint64 key = placeKey(glyphs[i], positions[i]);
                qsizetype match = -1;
                for (qsizetype c = 0; c < left.size() && match < 0; ++c) {
                    const QList<quint32> mapped =
                        run.rawFont().glyphIndexesForString(character(left[c]));
                    if (mapped.size() == 1 && mapped[0] == glyphs[i])
                        match = c;
                }
                if (match >= 0) {
                    glyphText.insert(key, character(left[match]));
                    left.removeAt(match);
                } else {
                    glyphText.insert(key, QString());
                    unmatched.append(i);
                }
            }
            if (!left.isEmpty() && !glyphs.isEmpty()) {
                const qsizetype to = unmatched.isEmpty() ? 0 : unmatched.first();
                const qint64 key = placeKey(glyphs[to], positions[to]);
                for (uint c : left)
                    glyphText[key] += character(c);
            }
        }
        if (blank) {
            for (char32_t c : cluster.toUcs4()) {
                if (counts(c) && !missingSeen.contains(c)) {
                    missingSeen.insert(c);
                    out.missing += QString::fromUcs4(&c, 1);
                }
            }
        }
        from = to;
    }

    // From the line's top to its baseline; a right-to-left line is moved so that it
    // starts at the left end like any other.
    const qreal dx = text.isRightToLeft() ? -s.line.naturalTextRect().left() : 0;
    const qreal dy = -s.line.ascent();
    for (const QGlyphRun &run : s.layout->glyphRuns()) {
        const RunFont kind = runFont(run.rawFont());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QList<quint32> keptGlyphs;
        QList<QPointF> keptPositions;
        QStringList texts;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (!prints(kind, glyphs[i]))
                continue;
            keptGlyphs.append(glyphs[i]);
            keptPositions.append(positions[i] + QPointF(dx, dy));
            texts.append(glyphText.value(placeKey(glyphs[i], positions[i])));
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
        out.glyphTexts.append(texts);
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
