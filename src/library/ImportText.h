// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>
#include <optional>

namespace quillory {

// The most of a question bank's text file an import reads: far more than 25 questions
// take, with their feedback and formatting.
inline constexpr qint64 kMaxBankTextBytes = qint64(2) * 1024 * 1024;

// The start of a text file, at most maxBytes of it, decoded as an import decodes a text
// file: UTF-16 by its byte order mark, UTF-8 (its mark dropped) when valid, otherwise
// Windows-1252. Line ends stay as they are. cut (if given) tells whether the file goes
// on past what was read. nullopt when the file cannot be opened or holds NUL bytes (not
// a text file); error (if given) then holds the reason.
std::optional<QString> readTextStart(const QString &path, qint64 maxBytes, bool *cut = nullptr,
                                     QString *error = nullptr);

// text's lines, at LF, CRLF or a lone CR.
QStringList textLines(const QString &text);

} // namespace quillory
