// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The language the program speaks, as the system's settings choose it: run once for each
// setting (tests/settings/CMakeLists.txt), with the language it should choose in
// QUILLORY_EXPECTED_LANGUAGE, against small catalogues that say "Hello".
#include "settings/Translations.h"

#include <QtTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chosenAsTheDesktopChooses()
    {
        const QString expected = qEnvironmentVariable("QUILLORY_EXPECTED_LANGUAGE");
        const QString folders[] = {QStringLiteral("/nonexistent"),
                                   QStringLiteral(QUILLORY_TEST_CATALOGUES)};
        QCOMPARE(quillory::translationLanguage({folders[0], folders[1]}), expected);
        QCOMPARE(quillory::installTranslations({folders[0], folders[1]}), expected);
        const QString hello = QCoreApplication::translate("Language", "Hello");
        // Qt's own texts come in the same language, and only with ours.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (expected.isEmpty()) {
            QCOMPARE(hello, QStringLiteral("Hello"));
            QCOMPARE(cancel, QStringLiteral("Cancel"));
        } else {
            QVERIFY2(hello != u"Hello", qPrintable(hello));
            QVERIFY2(cancel != u"Cancel", qPrintable(cancel));
        }
    }
};

QTEST_GUILESS_MAIN(TestLanguage)

#include "tst_language.moc"
