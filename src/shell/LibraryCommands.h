#pragma once

#include <QStringList>

namespace quillory {

// `quillory list`: prints the test index, one test a line (flag, a tab, name).
// args are the words after "list". Returns the process's exit status.
int runListCommand(const QStringList &args);

// `quillory import FILE...`: imports each file as Load Test File does, reporting each
// refusal on standard error. args are the words after "import". Exit status 1 when any
// file was refused.
int runImportCommand(const QStringList &args);

} // namespace quillory
