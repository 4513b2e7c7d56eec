// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QStringList>

namespace quillory {

// Removes what interrupted saves left in the library folder, and nothing else: the
// temporary file an atomic save writes beside a library file (the index, the preferences
// file or a listed test's file, followed by a dot and six random letters, where the file
// system cannot make unnamed temporary files) and the copies kept while a test is saved
// (".backup-" and six random letters). Only regular files at least a minute old go, so a
// save running in another copy of the program is never disturbed. Returns the names of
// the files removed.
QStringList removeSaveLeftovers(const QString &folder);

} // namespace quillory
