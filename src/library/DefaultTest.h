#pragma once

#include "library/TestFile.h"

namespace quillory {

inline const QString kDefaultTestName = QStringLiteral("Inventions");

// The built-in test "Inventions": 25 pairs that need no file and can never change.
const QAPairs &DefaultTest();

// True when name is the default test's, without regard to letter case.
bool isDefaultTestName(const QString &name);

} // namespace quillory
