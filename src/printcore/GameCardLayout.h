// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/Pen.h"

#include <QString>
#include <QStringList>
#include <array>

// Where everything on a Game Card page stands, in points from the page's top-left corner,
// a text's y being its baseline, and how it is drawn. The drawn pages (GameCardPages.cpp)
// and the PDF written directly (GameCardPdf.cpp) both read it, so the two cannot drift
// apart.
namespace quillory::cardlayout {

struct GamePlace
{
    int originX; // the grid's top-left corner
    int originY;
    bool right;
    bool bottom;
};

struct Point
{
    int x;
    int y;
};

// The four games in the order they are drawn: top-left, top-right, bottom-left,
// bottom-right.
inline constexpr std::array<GamePlace, 4> kGames{{
    {10, 100, false, false},
    {308, 100, true, false},
    {10, 448, false, true},
    {308, 448, true, true},
}};

inline constexpr int kBoxSize = 50;
inline constexpr int kBoxStep = 52;
// The boxes' outlines: mitred corners and square ends, just off 1 point wide (a pen of
// exactly 1.0 has been reported to come out of Qt's PDF writer as filled outlines).
inline constexpr Pen kBoxPen{1.01, LineJoin::Miter, LineCap::Square};

// Every text is in this font: the letters and numbers at one size, the maker line at
// another, each with its wrap width.
inline constexpr char16_t kFont[] = u"Helvetica";
inline constexpr double kLetterSize = 30;
inline constexpr double kNumberSize = 30;
inline constexpr double kMakerSize = 10;
inline constexpr int kLetterWrap = 10;
inline constexpr int kNumberWrap = 100;
inline constexpr int kMakerWrap = 300;
// From one maker line's baseline to the next, when a long one takes two.
inline constexpr int kMakerLeading = 14;

inline constexpr std::array<char16_t, 5> kLetters{u'L', u'E', u'A', u'R', u'N'};

namespace detail {
inline constexpr std::array<int, 5> kLetterXLeft{28, 80, 130, 180, 233};
inline constexpr std::array<int, 5> kLetterXRight{323, 375, 426, 476, 529};
// Where a one-digit number starts; two-digit numbers start 10 points further left so
// both sit about the middle of their box.
inline constexpr std::array<int, 5> kNumberXLeft{28, 81, 132, 184, 235};
inline constexpr std::array<int, 5> kNumberXRight{326, 379, 430, 481, 533};
inline constexpr std::array<int, 5> kNumberYTop{135, 187, 239, 291, 343};
inline constexpr std::array<int, 5> kNumberYBottom{485, 537, 589, 641, 693};
} // namespace detail

// The top-left corner of the box of column c and row r, both from 0.
constexpr Point boxAt(const GamePlace &g, int c, int r)
{
    return {g.originX + kBoxStep * c, g.originY + kBoxStep * r};
}

constexpr Point letterAt(const GamePlace &g, int c)
{
    return {g.right ? detail::kLetterXRight[c] : detail::kLetterXLeft[c], g.bottom ? 438 : 90};
}

// Where line `line` (from 0) of the maker line starts.
constexpr Point makerAt(const GamePlace &g, int line)
{
    return {g.originX + 10, g.originY - 45 + kMakerLeading * line};
}

// The maker line as printed above each game: broken between words, never within one,
// into lines that fit kMakerWrap at kMakerSize as the standard Helvetica measures them; a
// word wider than that has a line of its own. Both ways of printing cards print these
// lines, so they break the maker line alike.
QStringList makerLines(const QString &maker);

// Where the number n of column c and row r starts.
constexpr Point numberAt(const GamePlace &g, int c, int r, int n)
{
    return {(g.right ? detail::kNumberXRight[c] : detail::kNumberXLeft[c]) - (n >= 10 ? 10 : 0),
            g.bottom ? detail::kNumberYBottom[r] : detail::kNumberYTop[r]};
}

} // namespace quillory::cardlayout
