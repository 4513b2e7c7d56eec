// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QFont>
#include <QList>
#include <QSet>
#include <QWidget>

class QLabel;

namespace quillory {

// The caller's board: the numbers 1 to 25 in five rows of five, each lit once its answer
// has been revealed, so that the class can check its marks. The board draws its cells
// itself, in one paint; each cell is still a named label (BoardCell1 to BoardCell25,
// never shown) that tools find by its name, and assistive tools read it where the board
// draws it.
class PlayBoard final : public QWidget
{
    Q_OBJECT
public:
    explicit PlayBoard(QWidget *parent = nullptr);

    // Lights exactly these numbers.
    void light(const QSet<int> &numbers);
    QSet<int> litNumbers() const { return m_lit; }

    // Where number n's cell is drawn, in the board's coordinates.
    QRect cellRect(int n) const;
    // What assistive tools read for a cell: its number, and whether it has been called.
    QString cellName(const QWidget *cell) const;

    QSize sizeHint() const override;
    // Small and fixed: the board never holds the window at a size it once had.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QLabel *> m_cells; // number n at n - 1
    QSet<int> m_lit;
    QFont m_numbers; // the numbers' font, about half a cell high
};

} // namespace quillory
