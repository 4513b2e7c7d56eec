// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

class QLabel;

namespace quillory {

// The caller's board: the numbers 1 to 25 in five rows of five, each lit once its answer
// has been revealed, so that the class can check its marks.
class PlayBoard final : public QWidget
{
    Q_OBJECT
public:
    explicit PlayBoard(QWidget *parent = nullptr);

    // Lights exactly these numbers.
    void light(const QSet<int> &numbers);
    QSet<int> litNumbers() const { return m_lit; }

    QSize sizeHint() const override;
    // Small and fixed: the board never holds the window at a size it once had.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintCell(int n, bool lit);

    QList<QLabel *> m_cells; // number n at n - 1
    QSet<int> m_lit;
    int m_pixels = 0; // the numbers' size
};

} // namespace quillory
