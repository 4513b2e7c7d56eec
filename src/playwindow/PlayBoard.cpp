// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/PlayBoard.h"

#include "games/RecordedGame.h"
#include "playwindow/LocalNumber.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace quillory {

namespace {

constexpr int kColumns = 5;
constexpr int kSpacing = 4;
constexpr QSize kSmallestCell(16, 12);

// A cell as assistive tools read it: its label, where the board draws it.
class CellAccessible final : public QAccessibleWidget
{
public:
    explicit CellAccessible(QLabel *cell) : QAccessibleWidget(cell, QAccessible::StaticText) {}

    QRect rect() const override
    {
        const QWidget *board = widget()->parentWidget();
        if (!board->isVisible())
            return {};
        return {board->mapToGlobal(widget()->pos()), widget()->size()};
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto *board = static_cast<const PlayBoard *>(widget()->parentWidget());
        return board->cellName(widget());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = !widget()->parentWidget()->isVisible();
        return state;
    }
};

QAccessibleInterface *cellAccessible(const QString &, QObject *object)
{
    auto *cell = qobject_cast<QLabel *>(object);
    if (cell && qobject_cast<PlayBoard *>(cell->parent()))
        return new CellAccessible(cell);
    return nullptr;
}

} // namespace

PlayBoard::PlayBoard(QWidget *parent) : QWidget(parent)
{
    static const bool readable = [] {
        QAccessible::installFactory(cellAccessible);
        return true;
    }();
    Q_UNUSED(readable)
    setAccessibleName(tr("Called numbers"));
    // Dim cells in the colours of a field's background and of its placeholder text.
    QPalette dim = palette();
    dim.setColor(QPalette::Window, dim.color(QPalette::Base));
    dim.setColor(QPalette::WindowText, dim.color(QPalette::PlaceholderText));
    setPalette(dim);
    for (int n = 1; n <= kGameRows; ++n) {
        auto *cell = new QLabel(localNumber(n), this);
        cell->setObjectName(QStringLiteral("BoardCell%1").arg(n));
        cell->setProperty("lit", false);
        cell->hide();
        m_cells.append(cell);
    }
}

QString PlayBoard::cellName(const QWidget *cell) const
{
    const int n = int(m_cells.indexOf(cell)) + 1;
    return m_lit.contains(n) ? tr("%1, called").arg(localNumber(n)) : localNumber(n);
}

void PlayBoard::light(const QSet<int> &numbers)
{
    // Only the cells that change: a step of the game repaints one cell, not the board.
    QList<int> changed;
    for (int n = 1; n <= kGameRows; ++n) {
        if (numbers.contains(n) != m_lit.contains(n))
            changed.append(n);
    }
    m_lit = numbers;
    for (const int n : std::as_const(changed)) {
        QLabel *cell = m_cells.at(n - 1);
        cell->setProperty("lit", m_lit.contains(n));
        update(cellRect(n));
        // Screen readers hear the cell's new name, as they would a label's.
        if (QAccessible::isActive()) {
            QAccessibleEvent renamed(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
}

QRect PlayBoard::cellRect(int n) const
{
    return m_cells.at(n - 1)->geometry();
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
    // Square, as a caller's board is, in the middle of the space it has.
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
    m_numbers = font();
    m_numbers.setPixelSize(qMax(8, cell / 2));
}

void PlayBoard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette dim = palette();
    // Lit as selected text is, so that it shows in every colour scheme, and bold.
    QPalette lit = dim;
    lit.setColor(QPalette::Window, dim.color(QPalette::Highlight));
    lit.setColor(QPalette::WindowText, dim.color(QPalette::HighlightedText));
    QFont bold = m_numbers;
    bold.setBold(true);
    const QStyle *style = this->style();
    for (int n = 1; n <= kGameRows; ++n) {
        const QRect cell = cellRect(n);
        if (cell.isEmpty() || !event->rect().intersects(cell))
            continue;
        const bool on = m_lit.contains(n);
        const QPalette &colours = on ? lit : dim;
        // As a label with a plain box frame draws: its background, a frame one pixel wide
        // in the text's colour, its text inside the frame.
        painter.fillRect(cell, colours.brush(QPalette::Window));
        const QBrush &line = colours.brush(QPalette::WindowText);
        const int w = cell.width(), h = cell.height(), x = cell.x(), y = cell.y();
        painter.fillRect(x, y, w, 1, line);
        painter.fillRect(x, y + h - 1, w, 1, line);
        painter.fillRect(x, y + 1, 1, h - 2, line);
        painter.fillRect(x + w - 1, y + 1, 1, h - 2, line);
        painter.setFont(on ? bold : m_numbers);
        style->drawItemText(&painter, cell.adjusted(1, 1, -1, -1),
                            Qt::AlignCenter | Qt::TextForceLeftToRight, colours, true,
                            m_cells.at(n - 1)->text(), QPalette::WindowText);
    }
}

} // namespace quillory
