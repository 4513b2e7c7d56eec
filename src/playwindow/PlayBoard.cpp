// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/PlayBoard.h"

#include "games/RecordedGame.h"
#include "playwindow/LocalNumber.h"

#include <QLabel>

namespace quillory {

namespace {

constexpr int kColumns = 5;
constexpr int kSpacing = 4;
constexpr QSize kSmallestCell(16, 12);

} // namespace

PlayBoard::PlayBoard(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Called numbers"));
    // The cells take the board's colours (dim) and font; a lit cell has its own.
    QPalette dim = palette();
    dim.setColor(QPalette::Window, dim.color(QPalette::Base));
    dim.setColor(QPalette::WindowText, dim.color(QPalette::PlaceholderText));
    setPalette(dim);
    for (int n = 1; n <= kGameRows; ++n) {
        auto *cell = new QLabel(localNumber(n), this);
        cell->setObjectName(QStringLiteral("BoardCell%1").arg(n));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameShape(QFrame::Box);
        cell->setAutoFillBackground(true);
        cell->setProperty("lit", false);
        m_cells.append(cell);
    }
}

void PlayBoard::paintCell(int n, bool lit)
{
    QLabel *cell = m_cells.at(n - 1);
    cell->setProperty("lit", lit);
    // Lit as selected text is, so that it shows in every colour scheme, and bold.
    if (lit) {
        QPalette colours = cell->palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::Highlight));
        colours.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
        cell->setPalette(colours);
        QFont bold;
        bold.setBold(true); // the rest from the board
        cell->setFont(bold);
    } else {
        cell->setPalette(QPalette());
        cell->setFont(QFont());
    }
    cell->setAccessibleName(lit ? tr("%1, called").arg(localNumber(n)) : localNumber(n));
}

void PlayBoard::light(const QSet<int> &numbers)
{
    // Only the cells that change: a step of the game repaints one cell, not the board.
    for (int n = 1; n <= kGameRows; ++n) {
        const bool lit = numbers.contains(n);
        if (lit != m_lit.contains(n))
            paintCell(n, lit);
    }
    m_lit = numbers;
}

QSize PlayBoard::sizeHint() const
{
    return {250, 200};
}

QSize PlayBoard::minimumSizeHint() const
{
    return {kColumns * kSmallestCell.width() + (kColumns - 1) * kSpacing,
            kColumns * kSmallestCell.height() + (kColumns - 1) * kSpacing};
}

void PlayBoard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Square, as a caller's board is, in the middle of the space it has. The cells are
    // placed by hand: margins of a layout would become the board's least size.
    const int side = qMin(width(), height());
    const int cell = qMax(0, (side - (kColumns - 1) * kSpacing) / kColumns);
    const int used = kColumns * cell + (kColumns - 1) * kSpacing;
    const QPoint origin((width() - used) / 2, (height() - used) / 2);
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < m_cells.size(); ++i) {
        const int column = mirrored ? kColumns - 1 - i % kColumns : i % kColumns;
        m_cells.at(i)->setGeometry(origin.x() + column * (cell + kSpacing),
                                   origin.y() + i / kColumns * (cell + kSpacing), cell, cell);
    }
    // The numbers fill about half their cells' height, whatever the window's size.
    const int pixels = qMax(8, cell / 2);
    if (pixels == m_pixels)
        return;
    m_pixels = pixels;
    QFont font = this->font();
    font.setPixelSize(pixels);
    setFont(font);
}

} // namespace quillory
