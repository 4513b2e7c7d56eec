// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/TestFile.h"

#include <optional>

namespace quillory {

struct ImportNotes;

// The pairs of a question bank in Moodle XML (a <quiz> of <question>s): a short-answer or
// numerical question gives its question text and its answer with 100 % credit, a
// multiple-choice question with one answer its correct choice; other kinds are skipped and
// counted in notes (categories are no questions and are not counted). HTML in the texts is
// reduced to plain text. The XML is read as it comes, never more than a few megabytes of
// it, and stops once 25 pairs are taken; a document type declaration is refused, so no
// entity is ever expanded. nullopt, with error (if given) saying why, when the file cannot
// be read, is not such a bank or holds no question with one answer.
std::optional<QAPairs> readMoodleXml(const QString &path, ImportNotes *notes = nullptr,
                                     QString *error = nullptr);

} // namespace quillory
