// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/SteadyLabel.h"

#include <QEvent>

namespace quillory {

namespace {

// More texts than a heading goes through; past it the measures start again.
constexpr qsizetype kKeptTexts = 64;

} // namespace

const std::pair<QSize, QSize> &SteadyLabel::hints() const
{
    const QString shown = text();
    if (const auto found = m_hints.constFind(shown); found != m_hints.cend())
        return *found;
    if (m_hints.size() >= kKeptTexts)
        m_hints.clear();
    return *m_hints.insert(shown, {QLabel::sizeHint(), QLabel::minimumSizeHint()});
}

QSize SteadyLabel::sizeHint() const
{
    return hints().first;
}

QSize SteadyLabel::minimumSizeHint() const
{
    return hints().second;
}

void SteadyLabel::changeEvent(QEvent *event)
{
    // What a text's size depends on besides the text.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
        m_hints.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace quillory
