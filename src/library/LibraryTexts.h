// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// LibraryTexts: the test library's messages in the user's language.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quillory {

// LibraryTexts::tr("...") puts a message of the library through the translation, under
// the context translators know as "Library". The message constants of the library's
// headers keep their English (what tests and callers compare with); shown() gives the
// text to show for one of them.
struct LibraryTexts
{
    Q_DECLARE_TR_FUNCTIONS(Library)

public:
    static QString shown(const QString &english)
    {
        return QCoreApplication::translate("Library", english.toUtf8().constData());
    }
};

} // namespace quillory
