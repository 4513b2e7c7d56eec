// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace quillory {

// A paper size: its name as the paper table spells it ("a4", "letter", "note") and its
// size in points, portrait.
struct Paper
{
    QString name;
    double width = 0;
    double height = 0;
};

// The paper sizes the system's printing tools know: libpaper's table when the system has
// libpaper, read once; else a built-in table of its common sizes.
const QList<Paper> &paperTable();

// A paper size of the paper table by name, letter case and any "-", "_" or space ignored
// ("A5", "Letter", "half-letter"); nothing for a name no size has.
std::optional<Paper> paperByName(const QString &name);

// The name of a paper as a teacher reads it: "A5", "Letter", "11x17".
QString paperLabel(const QString &name);

// What says which paper a job without a print dialog goes on, as the system's own
// printing tools read it.
struct PaperSettings
{
    QString option;    // the command line's choice, empty when none
    QString papersize; // the PAPERSIZE variable
    QString paperFile; // the text of the system's paper file (/etc/papersize)
    QString lcAll;     // LC_ALL, LC_PAPER and LANG
    QString lcPaper;
    QString lang;
};

// The paper: the option, else PAPERSIZE, else the paper file's first named size, else
// the paper of the locale's country (LC_ALL, LC_PAPER, LANG as the C library takes
// them: Letter in the Americas' Letter countries, A4 elsewhere). A name no size has is
// passed over, and `note` (when given) then says which size is taken instead; the
// option's gives nothing.
std::optional<Paper> choosePaper(const PaperSettings &settings, QString *note = nullptr);

// The settings of this process: its environment, and the paper file that PAPERCONF
// names or else /etc/papersize.
PaperSettings systemPaperSettings(const QString &option = QString());

// Every page is designed for this area from the paper's top-left corner, in points: as
// wide as A4 and as tall as Letter, so that both take the pages as they are.
inline constexpr double kDesignWidth = 595;
inline constexpr double kDesignHeight = 792;

// How the designed page goes on a paper: as it is when the paper holds the design, else
// scaled down, proportions kept, into the paper's printable area from its top-left corner.
struct PageFit
{
    double scale = 1;
    QPointF offset; // where the design's corner goes, in points from the paper's
    bool scaled() const { return scale < 1; }
};
PageFit fitToPaper(const QSizeF &paper, const QRectF &printable);
// A paper whose printable area is all of it (a PDF file's).
PageFit fitToPaper(const QSizeF &paper);

// What to tell the teacher, once a job, about pages going on this paper: "scaled to fit
// A5", or nothing when they go as designed.
QString fitNote(const QString &paperName, const QSizeF &paper);

// What the print dialog's outcome tells the teacher before the job prints: that the
// pages print portrait though landscape was chosen, and that they are scaled to fit the
// paper; empty when neither.
QString printOutcome(bool landscapeChosen, const QString &paperName, const QSizeF &paper);

} // namespace quillory
