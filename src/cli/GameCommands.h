// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "cli/CommandParser.h"

namespace quillory {

// `quillory games`: the recorded games, newest first, one a line: test number, a tab,
// the date and time of printing, a tab and the test's name.
Command gamesCommand();

// `quillory game N`: game N's title line, then its questions in calling order, one a
// line: question number, the number to mark, the question and its answer, tab-separated.
Command gameCommand();

} // namespace quillory
