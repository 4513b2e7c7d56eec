// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// ControlMaker: makes the labels, fields and buttons of a window, alike in every window.
#pragma once

#include <QAnyStringView>
#include <Qt>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quillory {

// Makes the plain controls of one window, on its client area (or any parent), so that a
// label, a read-only field or a button is the same kind of control in every window. A
// window whose labels and buttons are bold says so once, here.
class ControlMaker final
{
public:
    enum class Weight { AsParent, Bold };

    explicit ControlMaker(QWidget *parent, Weight weight = Weight::AsParent);

    // A label of plain text, never read as markup: a test's name may hold '<' or '&'.
    QLabel *label(QAnyStringView text,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) const;
    // A button that Return presses only when the window makes it the default one.
    QPushButton *button(QAnyStringView text) const;
    // A field the program fills and the teacher reads, its text centred.
    QLineEdit *readOnlyField() const;

private:
    void style(QWidget *control) const;

    QWidget *m_parent;
    Weight m_weight;
};

// Shows the running version in label, in place of the designed one. A version longer
// than the label widens it to the right, as far as its parent allows, so none is cut.
void showRunningVersion(QLabel *label);

} // namespace quillory
