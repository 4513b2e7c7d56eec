// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>

class QTextDocument;

namespace quillory {

// Prints a styled text a block at a time: each block is as many whole lines of what is
// left as fit into a given height, at a fixed width. The text is laid out at 72 dots per
// inch, in points like every surface, so every surface cuts the blocks alike.
class TextBlockPrinter final
{
public:
    TextBlockPrinter(const QTextDocument &text, int width);
    ~TextBlockPrinter();

    int width() const { return m_width; }
    // True while some line has not been printed; never for an empty text.
    bool hasTextLeft() const;

    // The lines go in this font (the surface's); the text keeps its other styles.
    void setFont(const QFont &font);

    // The next block: its lines' span in the laid-out text and their plain text. At
    // least one line is taken, even when it is taller than the height, so printing
    // always comes to an end.
    struct Block
    {
        qreal top = 0;
        qreal bottom = 0;
        QString text;
    };
    Block take(int height);

    // The laid-out text, for a surface to draw the span of a block.
    QTextDocument &document() { return *m_doc; }

private:
    struct Line
    {
        qreal top;
        qreal bottom;
        int start; // document positions of its text
        int end;
    };
    void layOut();

    std::unique_ptr<QTextDocument> m_doc;
    QImage m_device; // 72 dpi
    int m_width;
    QList<Line> m_lines;
    qsizetype m_next = 0; // first line not yet printed
    bool m_laidOut = false;
};

} // namespace quillory
