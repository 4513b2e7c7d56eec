// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// CliTexts: the command line's messages and help in the user's language.
#pragma once

#include <QCoreApplication>

namespace quillory {

// CliTexts::tr("...") puts a message or a help text of the command line through the
// translation, under the context translators know as "CommandLine". The commands' and
// options' names, and the words of a usage line, are what the teacher types: they stay.
struct CliTexts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace quillory
