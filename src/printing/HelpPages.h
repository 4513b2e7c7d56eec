// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

class QTextDocument;

namespace quillory {

class PrintSurface;

// Where the help pages put their text and footers, in points.
namespace helppages {
inline constexpr int kPageWidth = 540;
inline constexpr int kPageHeight = 720;
inline constexpr int kMargin = 36;
inline constexpr int kBlockWidth = kPageWidth - 48;   // 492
inline constexpr int kBlockHeight = kPageHeight - 48; // 672
inline constexpr int kPageNumberX = 40;
inline constexpr int kFooterX = 100;
inline constexpr int kFooterY = kPageHeight;
} // namespace helppages

// The footer's time and date: the short time, ", ", the short date.
QString helpFooter(const QDateTime &when, const QLocale &locale = QLocale());

// Draws text as numbered pages: block after block in Courier 10 bold, each page closed
// by "page N" and the footer in Arial. Every page carries one footer, an empty text
// gives one page holding only its footer, and no page is left blank at the end.
void drawHelpPages(PrintSurface &surface, const QTextDocument &text, const QString &footer);

} // namespace quillory
