// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "widgets/ControlMaker.h"

#include "quillory/Version.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace quillory {

ControlMaker::ControlMaker(QWidget *parent, Weight weight) : m_parent(parent), m_weight(weight) {}

void ControlMaker::style(QWidget *control) const
{
    // With AsParent the control keeps the font it inherits.
    if (m_weight != Weight::Bold)
        return;
    // The bold font starts from the control's current font, so only the weight changes and the
    // family and size stay.
    QFont bold = control->font();
    bold.setBold(true);
    control->setFont(bold);
}

QLabel *ControlMaker::label(QAnyStringView text, Qt::Alignment align) const
{
    auto *label = new QLabel(text.toString(), m_parent);
    style(label);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    return label;
}

QPushButton *ControlMaker::button(QAnyStringView text) const
{
    auto *button = new QPushButton(text.toString(), m_parent);
    style(button);
    // With autoDefault off, a button in a dialog does not become the one Return presses just
    // because it has the focus.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *ControlMaker::readOnlyField() const
{
    auto *field = new QLineEdit(m_parent);
    style(field);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

void showRunningVersion(QLabel *label)
{
    label->setText(longVersionText());
    // The 2 extra pixels leave a margin. For example, text 80 wide in a 65-wide label at x 110 on
    // a 212-wide parent gives needed = 82, and min(82, 102) = 82.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    if (needed > label->width())
        label->resize(std::min(needed, label->parentWidget()->width() - label->x()),
                      label->height());
}

} // namespace quillory
