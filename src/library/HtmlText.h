// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QString>

namespace quillory {

// The text a browser would show for a fragment of HTML, on one line: tags left out (what
// scripts and styles hold with them), character references decoded (&amp;, &eacute;,
// &#233;, &#xE9;; an unknown one is kept as written), and every run of white space, line
// breaks and paragraphs included, made one space. Question banks keep their texts so.
QString plainTextOfHtml(const QString &html);

// text with its character references decoded, and nothing else changed.
QString decodeHtmlEntities(const QString &text);

} // namespace quillory
