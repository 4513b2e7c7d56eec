// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printcore/PaperChoice.h"

#include <QFile>
#include <QStringList>
#include <array>

namespace quillory {

namespace {

// Qt's page sizes (QPageSize), as its own table lists them; the paper choice test holds
// this copy against Qt's.
constexpr std::array<PaperSize, 118> kPaperSizes{{
    {0, u"Letter", u"Letter / ANSI A", 612, 792},
    {1, u"Legal", u"Legal", 612, 1008},
    {2, u"Executive.7.5x10in", u"Executive (7.5 x 10 in)", 540, 720},
    {3, u"A0", u"A0", 2384, 3370},
    {4, u"A1", u"A1", 1684, 2384},
    {5, u"A2", u"A2", 1191, 1684},
    {6, u"A3", u"A3", 842, 1191},
    {7, u"A4", u"A4", 595, 842},
    {8, u"A5", u"A5", 420, 595},
    {9, u"A6", u"A6", 297, 420},
    {10, u"A7", u"A7", 210, 297},
    {11, u"A8", u"A8", 148, 210},
    {12, u"A9", u"A9", 105, 148},
    {13, u"A10", u"A10", 73, 105},
    {14, u"ISOB0", u"B0", 2835, 4008},
    {15, u"ISOB1", u"B1", 2004, 2835},
    {16, u"ISOB2", u"B2", 1417, 2004},
    {17, u"ISOB3", u"B3", 1001, 1417},
    {18, u"ISOB4", u"B4", 709, 1001},
    {19, u"ISOB5", u"B5", 499, 709},
    {20, u"ISOB6", u"B6", 354, 499},
    {21, u"ISOB7", u"B7", 249, 354},
    {22, u"ISOB8", u"B8", 176, 249},
    {23, u"ISOB9", u"B9", 125, 176},
    {24, u"ISOB10", u"B10", 88, 125},
    {25, u"EnvC5", u"Envelope C5", 459, 649},
    {26, u"Env10", u"Envelope US 10", 297, 684},
    {27, u"EnvDL", u"Envelope DL", 312, 624},
    {28, u"Folio", u"Folio (8.27 x 13 in)", 595, 935},
    {29, u"Ledger", u"Ledger / ANSI B", 1224, 792},
    {30, u"Tabloid", u"Tabloid / ANSI B", 792, 1224},
    {32, u"A3Extra", u"A3 Extra", 913, 1262},
    {33, u"A4Extra", u"A4 Extra", 667, 914},
    {34, u"A4Plus", u"A4 Plus", 595, 936},
    {35, u"A4Small", u"A4 Small", 595, 842},
    {36, u"A5Extra", u"A5 Extra", 492, 668},
    {37, u"ISOB5Extra", u"B5 Extra", 570, 782},
    {38, u"B0", u"JIS B0", 2920, 4127},
    {39, u"B1", u"JIS B1", 2064, 2920},
    {40, u"B2", u"JIS B2", 1460, 2064},
    {41, u"B3", u"JIS B3", 1032, 1460},
    {42, u"B4", u"JIS B4", 729, 1032},
    {43, u"B5", u"JIS B5", 516, 729},
    {44, u"B6", u"JIS B6", 363, 516},
    {45, u"B7", u"JIS B7", 258, 363},
    {46, u"B8", u"JIS B8", 181, 258},
    {47, u"B9", u"JIS B9", 127, 181},
    {48, u"B10", u"JIS B10", 91, 127},
    {49, u"AnsiC", u"ANSI C", 1224, 1584},
    {50, u"AnsiD", u"ANSI D", 1584, 2448},
    {51, u"AnsiE", u"ANSI E", 2448, 3168},
    {52, u"LegalExtra", u"Legal Extra", 684, 1080},
    {53, u"LetterExtra", u"Letter Extra", 684, 864},
    {54, u"LetterPlus", u"Letter Plus", 612, 914},
    {55, u"LetterSmall", u"Letter Small", 612, 792},
    {56, u"TabloidExtra", u"Tabloid Extra", 864, 1296},
    {57, u"ARCHA", u"Architect A", 648, 864},
    {58, u"ARCHB", u"Architect B", 864, 1296},
    {59, u"ARCHC", u"Architect C", 1296, 1728},
    {60, u"ARCHD", u"Architect D", 1728, 2592},
    {61, u"ARCHE", u"Architect E", 2592, 3456},
    {62, u"7x9", u"7 x 9 in", 504, 648},
    {63, u"8x10", u"8 x 10 in", 576, 720},
    {64, u"9x11", u"9 x 11 in", 648, 792},
    {65, u"9x12", u"9 x 12 in", 648, 864},
    {66, u"10x11", u"10 x 11 in", 720, 792},
    {67, u"10x13", u"10 x 13 in", 720, 936},
    {68, u"10x14", u"10 x 14 in", 720, 1008},
    {69, u"12x11", u"12 x 11 in", 864, 792},
    {70, u"15x11", u"15 x 11 in", 1080, 792},
    {71, u"Executive", u"Executive (7.25 x 10.5 in)", 522, 756},
    {72, u"Note", u"Note", 612, 792},
    {73, u"Quarto", u"Quarto", 610, 780},
    {74, u"Statement", u"Statement", 396, 612},
    {75, u"SuperA", u"Super A", 643, 1009},
    {76, u"SuperB", u"Super B", 864, 1380},
    {77, u"Postcard", u"Postcard", 284, 419},
    {78, u"DoublePostcard", u"Double Postcard", 567, 419},
    {79, u"PRC16K", u"PRC 16K", 414, 610},
    {80, u"PRC32K", u"PRC 32K", 275, 428},
    {81, u"PRC32KBig", u"PRC 32K Big", 275, 428},
    {82, u"FanFoldUS", u"Fan-fold US (14.875 x 11 in)", 1071, 792},
    {83, u"FanFoldGerman", u"Fan-fold German (8.5 x 12 in)", 612, 864},
    {84, u"FanFoldGermanLegal", u"Fan-fold German Legal (8.5 x 13 in)", 612, 936},
    {85, u"EnvISOB4", u"Envelope B4", 708, 1001},
    {86, u"EnvISOB5", u"Envelope B5", 499, 709},
    {87, u"EnvISOB6", u"Envelope B6", 499, 354},
    {88, u"EnvC0", u"Envelope C0", 2599, 3676},
    {89, u"EnvC1", u"Envelope C1", 1837, 2599},
    {90, u"EnvC2", u"Envelope C2", 1298, 1837},
    {91, u"EnvC3", u"Envelope C3", 918, 1296},
    {92, u"EnvC4", u"Envelope C4", 649, 918},
    {93, u"EnvC6", u"Envelope C6", 323, 459},
    {94, u"EnvC65", u"Envelope C65", 324, 648},
    {95, u"EnvC7", u"Envelope C7", 230, 323},
    {96, u"Env9", u"Envelope US 9", 279, 639},
    {97, u"Env11", u"Envelope US 11", 324, 747},
    {98, u"Env12", u"Envelope US 12", 342, 792},
    {99, u"Env14", u"Envelope US 14", 360, 828},
    {100, u"EnvMonarch", u"Envelope Monarch", 279, 540},
    {101, u"EnvPersonal", u"Envelope Personal", 261, 468},
    {102, u"EnvChou3", u"Envelope Chou 3", 340, 666},
    {103, u"EnvChou4", u"Envelope Chou 4", 255, 581},
    {104, u"EnvInvite", u"Envelope Invite", 624, 624},
    {105, u"EnvItalian", u"Envelope Italian", 312, 652},
    {106, u"EnvKaku2", u"Envelope Kaku 2", 680, 941},
    {107, u"EnvKaku3", u"Envelope Kaku 3", 612, 785},
    {108, u"EnvPRC1", u"Envelope PRC 1", 289, 468},
    {109, u"EnvPRC2", u"Envelope PRC 2", 289, 499},
    {110, u"EnvPRC3", u"Envelope PRC 3", 354, 499},
    {111, u"EnvPRC4", u"Envelope PRC 4", 312, 590},
    {112, u"EnvPRC5", u"Envelope PRC 5", 312, 624},
    {113, u"EnvPRC6", u"Envelope PRC 6", 340, 652},
    {114, u"EnvPRC7", u"Envelope PRC 7", 454, 652},
    {115, u"EnvPRC8", u"Envelope PRC 8", 340, 876},
    {116, u"EnvPRC9", u"Envelope PRC 9", 649, 918},
    {117, u"EnvPRC10", u"Envelope PRC 10", 918, 1298},
    {118, u"EnvYou4", u"Envelope You 4", 298, 666},
}};

constexpr const PaperSize &kA4 = kPaperSizes[7];
constexpr const PaperSize &kLetter = kPaperSizes[0];
static_assert(kA4.width == 595 && kLetter.height == 792);

} // namespace

std::span<const PaperSize> paperSizes()
{
    return kPaperSizes;
}

std::optional<PaperSize> paperByName(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const PaperSize &size : kPaperSizes) {
        if (size.name.compare(wanted, Qt::CaseInsensitive) == 0 ||
            size.key.compare(wanted, Qt::CaseInsensitive) == 0)
            return size;
    }
    return std::nullopt;
}

