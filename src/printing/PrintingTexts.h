// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// PrintingTexts: the printed pages' texts and the printing's messages in the user's
// language.
#pragma once

#include <QCoreApplication>

namespace quillory {

// PrintingTexts::tr("...") puts a text of the printed pages or a message of the printing
// through the translation, under the context translators know as "Printing".
struct PrintingTexts
{
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

} // namespace quillory
