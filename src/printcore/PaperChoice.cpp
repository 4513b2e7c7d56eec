// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printcore/PaperChoice.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <dlfcn.h>

namespace quillory {

namespace {

// The common sizes of libpaper's table, for a system without it.
const QList<Paper> &builtInPapers()
{
    static const QList<Paper> papers{
        {QStringLiteral("a4"), 595.276, 841.89},     {QStringLiteral("letter"), 612, 792},
        {QStringLiteral("note"), 540, 720},          {QStringLiteral("legal"), 612, 1008},
        {QStringLiteral("executive"), 522, 756},     {QStringLiteral("halfletter"), 396, 612},
        {QStringLiteral("halfexecutive"), 378, 522}, {QStringLiteral("11x17"), 792, 1224},
        {QStringLiteral("statement"), 396, 612},     {QStringLiteral("folio"), 612, 936},
        {QStringLiteral("quarto"), 610, 780},        {QStringLiteral("10x14"), 720, 1008},
        {QStringLiteral("ledger"), 1224, 792},       {QStringLiteral("tabloid"), 792, 1224},
        {QStringLiteral("a3"), 841.89, 1190.55},     {QStringLiteral("a5"), 419.528, 595.276},
        {QStringLiteral("a6"), 297.638, 419.528},    {QStringLiteral("b4"), 708.661, 1000.63},
        {QStringLiteral("b5"), 498.898, 708.661},    {QStringLiteral("b6"), 354.331, 498.898},
        {QStringLiteral("c5"), 459.213, 649.134},    {QStringLiteral("DL"), 311.811, 623.622},
    };
    return papers;
}

// libpaper's table as the installed library has it (its first version compiles it in,
// later ones read the system's paperspecs file), through the calls both versions share.
QList<Paper> libpaperTable()
{
    QList<Paper> papers;
    void *lib = nullptr;
    for (const char *name : {"libpaper.so.2", "libpaper.so.1"}) {
        lib = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (lib)
            break;
    }
    if (!lib)
        return papers;
    struct paper;
    using Init = int (*)();
    using Step = const paper *(*)(const paper *);
    using First = const paper *(*)();
    using Name = const char *(*)(const paper *);
    using Size = double (*)(const paper *);
    const auto init = reinterpret_cast<Init>(dlsym(lib, "paperinit"));
    const auto done = reinterpret_cast<Init>(dlsym(lib, "paperdone"));
    const auto first = reinterpret_cast<First>(dlsym(lib, "paperfirst"));
    const auto next = reinterpret_cast<Step>(dlsym(lib, "papernext"));
    const auto name = reinterpret_cast<Name>(dlsym(lib, "papername"));
    const auto width = reinterpret_cast<Size>(dlsym(lib, "paperpswidth"));
    const auto height = reinterpret_cast<Size>(dlsym(lib, "paperpsheight"));
    if (init && done && first && next && name && width && height) {
        init();
        // A table of a few hundred sizes at most; a longer one is not libpaper's.
        for (const paper *p = first(); p && papers.size() < 1000; p = next(p)) {
            const char *n = name(p);
            const double w = width(p);
            const double h = height(p);
            if (n && *n && w > 0 && h > 0)
                papers.append(Paper{QString::fromUtf8(n), w, h});
        }
        done();
    }
    // The library stays loaded: unloading it buys nothing and it may keep state.
    return papers;
}

// A name as names are compared: letter case and separators ignored.
QString nameKey(const QString &name)
{
    QString key;
    for (QChar c : name.trimmed()) {
        if (c != u'-' && c != u'_' && c != u' ')
            key += c.toLower();
    }
    return key;
}

// The first size the paper file names: one a line, "#" starting a comment; empty when
// it names none.
QString nameInPaperFile(const QString &text)
{
    for (const QString &raw : text.split(u'\n')) {
        QString line = raw;
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QString();
}

// Letter where the C library's locales say so; A4 everywhere else, the C locale too.
QString fromLocale(const QString &locale)
{
    QString a4 = QStringLiteral("a4");
    // "en_US.UTF-8@euro": the country is between "_" and "." or "@".
    const qsizetype underscore = locale.indexOf(u'_');
    if (underscore < 0)
        return a4;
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
    return letter.contains(country.toUpper()) ? QStringLiteral("letter") : a4;
}

// A size no table lacks, should the table somehow lack it.
Paper sizeOrA4(const QString &name)
{
    return paperByName(name).value_or(Paper{QStringLiteral("a4"), 595.276, 841.89});
}

} // namespace

const QList<Paper> &paperTable()
{
    static const QList<Paper> table = [] {
        QList<Paper> system = libpaperTable();
        return system.isEmpty() ? builtInPapers() : system;
    }();
    return table;
}

std::optional<Paper> paperByName(const QString &name)
{
    const QString wanted = nameKey(name);
    if (wanted.isEmpty())
        return std::nullopt;
    for (const Paper &paper : paperTable()) {
        if (nameKey(paper.name) == wanted)
            return paper;
    }
    return std::nullopt;
}

QString paperLabel(const QString &name)
{
    // ISO sizes in capitals ("A5", "B5"), other names with a capital first letter.
    static const QString iso = QStringLiteral("abc");
    const bool isIso =
        name.size() >= 2 && iso.contains(name[0].toLower()) &&
        std::all_of(name.begin() + 1, name.end(), [](QChar c) { return c.isDigit(); });
    if (isIso)
        return name.toUpper();
    return name.isEmpty() ? name : name[0].toUpper() + name.mid(1);
}

std::optional<Paper> choosePaper(const PaperSettings &settings, QString *note)
{
    if (!settings.option.isEmpty())
        return paperByName(settings.option);
    // Names passed over, with where they came from.
    QStringList unknown;
    std::optional<Paper> chosen;
    if (!settings.papersize.trimmed().isEmpty()) {
        chosen = paperByName(settings.papersize);
        if (!chosen)
            unknown.append(QCoreApplication::translate("Printing", "PAPERSIZE names \"%1\"")
                               .arg(settings.papersize.trimmed()));
    }
    if (!chosen) {
        const QString inFile = nameInPaperFile(settings.paperFile);
        if (!inFile.isEmpty()) {
            chosen = paperByName(inFile);
            if (!chosen)
                unknown.append(
                    QCoreApplication::translate("Printing", "the paper file names \"%1\"")
                        .arg(inFile));
        }
    }
    if (!chosen) {
        // The C library's order: LC_ALL over LC_PAPER over LANG.
        QString byLocale = QStringLiteral("a4");
        for (const QString *locale : {&settings.lcAll, &settings.lcPaper, &settings.lang}) {
            if (!locale->isEmpty()) {
                byLocale = fromLocale(*locale);
                break;
            }
        }
        chosen = sizeOrA4(byLocale);
    }
    if (note && !unknown.isEmpty())
        *note = QCoreApplication::translate(
                    "Printing", "%1, a paper size the system's paper table does not have; "
                                "the pages go on %2 instead")
                    .arg(unknown.join(QCoreApplication::translate("Printing", " and ")),
                         paperLabel(chosen->name));
    return chosen;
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

PageFit fitToPaper(const QSizeF &paper, const QRectF &printable)
{
    // Half a point of slack: the papers the design is made for are given in whole points
    // by some tables and to the thousandth by others.
    constexpr double slack = 0.5;
    PageFit fit;
    if (paper.width() >= kDesignWidth - slack && paper.height() >= kDesignHeight - slack)
        return fit;
    if (printable.width() <= 0 || printable.height() <= 0)
        return fit;
    fit.scale =
        std::min({1.0, printable.width() / kDesignWidth, printable.height() / kDesignHeight});
    fit.offset = printable.topLeft();
    return fit;
}

PageFit fitToPaper(const QSizeF &paper)
{
    return fitToPaper(paper, QRectF(QPointF(0, 0), paper));
}

QString fitNote(const QString &paperName, const QSizeF &paper)
{
    if (!fitToPaper(paper).scaled())
        return QString();
    return QCoreApplication::translate("Printing", "scaled to fit %1").arg(paperLabel(paperName));
}

QString printOutcome(bool landscapeChosen, const QString &paperName, const QSizeF &paper)
{
    QStringList lines;
    if (landscapeChosen)
        lines.append(QCoreApplication::translate(
            "Printing", "The pages are designed upright: they print portrait, "
                        "although landscape was chosen."));
    if (const QString note = fitNote(paperName, paper); !note.isEmpty())
        lines.append(QCoreApplication::translate(
                         "Printing", "The pages are %1, a paper smaller than they are designed "
                                     "for.")
                         .arg(note));
    return lines.join(u'\n');
}

} // namespace quillory
