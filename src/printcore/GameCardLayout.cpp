// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers

#include "printcore/GameCardLayout.h"

#include "printcore/StandardFont.h"

namespace quillory::cardlayout {

QStringList makerLines(const QString &maker)
{
    // The standard font's widths need no font on this machine, so the direct writer can
    // break the line as well as the drawn pages; a reader's substitute for the standard
    // Helvetica and the drawn pages' Helvetica both have its widths.
    const auto fits = [](QStringView line) {
        return standardHelveticaWidth(line, kMakerSize) <= kMakerWrap;
    };
    // Greedy, as a surface wraps a text: each line takes as many words as fit, with the
    // blanks between them; the blanks where it breaks are left out.
    QStringList lines;
    const QStringView text(maker);
    qsizetype lineStart = -1;
    qsizetype lineEnd = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == u' ')
            ++at;
        if (at == text.size())
            break;
        qsizetype wordEnd = at;
        while (wordEnd < text.size() && text[wordEnd] != u' ')
            ++wordEnd;
        if (lineStart < 0) {
            lineStart = at;
        } else if (!fits(text.sliced(lineStart, wordEnd - lineStart))) {
            lines.append(text.sliced(lineStart, lineEnd - lineStart).toString());
            lineStart = at;
        }
        lineEnd = wordEnd;
        at = wordEnd;
    }
    if (lineStart >= 0)
        lines.append(text.sliced(lineStart, lineEnd - lineStart).toString());
    return lines;
}

} // namespace quillory::cardlayout
