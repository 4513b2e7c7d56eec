// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "cli/CommandParser.h"
#include "printcore/PaperChoice.h"

#include <QString>
#include <variant>

namespace quillory {

// What `print cards` was asked for.
struct CardJob
{
    qint32 count = 1;
    QString output; // a path, or - for standard output
    Paper paper;
};

// The job the arguments ask for, or the status to end with once a usage error is reported.
std::variant<CardJob, int> cardJob(const CommandArguments &args, bool sayNotes = true);

// `quillory print cards`: Game Cards written straight into the PDF on Qt Core alone (see
// GameCardPdf), unless the maker line needs a font Qt finds (the drawing module).
Command printCardsCommand();

} // namespace quillory
