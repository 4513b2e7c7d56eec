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
// Gives take each line of text, at LF, CRLF or a lone CR, until take returns false: what reads
// only the start of a long text splits no more of it.
template <typename Take> void eachTextLine(QStringView text, Take take)
{
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (!take(text.mid(start, end - start)) || end == text.size())
            return;
        const bool crlf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        start = end + (crlf ? 2 : 1);
    }
}

} // namespace quillory
