// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/LibraryTexts.h"
#include "library/TestFile.h"

namespace quillory {

inline const QString kDefaultTestName = QStringLiteral("Inventions");

// The built-in test "Inventions": 25 pairs that need no file and can never change.
const QAPairs &DefaultTest();

// True when name is the default test's, without regard to letter case.
bool isDefaultTestName(const QString &name);

// The first entry of the test index is the built-in test, whatever its name or flag: its
// pairs come from DefaultTest(), never from a file.
inline bool isDefaultTestRow(qsizetype row)
{
    return row == 0;
}

inline const QString kNoReplaceDefaultMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Library", "You cannot replace the Default Test!"));
inline const QString kNoDeleteDefaultMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Library", "You cannot delete the default Default Test!"));

} // namespace quillory
