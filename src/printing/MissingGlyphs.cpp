#include "printing/MissingGlyphs.h"

#include "printing/PainterSurface.h"

#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>

namespace quillory {

namespace {

// Lays the character out as a page would, with the font fallback a page gets; glyph 0
// is what a font draws for a character it lacks.
bool hasGlyph(const QString &character)
{
    QFont font(PainterSurface::defaultFontFamily());
    font.setPointSize(12);
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun &run : runs) {
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    }
    return true;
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

} // namespace

QString missingGlyphs(const QStringList &texts)
{
    QString missing;
    QSet<char32_t> seen;
    for (const QString &text : texts) {
        for (char32_t c : text.toUcs4()) {
            if (seen.contains(c) || !counts(c))
                continue;
            seen.insert(c);
            const QString character = QString::fromUcs4(&c, 1);
            if (!hasGlyph(character))
                missing += character;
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

} // namespace quillory
