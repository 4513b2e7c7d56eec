// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "cli/CommandParser.h"

namespace quillory {

// `quillory list`: prints the test index, one test a line (flag, a tab, name).
Command listCommand();

// `quillory import FILE...`: imports each file as Load Test File does, reporting each
// refusal on standard error; exit status 1 when any file was refused.
Command importCommand();

// `quillory export NAME --output FILE`: writes a test as a .txt or .csv file (by FILE's
// extension), or its .txt form to standard output for "-".
Command exportCommand();

} // namespace quillory
