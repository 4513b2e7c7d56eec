// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Translations: the program in the user's language, as the system's settings choose it.
#pragma once

#include <QString>
#include <QStringList>

namespace quillory {

// Where the program's catalogues (quillory_<language>.qm) are, for a program or module in
// programFolder: translations/ beside it in the build tree, share/quillory/translations
// where it is installed.
QStringList translationFolders(const QString &programFolder);

// The language of the program's catalogue for the user's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in the order Qt reads them) in folders: "de" and so on, or empty when
// none has one, and always empty when messages are in the C locale (as gettext ignores
// LANGUAGE then).
QString translationLanguage(const QStringList &folders);

// Installs, on the running application, the program's catalogue for the user's language
// and Qt's own (qtbase_<language>.qm, for the standard dialogs and buttons), so that every
// text is in that language from now on. Returns the language, or empty when the user's has
// no catalogue: then every text stays in English.
QString installTranslations(const QStringList &folders);

} // namespace quillory
