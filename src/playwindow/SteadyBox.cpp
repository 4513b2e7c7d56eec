// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/SteadyBox.h"

#include <QEvent>

namespace quillory {

SteadyBox::SteadyBox(QBoxLayout::Direction direction, QWidget *parent)
    : QWidget(parent), m_layout(std::make_unique<QBoxLayout>(direction))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

// The layout goes first, while the controls it holds are still there.
SteadyBox::~SteadyBox() = default;

void SteadyBox::addWidget(QWidget *control, int stretch)
{
    control->setParent(this);
    m_layout->addWidget(control, stretch);
    m_hints.clear();
}

bool SteadyBox::sync() const
{
    // As a nested layout, spaced as the layout that holds the box.
    const QLayout *outer = parentWidget() ? parentWidget()->layout() : nullptr;
    const int spacing = outer ? qMax(0, outer->spacing()) : 0;
    bool changed = false;
    if (m_layout->spacing() != spacing) {
        m_layout->setSpacing(spacing);
        changed = true;
    }
    QList<Hints> hints;
    hints.reserve(m_layout->count());
    for (int i = 0; i < m_layout->count(); ++i) {
        const QWidget *control = m_layout->itemAt(i)->widget();
        hints.append({control->sizeHint(), control->minimumSizeHint(), control->sizePolicy(),
                      control->isHidden()});
    }
    if (hints != m_hints) {
        m_hints = hints;
        changed = true;
    }
    if (changed)
        m_layout->invalidate();
    return changed;
}

void SteadyBox::place()
{
    m_layout->setGeometry(rect());
    // The layout has no widget to take its direction from.
    if (isRightToLeft() && m_layout->direction() == QBoxLayout::LeftToRight) {
        for (int i = 0; i < m_layout->count(); ++i) {
            QWidget *control = m_layout->itemAt(i)->widget();
            control->move(width() - control->x() - control->width(), control->y());
        }
    }
}

QSize SteadyBox::sizeHint() const
{
    sync();
    return m_layout->sizeHint();
}

QSize SteadyBox::minimumSizeHint() const
{
    sync();
    return m_layout->minimumSize();
}

bool SteadyBox::hasHeightForWidth() const
{
    sync();
    return m_layout->hasHeightForWidth();
}

int SteadyBox::heightForWidth(int width) const
{
    sync();
    return m_layout->heightForWidth(width);
}

bool SteadyBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::LayoutDirectionChange:
        // A control's text changed: only a new size moves anything.
        if (sync() || event->type() == QEvent::LayoutDirectionChange) {
            place();
            updateGeometry();
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void SteadyBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sync();
    place();
}

} // namespace quillory
