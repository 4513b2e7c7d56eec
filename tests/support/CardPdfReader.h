// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "RecordingSurface.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads back what a Game Card PDF written directly puts on its pages: every text and box,
// with its font and size, in points from the page's top-left corner (a text at its
// baseline), by interpreting the page and form content streams. Tests hold it against
// what the drawn pages record.
namespace cardpdf {

struct Mark
{
    bool box = false;
    QString text;
    double x = 0, y = 0;          // a box's top-left corner; a text's start on its baseline
    double width = 0, height = 0; // a box's
    double size = 0;              // a text's
    QString font;
    quillory::Pen pen; // a box's outline
    int page = 0;
    bool operator==(const Mark &) const = default;
};

struct Pages
{
    QList<Mark> marks; // in the order drawn
    int pageCount = 0;
    double width = 0, height = 0;
    QString error; // empty when the file was read whole
};

Pages read(const QByteArray &pdf);

// The marks a recording holds, in the same form.
QList<Mark> marksOf(const quillory::Recording &rec);

// What a read file stands for as a recording (positions rounded to whole points), so the
// checks written against recordings run on it too.
quillory::Recording toRecording(const Pages &pages);

// "text@x,y size font" or "box@x,y wxh pen", to show a difference.
QString describe(const Mark &m);

} // namespace cardpdf
