// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printing/Game.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

// The four games of one card, in the order they are drawn.
using CardGames = std::array<Game, 4>;

// Writes Game Card pages straight into a PDF, as the card layout places them: what every
// card shares (boxes, letters, maker lines) once as a form, each page only its 100 numbers,
// all in the standard Helvetica that every PDF reader has (nothing embedded). A job of
// cards then costs a few hundred bytes a page and next to no work.
class GameCardPdf final
{
public:
    // The page's size in points.
    GameCardPdf(double width, double height, const QString &title, const QString &creator);
    ~GameCardPdf();
    GameCardPdf(const GameCardPdf &) = delete;
    GameCardPdf &operator=(const GameCardPdf &) = delete;

    // The standard font's encoding has every character of the maker line; when it holds
    // one beyond it (a build's web address may), the cards are drawn with an embedded font.
    static bool canWrite(const QString &maker);
    static bool canWrite();

    // One more page.
    void addCard(const CardGames &games);
    int pageCount() const { return m_pages; }
    // The whole file; empty when there is no page or compressing failed.
    QByteArray finish();

private:
    class Packer;

    void beginObject(int number);
    void appendStream(std::string_view dict, std::string_view data);

    double m_width;
    double m_height;
    QString m_title;
    QString m_creator;
    QByteArray m_out;
    std::vector<qint64> m_offsets; // by object number
    std::string m_page;            // the page being written, before packing
    int m_shift = 0;               // a one-digit number's move from its line's start
    std::string m_shiftText;       // as written
    std::unique_ptr<Packer> m_packer;
    int m_pages = 0;
    bool m_failed = false;
};

} // namespace quillory
