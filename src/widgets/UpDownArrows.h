// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// UpDownArrows: the little up/down arrows beside # Students and # Game Cards.
#pragma once

#include <QAbstractSpinBox>

// A pair of up/down arrows without a number of its own: it only says "up" or "down"
// and the window decides what a step means. Built on the spin box so that keyboard
// users get the arrow keys and screen readers its increase/decrease actions.
class UpDownArrows final : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    void stepBy(int steps) override;
    // Lets the arrow keys pressed in field (Up, Down, Page Up, Page Down) step the
    // arrows, so that a count and its arrows are one stop of the keyboard order.
    void setKeysFrom(QWidget *field);
    QValidator::State validate(QString &input, int &pos) const override;

Q_SIGNALS:
    void up();
    void down();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    StepEnabled stepEnabled() const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_pressedUp = false;
    bool m_pressed = false;
};