namespace {

// The first size the paper file names: one a line, "#" starting a comment.
std::optional<PaperSize> fromPaperFile(const QString &text)
{
    for (const QString &raw : text.split(u'\n')) {
        QString line = raw;
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (!line.isEmpty())
            return paperByName(line);
    }
    return std::nullopt;
}

// Letter where the C library's locales say so; A4 everywhere else, the C locale too.
PaperSize fromLocale(const QString &locale)
{
    // "en_US.UTF-8@euro": the country is between "_" and "." or "@".
    const qsizetype underscore = locale.indexOf(u'_');
    if (underscore < 0)
        return kA4;
    QString country = locale.mid(underscore + 1);
    for (QChar stop : {u'.', u'@'}) {
        if (const qsizetype at = country.indexOf(stop); at >= 0)
            country.truncate(at);
    }
    static const QStringList letter{
        QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("MX"), QStringLiteral("PH"),
        QStringLiteral("CL"), QStringLiteral("CO"), QStringLiteral("VE"), QStringLiteral("PR"),
        QStringLiteral("CR"), QStringLiteral("GT"), QStringLiteral("PA"), QStringLiteral("SV"),
        QStringLiteral("NI"), QStringLiteral("HN"), QStringLiteral("DO")};
    return letter.contains(country.toUpper()) ? kLetter : kA4;
}

} // namespace

std::optional<PaperSize> choosePaper(const PaperSettings &settings)
{
    if (!settings.option.isEmpty())
        return paperByName(settings.option);
    if (const auto size = paperByName(settings.papersize))
        return size;
    if (const auto size = fromPaperFile(settings.paperFile))
        return size;
    // The C library's order: LC_ALL over LC_PAPER over LANG.
    for (const QString *locale : {&settings.lcAll, &settings.lcPaper, &settings.lang}) {
        if (!locale->isEmpty())
            return fromLocale(*locale);
    }
    return kA4;
}

PaperSettings systemPaperSettings(const QString &option)
{
    PaperSettings settings;
    settings.option = option;
    settings.papersize = qEnvironmentVariable("PAPERSIZE");
    const QString path = qEnvironmentVariableIsEmpty("PAPERCONF")
                             ? QStringLiteral("/etc/papersize")
                             : qEnvironmentVariable("PAPERCONF");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        settings.paperFile = QString::fromUtf8(file.read(4096)); // a line or two; no more
    settings.lcAll = qEnvironmentVariable("LC_ALL");
    settings.lcPaper = qEnvironmentVariable("LC_PAPER");
    settings.lang = qEnvironmentVariable("LANG");
    return settings;
}

} // namespace quillory
