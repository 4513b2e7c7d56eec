// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace quillory {

// The face Game Cards print in, cut down to the characters they print, to be embedded in
// a PDF: the system's Helvetica, URW's Nimbus Sans, the face Qt draws the cards in too, so
// that a card looks the same whichever way it was written and in every reader. Its
// characters go by their WinAnsi codes, one byte each; the font program's own encoding
// takes each code to its glyph.
struct CardFont
{
    QByteArray name;               // the PostScript name: "NimbusSans-Regular"
    QByteArray program;            // the subset as a bare CFF font program (a PDF's Type1C)
    QByteArray tag;                // six capital letters for the subset's name, from its characters
    std::array<int, 256> widths{}; // by code, in thousandths of an em; 0 for codes unused
    int firstCode = 0;
    int lastCode = 0;
    QList<std::pair<char, char16_t>> characters; // code and character, as the text map gives
    std::array<int, 4> box{};                    // the font's bounding box, in thousandths of an em
    int ascent = 0;
    int descent = 0;
    int capHeight = 0;
    int stemV = 0;
};

// The characters' subset of an OpenType font with CFF outlines, or nothing when it has no
// such outlines, lacks one of the characters or holds what this reader does not take.
// Every character must have a WinAnsi code (see StandardFont.h).
std::optional<CardFont> subsetCardFont(QByteArrayView openType, QStringView characters);

// The subset of the installed Nimbus Sans, or nothing when it is not installed or cannot
// give one: the cards then name the standard Helvetica, which every reader has.
std::optional<CardFont> installedCardFont(QStringView characters);

} // namespace quillory
