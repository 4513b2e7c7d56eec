// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "settings/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace quillory {

namespace {

const QString kCatalogue = QStringLiteral("quillory");

// Whether messages are in the C locale: the first of LC_ALL, LC_MESSAGES and LANG that is
// set names it (or none is). Then they stay in English whatever LANGUAGE says, as gettext
// has it.
bool messagesInC()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
}

// The program's catalogue for the user's language, loaded, or nothing.
std::unique_ptr<QTranslator> ownCatalogue(const QStringList &folders)
{
    if (messagesInC())
        return nullptr;
    const QLocale user = QLocale::system();
    for (const QString &folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(user, kCatalogue, QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

} // namespace

QStringList translationFolders(const QString &programFolder)
{
    return {programFolder + QStringLiteral("/translations"),
            programFolder + QStringLiteral("/" QUILLORY_TRANSLATIONS_FROM_PROGRAMS)};
}

QString translationLanguage(const QStringList &folders)
{
    const std::unique_ptr<QTranslator> own = ownCatalogue(folders);
    return own ? own->language() : QString();
}

QString installTranslations(const QStringList &folders)
{
    QCoreApplication *app = QCoreApplication::instance();
    std::unique_ptr<QTranslator> own = ownCatalogue(folders);
    if (!app || !own)
        return QString();
    QString language = own->language();
    // Qt's own texts in the same language as ours, never in another: a teacher whose
    // language Quillory does not speak sees English throughout.
    auto qt = std::make_unique<QTranslator>(app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    own->setParent(app);
    QCoreApplication::installTranslator(own.release());
    return language;
}

} // namespace quillory
