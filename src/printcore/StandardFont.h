// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers

#pragma once

#include <QStringView>
#include <optional>

// The standard Helvetica that every PDF reader has, as the PDF written directly uses it
// (GameCardPdf): its WinAnsi encoding and its widths. They need no font on this machine,
// so the command line writes cards without starting Qt's drawing.
namespace quillory {

// The standard font's WinAnsi code of a character, or nothing when it has none.
std::optional<char> winAnsiCode(char16_t c);

// The width of a one-line text in points at the given size, as a reader sets it in the
// standard Helvetica (no kerning). A character beyond its encoding counts as a full em,
// so that a line of them is never measured shorter than it prints.
double standardHelveticaWidth(QStringView text, double size);

} // namespace quillory
