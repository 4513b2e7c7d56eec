// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/HtmlText.h"

#include <QHash>
#include <QStringList>

namespace quillory {

namespace {

// Named references from consecutive code points, each list starting at its first.
struct NamedRun
{
    char32_t first;
    const char *names;
};

// Latin-1 and the letters and signs question texts use; HTML has many more, rarely
// written by editors, which write the characters themselves.
constexpr NamedRun kNamedRuns[] = {
    {0xA0, "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr "
           "deg plusmn sup2 sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 "
           "frac34 iquest Agrave Aacute Acirc Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc "
           "Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times Oslash "
           "Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute acirc atilde auml aring "
           "aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde ograve "
           "oacute ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml"},
    {0x391, "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda Mu Nu Xi Omicron "
            "Pi Rho"},
    {0x3A3, "Sigma Tau Upsilon Phi Chi Psi Omega"},
    {0x3B1, "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi "
            "rho sigmaf sigma tau upsilon phi chi psi omega"},
    {0x2013, "ndash mdash"},
    {0x2018, "lsquo rsquo sbquo"},
    {0x201C, "ldquo rdquo bdquo"},
    {0x2020, "dagger Dagger bull"},
    {0x2190, "larr uarr rarr darr harr"},
    {0x2264, "le ge"},
};

constexpr std::pair<const char *, char32_t> kNamedOthers[] = {
    {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},    {"lt", 0x3C},
    {"gt", 0x3E},       {"OElig", 0x152},   {"oelig", 0x153},  {"Scaron", 0x160},
    {"scaron", 0x161},  {"Yuml", 0x178},    {"fnof", 0x192},   {"circ", 0x2C6},
    {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},  {"thinsp", 0x2009},
    {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032}, {"lsaquo", 0x2039},
    {"rsaquo", 0x203A}, {"euro", 0x20AC},   {"trade", 0x2122}, {"minus", 0x2212},
    {"radic", 0x221A},  {"infin", 0x221E},  {"asymp", 0x2248}, {"ne", 0x2260},
    {"sum", 0x2211},    {"prod", 0x220F},   {"part", 0x2202}};

const QHash<QString, char32_t> &namedReferences()
{
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> t;
        for (const NamedRun &run : kNamedRuns) {
            char32_t code = run.first;
            for (const QString &name : QString::fromLatin1(run.names).split(u' '))
                t.insert(name, code++);
        }
        for (const auto &[name, code] : kNamedOthers)
            t.insert(QString::fromLatin1(name), code);
        return t;
    }();
    return table;
}

// The character a reference's name or number (between '&' and ';') stands for; 0 for none.
char32_t referenceValue(QStringView body)
{
    if (body.startsWith(u'#')) {
        bool ok = false;
        const bool hex = body.size() > 1 && (body.at(1) == u'x' || body.at(1) == u'X');
        const uint value = body.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // NUL, surrogates and what lies past Unicode stand for nothing a text may hold.
        if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return 0;
        return value;
    }
    return namedReferences().value(body.toString(), 0);
}

// Tags after which a browser starts a new line: they part words as a space does.
bool breaksWords(QStringView tag)
{
    static const QStringList kBlocks = {
        QStringLiteral("br"),    QStringLiteral("p"),  QStringLiteral("div"),
        QStringLiteral("li"),    QStringLiteral("ul"), QStringLiteral("ol"),
        QStringLiteral("tr"),    QStringLiteral("td"), QStringLiteral("th"),
        QStringLiteral("table"), QStringLiteral("h1"), QStringLiteral("h2"),
        QStringLiteral("h3"),    QStringLiteral("h4"), QStringLiteral("h5"),
        QStringLiteral("h6"),    QStringLiteral("hr"), QStringLiteral("blockquote"),
        QStringLiteral("pre")};
    return kBlocks.contains(tag.toString().toLower());
}

} // namespace

QString decodeHtmlEntities(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype end = text.at(i) == u'&' ? text.indexOf(u';', i + 1) : -1;
        // A reference is short; a lone '&' in running text stays as it is.
        if (end > i + 1 && end - i <= 12) {
            if (const char32_t c = referenceValue(QStringView(text).mid(i + 1, end - i - 1))) {
                out += QString::fromUcs4(&c, 1);
                i = end + 1;
                continue;
            }
        }
        out += text.at(i++);
    }
    return out;
}

QString plainTextOfHtml(const QString &html)
{
    QString text;
    text.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        const QChar next = i + 1 < html.size() ? html.at(i + 1) : QChar();
        // A '<' that opens no tag ("a < b") is text.
        if (c != u'<' || !(next.isLetter() || next == u'/' || next == u'!' || next == u'?')) {
            text += c;
            ++i;
            continue;
        }
        if (html.mid(i, 4) == u"<!--") {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        const qsizetype close = html.indexOf(u'>', i);
        if (close < 0)
            break; // a tag cut off at the end shows nothing
        qsizetype nameStart = i + 1 + (next == u'/' ? 1 : 0);
        qsizetype nameEnd = nameStart;
        while (nameEnd < close && html.at(nameEnd).isLetterOrNumber())
            ++nameEnd;
        const QString name = html.mid(nameStart, nameEnd - nameStart).toLower();
        i = close + 1;
        if ((name == u"script" || name == u"style") && next != u'/') {
            // What they hold is no text: skip to their end tag.
            const qsizetype end = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            const qsizetype endClose = end < 0 ? -1 : html.indexOf(u'>', end);
            i = endClose < 0 ? html.size() : endClose + 1;
            continue;
        }
        if (breaksWords(name))
            text += u' ';
    }
    QString decoded = decodeHtmlEntities(text);
    decoded.remove(QChar(0xAD)); // a soft hyphen shows only where a line breaks
    return decoded.simplified();
}

} // namespace quillory
