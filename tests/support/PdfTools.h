// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads PDFs back with the command-line tools a reader of our files would use.
namespace pdftools {

struct Word
{
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points from the page's top-left
    int page = 0;                                  // from 0
};

// Runs a tool; its standard output, or a null string when it could not run or failed.
QString run(const QString &program, const QStringList &args, int *exitCode = nullptr);
// Every word with its box, in the order pdftotext reads them.
QList<Word> words(const QString &path);
// pdftotext -layout of one page (from 1), or of all pages (page 0).
QString layoutText(const QString &path, int page = 0);
// pdfinfo's "Pages:"; -1 when it cannot read the file.
int pageCount(const QString &path);
// pdfinfo's "Page size:" text, e.g. "612 x 792 pts (letter)".
QString pageSize(const QString &path);
// qpdf --check passes.
bool checks(const QString &path);

// The ways readers take a page's text: by position (pdftotext, pdfminer), in the order the
// page's content gives it (pdftotext -raw), or MuPDF's own way, which follows the content
// line by line.
enum class Reader { Poppler, PopplerRaw, MuPdf, PdfMiner };
// The reader's name, for messages.
QString readerName(Reader reader);
// Whether the reader's program is installed.
bool hasReader(Reader reader);
// The text the reader takes from the whole file; a null string when it failed.
QString textOf(Reader reader, const QString &path);

} // namespace pdftools
