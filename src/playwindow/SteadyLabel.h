// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QHash>
#include <QLabel>
#include <utility>

namespace quillory {

// A label of one line that measures each of its texts once: a heading that goes through
// the same few texts ("Question 1 of 25" to "Question 25 of 25") keeps the size hints of
// each, so that a new text costs its paint and no more. Its sizes are a label's own.
class SteadyLabel final : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    const std::pair<QSize, QSize> &hints() const;

    mutable QHash<QString, std::pair<QSize, QSize>> m_hints; // by text: size, least size
};

} // namespace quillory
