// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// LimitedTextEdit: the question and answer fields of the Maintenance window.
#pragma once

#include "widgets/PlainPaste.h"

#include <QPlainTextEdit>

// A multi-line plain-text field that holds at most maxLength characters, as a one-line
// field's limit does: what would go past the limit is not taken. Tab moves the focus.
// Pastes and drops bring plain text only.
class LimitedTextEdit final : public quillory::PlainPaste<QPlainTextEdit>
{
    Q_OBJECT
public:
    explicit LimitedTextEdit(int maxLength, QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }

Q_SIGNALS:
    // The text changed and is within the limit; fires for the program's changes too.
    void limitedTextChanged();

private:
    void enforceLimit();

    int m_maxLength;
};
