// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/Game.h"

#include <QByteArray>
#include <QFileDevice>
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
// in Nimbus Sans cut down to the characters the cards print (CardFont.h), or in the
// standard Helvetica that every reader has when that face is not installed. A job of cards
// then costs a few hundred bytes a page and next to no work. Pages go to the device as they
// are made, a few at a time, so a job of any length holds only a little of its file.
class GameCardPdf final
{
public:
    // The page's size in points. Without a device the file is kept until takeFile().
    GameCardPdf(double width, double height, const QString &title, const QString &creator,
                QFileDevice *out = nullptr);
    ~GameCardPdf();
    GameCardPdf(const GameCardPdf &) = delete;
    GameCardPdf &operator=(const GameCardPdf &) = delete;

    // The standard font's encoding has every character of the maker line; when it holds
    // one beyond it (a build's web address may), the cards are drawn with Qt instead.
    static bool canWrite(const QString &maker);
    static bool canWrite();

    // One more page.
    void addCard(const CardGames &games);
    int pageCount() const { return m_pages; }
    // Ends the file. False, with the reason, when there is no page or a write or the
    // packing failed.
    bool finish(QString *error = nullptr);
    // The whole file, once finished, when it was kept rather than written to a device.
    QByteArray takeFile() { return std::move(m_out); }
    // Whether the pages carry an embedded font (CardFont.h) or name the standard one.
    bool embedsFont() const { return m_fontEmbedded; }

private:
    class Packer;

    void beginObject(int number);
    void appendStream(std::string_view dict, std::string_view data);
    void flush(qsizetype keep);
    void writeFont();

    double m_width;
    double m_height;
    QString m_title;
    QString m_creator;
    QFileDevice *m_device;
    QByteArray m_out;              // what is not yet written to the device
    qint64 m_written = 0;          // what is
    std::vector<qint64> m_offsets; // by object number
    std::string m_page;            // the page being written, before packing
    int m_shift = 0;               // a one-digit number's move from its line's start
    std::string m_shiftText;       // as written
    std::unique_ptr<Packer> m_packer;
    int m_firstPage = 0; // the object number of the first page
    int m_pages = 0;
    bool m_fontEmbedded = false;
    bool m_failed = false;
    QString m_error;
};

// count cards, one a page, their games made in the order the drawn cards make theirs, so
// that one generator gives the same cards either way.
void writeGameCards(GameCardPdf &pdf, qint32 count, Rng &rng);

} // namespace quillory
