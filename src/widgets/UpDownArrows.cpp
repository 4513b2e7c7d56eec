// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "widgets/UpDownArrows.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

UpDownArrows::UpDownArrows(QWidget *parent) : QAbstractSpinBox(parent)
{
    // The arrows show no text: the field beside them does.
    lineEdit()->hide();
    // The base class hands focus to its line edit, which is hidden here. Clearing the proxy keeps
    // focus, and the focus frame, on the arrows themselves.
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setFrame(false);
    setKeyboardTracking(false);
}

// Example: stepBy(-10) emits down() ten times, and stepBy(0) emits nothing.
void UpDownArrows::stepBy(int steps)
{
    // Each unit step is one click; the window refuses the steps past its limits.
    for (int i = 0; i < steps; ++i)
        Q_EMIT up();
    for (int i = 0; i > steps; --i)
        Q_EMIT down();
}

void UpDownArrows::setKeysFrom(QWidget *field)
{
    // From now on, the field's key presses reach eventFilter below before the field gets them.
    field->installEventFilter(this);
}

bool UpDownArrows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isEnabled())
        return QAbstractSpinBox::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier except the keypad one lets the key through, so Shift+Up keeps its meaning in
    // the field while the keypad arrows still step.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return QAbstractSpinBox::eventFilter(watched, event);
    // A page is ten steps, as in a spin box.
    switch (key->key()) {
    case Qt::Key_Up:
        stepBy(1);
        // Returning true consumes the key, so the field never sees it.
        return true;
    case Qt::Key_Down:
        stepBy(-1);
        return true;
    case Qt::Key_PageUp:
        stepBy(10);
        return true;
    case Qt::Key_PageDown:
        stepBy(-10);
        return true;
    default:
        return QAbstractSpinBox::eventFilter(watched, event);
    }
}

QValidator::State UpDownArrows::validate(QString &input, int &) const
{
    // Nothing can be typed here.
    return input.isEmpty() ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled UpDownArrows::stepEnabled() const
{
    // Both directions stay enabled whenever the widget is enabled, and the listeners of up() and
    // down() enforce the limits.
    return isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

void UpDownArrows::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // For an odd height such as 21, the top half gets 10 rows and the bottom half 11, so together
    // they cover every row.
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        // Only the half under a held press is drawn sunken.
        if (m_pressed && m_pressedUp == (i == 0))
            button.state |= QStyle::State_Sunken;
        else
            button.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &p, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 2, -2, -2);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &p, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void UpDownArrows::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    // Focus is taken on a click only when the focus policy accepts clicks; StrongFocus, set in the
    // constructor, does.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    m_pressed = true;
    m_pressedUp = event->position().y() < height() / 2.0;
    update();
    // Each press makes exactly one step; holding the button does not repeat.
    stepBy(m_pressedUp ? 1 : -1);
    event->accept();
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent *event)
{
    // Any release clears the pressed look, whichever button was released.
    m_pressed = false;
    update();
    event->accept();
}

void UpDownArrows::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are accepted here, so the base spin box does nothing with a drag.
    event->accept();
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    QAbstractSpinBox::resizeEvent(event);
    // The base class lays out its line edit on every resize, so it is shrunk back to nothing each
    // time.
    lineEdit()->setGeometry(QRect());
}

void UpDownArrows::contextMenuEvent(QContextMenuEvent *event)
{
    // The spin box's menu edits text, and there is none here.
    event->accept();
}
