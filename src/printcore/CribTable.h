// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QList>
#include <QString>
#include <array>

namespace quillory {

// One row of the crib table: question number, answer number, question, answer and the
// number of the row whose question this row's answer answers.
using CribRow = std::array<QString, 5>;
// The crib table SelTest: 25 rows once a test is loaded.
using CribTable = QList<CribRow>;

} // namespace quillory
