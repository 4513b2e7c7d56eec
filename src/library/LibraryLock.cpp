// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/LibraryLock.h"

#include "library/LibraryFolder.h"
#include "library/LibraryTexts.h"

namespace quillory {

namespace {

// Another copy holds the lock only while it writes a test file and the index.
constexpr int kWaitMs = 10000;

} // namespace

QString libraryLockPath()
{
    return libraryFolder() + QStringLiteral("/testindex.lock");
}

LibraryLock::LibraryLock() : m_file(libraryLockPath(), LibraryTexts::tr("the test library")) {}

bool LibraryLock::lock(QString *error)
{
    return m_file.tryLock(kWaitMs, error);
}

} // namespace quillory
