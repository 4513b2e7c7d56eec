// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers

#pragma once

namespace quillory {

// How an outline's corners and ends are drawn. The values are PDF's own numbers for them,
// as its j and J operators take them.
enum class LineJoin { Miter = 0, Round = 1, Bevel = 2 };
enum class LineCap { Butt = 0, Round = 1, Square = 2 };

// The pen outlines are drawn with (in the surface's colour); by default what a PDF page
// starts with.
struct Pen
{
    double width = 1; // in points
    LineJoin join = LineJoin::Miter;
    LineCap cap = LineCap::Butt;

    constexpr bool operator==(const Pen &) const = default;
};

} // namespace quillory
