// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace quillory {

// A paper size as Qt's page sizes know it, without Qt's drawing library: its number
// (QPageSize::PageSizeId's), its key and name ("Letter", "Letter / ANSI A") and its size
// in points.
struct PaperSize
{
    int id = 0;
    QStringView key;
    QStringView name;
    int width = 0;
    int height = 0;
};

// Every size Qt names, Custom left out.
std::span<const PaperSize> paperSizes();

// A paper size by the name Qt or the system's paper settings give it ("a4", "Letter",
// "legal", "A5", ...), letter case ignored; nothing for a name no size has.
std::optional<PaperSize> paperByName(const QString &name);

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
// passed over, except the option's, which gives nothing.
std::optional<PaperSize> choosePaper(const PaperSettings &settings);

// The settings of this process: its environment, and the paper file that PAPERCONF
// names or else /etc/papersize.
PaperSettings systemPaperSettings(const QString &option = QString());

} // namespace quillory
