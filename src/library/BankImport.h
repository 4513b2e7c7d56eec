// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestFile.h"

#include <optional>

namespace quillory {

struct ImportNotes;

// Reads the pairs of a file to import, in whichever format it holds them, decided by its
// extension and what it begins with: a .xml file as Moodle XML, a .gift file as GIFT, a
// .txt file as a flash-card export when it begins with that export's header lines, or as
// GIFT when it is plainly that (looksLikeGift), and every other file as readImportFile
// reads it (question, tab, answer lines; .csv rows). The rules of an import hold for each:
// at most 25 pairs, each text on one line and cut to 39 characters. notes (if given) says
// what was cut, skipped or left out; nullopt, with error (if given) saying why, when
// nothing could be read.
std::optional<QAPairs> readBankFile(const QString &path, ImportNotes *notes = nullptr,
                                    QString *error = nullptr);

// The test name a file to import gives: as importTestName, the file's name less its last four
// characters, but less all of ".gift" for a GIFT file.
QString bankTestName(const QString &fileName);

} // namespace quillory
