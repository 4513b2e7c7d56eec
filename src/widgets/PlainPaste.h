// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QMimeData>

namespace quillory {

// True when a paste or a drop of source would bring text. An empty clipboard may come as
// no data at all or as data without a single format; both bring nothing.
inline bool bringsText(const QMimeData *source)
{
    return source && source->hasText() && !source->text().isEmpty();
}

// A text area (QTextEdit or QPlainTextEdit) that takes pastes and drops as plain text
// only, and ignores them when they bring no text. Qt's own handling ends the program
// when the clipboard holds data without a format, as an X clipboard does while nobody
// owns it: every text area of the program is one of these.
template <class Edit> class PlainPaste : public Edit
{
public:
    using Edit::Edit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return bringsText(source);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (!bringsText(source))
            return;
        QMimeData plain;
        plain.setText(source->text());
        Edit::insertFromMimeData(&plain);
    }
};

} // namespace quillory
