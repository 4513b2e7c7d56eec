// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace pdftools {

QString run(const QString &program, const QStringList &args, int *exitCode)
{
    QProcess p;
    p.start(program, args);
    // Waits at most 30 seconds; a program that could not start, timed out or crashed reports -1
    // and a null string.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
        if (exitCode)
            *exitCode = -1;
        return QString();
    }
    if (exitCode)
        *exitCode = p.exitCode();
    // A nonzero exit still reports its code, which checks() relies on, but its output is dropped.
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

QList<Word> words(const QString &path)
{
    // With -bbox, pdftotext writes an HTML page of word elements with their boxes, and "-" sends
    // it to standard output.
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // One pattern matches both a page start and a word, so a single pass over the matches keeps
    // the words in document order and knows their page.
    static const QRegularExpression re(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> out;
    // Starts at -1 so the first page element makes it 0.
    int page = -1;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        Word w;
        w.xMin = m.captured(1).toDouble();
        w.yMin = m.captured(2).toDouble();
        w.xMax = m.captured(3).toDouble();
        w.yMax = m.captured(4).toDouble();
        // Turns the HTML entities pdftotext writes back into their characters; captured() returns
        // a copy, so replace() changes only that copy.
        w.text = m.captured(5)
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        w.page = page;
        out.append(w);
    }
    return out;
}

QString layoutText(const QString &path, int page)
{
    QStringList args{QStringLiteral("-layout")};
    // The same page as first and last limits the output to that page; page 0 or below reads the
    // whole file.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << path << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

namespace {
// pdfinfo prints lines like "Pages:          3"; the value after "Pages:" is trimmed to "3". A
// missing field or a failed run gives an empty string.
QString infoField(const QString &path, const QString &field)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : info.split(u'\n')) {
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}
} // namespace

int pageCount(const QString &path)
{
    bool ok = false;
    const int n = infoField(path, QStringLiteral("Pages")).toInt(&ok);
    // toInt fails on an empty string, so a file pdfinfo cannot read gives -1.
    return ok ? n : -1;
}

QString pageSize(const QString &path)
{
    return infoField(path, QStringLiteral("Page size"));
}

bool checks(const QString &path)
{
    int status = -1;
    // Only the exit status counts: any nonzero code, or -1 when qpdf could not run, means the
    // check failed.
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &status);
    return status == 0;
}

namespace {
// Both Poppler readers use pdftotext and differ only in their options, which textOf() adds.
QString programOf(Reader reader)
{
    switch (reader) {
    case Reader::MuPdf:
        return QStringLiteral("mutool");
    case Reader::PdfMiner:
        return QStringLiteral("pdf2txt");
    case Reader::Poppler:
    case Reader::PopplerRaw:
        break;
    }
    return QStringLiteral("pdftotext");
}
} // namespace

QString readerName(Reader reader)
{
    switch (reader) {
    case Reader::PopplerRaw:
        return QStringLiteral("pdftotext -raw");
    case Reader::MuPdf:
        return QStringLiteral("mutool draw -F txt");
    case Reader::PdfMiner:
        return QStringLiteral("pdf2txt");
    case Reader::Poppler:
        break;
    }
    return QStringLiteral("pdftotext");
}

// True only when the program is found on the search path; it is not run.
bool hasReader(Reader reader)
{
    return !QStandardPaths::findExecutable(programOf(reader)).isEmpty();
}

QString textOf(Reader reader, const QString &path)
{
    switch (reader) {
    case Reader::Poppler:
        // Each command writes its text to standard output, which run() returns; pdftotext takes
        // "-" as the output file.
        return run(programOf(reader), {path, QStringLiteral("-")});
    case Reader::PopplerRaw:
        return run(programOf(reader), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    case Reader::MuPdf:
        // -q quiets mutool, -F txt asks for text instead of an image, and -o - writes it to
        // standard output.
        return run(programOf(reader),
                   {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                    QStringLiteral("txt"), QStringLiteral("-o"), QStringLiteral("-"), path});
    case Reader::PdfMiner:
        return run(programOf(reader), {path});
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

} // namespace pdftools
