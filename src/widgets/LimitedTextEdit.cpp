// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "widgets/LimitedTextEdit.h"

#include <QTextBlock>
#include <QTextCursor>

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget *parent)
    : PlainPaste(parent), m_maxLength(maxLength)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedTextEdit::enforceLimit);
}

void LimitedTextEdit::enforceLimit()
{
    const QString text = toPlainText();
    const qsizetype excess = text.size() - m_maxLength;
    if (excess <= 0) {
        Q_EMIT limitedTextChanged();
        return;
    }
    // Drop what was just typed or pasted: the characters before the cursor. When the
    // cursor cannot account for them (text set by the program), cut the end instead.
    QTextCursor cursor = textCursor();
    qsizetype end = cursor.position();
    if (end < excess)
        end = text.size();
    qsizetype start = end - excess;
    // Never split a surrogate pair.
    if (start > 0 && text.at(start - 1).isHighSurrogate())
        --start;
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText(); // fires textChanged again, now within the limit
    setTextCursor(cursor);
}
