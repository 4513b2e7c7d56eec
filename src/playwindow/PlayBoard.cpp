// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/PlayBoard.h"

#include "games/RecordedGame.h"

#include <QGridLayout>
#include <QLabel>

namespace quillory {

namespace {

constexpr int kColumns = 5;

} // namespace

PlayBoard::PlayBoard(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Called numbers"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    for (int n = 1; n <= kGameRows; ++n) {
        auto *cell = new QLabel(QString::number(n), this);
        cell->setObjectName(QStringLiteral("BoardCell%1").arg(n));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameShape(QFrame::Box);
        cell->setAutoFillBackground(true);
        cell->setMinimumSize(16, 12);
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        grid->addWidget(cell, (n - 1) / kColumns, (n - 1) % kColumns);
        m_cells.append(cell);
    }
    light({});
}

void PlayBoard::light(const QSet<int> &numbers)
{
    m_lit = numbers;
    for (int n = 1; n <= kGameRows; ++n) {
        QLabel *cell = m_cells.at(n - 1);
        const bool lit = numbers.contains(n);
        cell->setProperty("lit", lit);
        // Lit as selected text is, so that it shows in every colour scheme; dim otherwise.
        QPalette colours = palette();
        colours.setColor(QPalette::Window,
                         colours.color(lit ? QPalette::Highlight : QPalette::Base));
        colours.setColor(QPalette::WindowText, colours.color(lit ? QPalette::HighlightedText
                                                                 : QPalette::PlaceholderText));
        cell->setPalette(colours);
        QFont font = cell->font();
        font.setBold(lit);
        cell->setFont(font);
        cell->setAccessibleName(lit ? QStringLiteral("%1, called").arg(n) : QString::number(n));
    }
}

QSize PlayBoard::sizeHint() const
{
    return {250, 200};
}

void PlayBoard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Square, as a caller's board is, in the middle of the space it has.
    const int side = qMin(width(), height());
    layout()->setContentsMargins((width() - side) / 2, (height() - side) / 2,
                                 width() - side - (width() - side) / 2,
                                 height() - side - (height() - side) / 2);
    // The numbers fill about half their cells' height, whatever the window's size.
    const int pixels = qMax(8, side / kColumns / 2);
    for (QLabel *cell : std::as_const(m_cells)) {
        QFont font = cell->font();
        font.setPixelSize(pixels);
        cell->setFont(font);
    }
}

} // namespace quillory
