// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QBoxLayout>
#include <QList>
#include <QSizePolicy>
#include <QWidget>
#include <memory>

namespace quillory {

// A row or a column of controls, placed exactly as a box layout places them, that lays
// itself and the window out again only when one of its controls' size hints changes. A
// label given a new text of the same size repaints that label and no more: the window's
// layout stays as it was.
class SteadyBox final : public QWidget
{
    Q_OBJECT
public:
    SteadyBox(QBoxLayout::Direction direction, QWidget *parent);
    ~SteadyBox() override;

    // Adds a control at the end, with its stretch factor, as QBoxLayout::addWidget does.
    // The box's own size policy is the caller's to set: that of the controls it holds.
    void addWidget(QWidget *control, int stretch = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the box's sizes depend on: its controls' hints, policies and visibility.
    struct Hints
    {
        QSize size;
        QSize minimum;
        QSizePolicy policy;
        bool hidden = false;
        bool operator==(const Hints &) const = default;
    };
    // Brings the box's own layout up to date; true when its controls' hints changed.
    bool sync() const;
    void place();

    std::unique_ptr<QBoxLayout> m_layout; // not installed: the box places by itself
    mutable QList<Hints> m_hints;
};

} // namespace quillory
