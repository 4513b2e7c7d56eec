// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Reading the update document and comparing its version with the running one.
#include "quillory/Addresses.h"
#include "quillory/Version.h"
#include "updatedocument/UpdateDocument.h"

#include <QtTest>

using namespace quillory;

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
class TestUpdateDocument : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tags()
    {
        QCOMPARE(startTag(QStringLiteral("Free")), QStringLiteral("<Free>"));
        QCOMPARE(endTag(QStringLiteral("Free")), QStringLiteral("</Free>"));
    }

    // The rows pin down the reading rules. Tags match in any letter case. The value runs from the
    // first start tag to the first end tag after it, with blanks and line ends kept. A missing
    // pair gives an empty value.
    void returnValue_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");

        const QString doc =
            QStringLiteral("<?xml version=\"1.0\"?>\n<update>\n<Free>Yes</Free>\n"
                           "<Description>Faster printing.\r\nNew cards.\n</Description>\n"
                           "<CurrentVersion>1.2.3</CurrentVersion>\n</update>\n");
        QTest::newRow("any order") << doc << "CurrentVersion"
                                   << "1.2.3";
        QTest::newRow("spanning lines, kept as it is") << doc << "Description"
                                                       << "Faster printing.\r\nNew cards.\n";
        // A start tag and an end tag in different letter cases still pair.
        QTest::newRow("letter case of the tags") << "<currentversion>2.0</CURRENTVERSION>"
                                                 << "CurrentVersion"
                                                 << "2.0";
        QTest::newRow("blanks kept") << "<Free> yes </Free>"
                                     << "Free"
                                     << " yes ";
        QTest::newRow("missing tag") << doc << "Price"
                                     << "";
        // Without an end tag the value is empty, not the rest of the document.
        QTest::newRow("missing end tag") << "<Free>Yes"
                                         << "Free"
                                         << "";
        // The end tag is searched for only after the start tag, so an end tag standing before it
        // is passed over.
        QTest::newRow("end tag before the start tag") << "</Free><Free>Yes</Free>"
                                                      << "Free"
                                                      << "Yes";
        QTest::newRow("repeated: the first pair") << "<Free>No</Free><Free>Yes</Free>"
                                                  << "Free"
                                                  << "No";
        // The first end tag after the start closes the value, so the value is "a<Description>b"
        // and the trailing "c" is lost.
        QTest::newRow("nested: the first end tag wins")
            << "<Description>a<Description>b</Description>c</Description>"
            << "Description"
            << "a<Description>b";
        QTest::newRow("empty value") << "<Free></Free>"
                                     << "Free"
                                     << "";
        // "<Free lang=...>" is not the text "<Free>", so no start tag is found.
        QTest::newRow("attributes are not read") << "<Free lang=\"en\">Yes</Free>"
                                                 << "Free"
                                                 << "";
        QTest::newRow("markup inside is text") << "<Description><a href=\"x\">y</a></Description>"
                                               << "Description"
                                               << "<a href=\"x\">y</a>";
    }
    void returnValue()
    {
        QFETCH(QString, document);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(quillory::returnValue(document, name), value);
    }

    // Each row gives a version text and the numbers it is compared with. current says whether all
    // three fields come out equal.
    void isCurrentVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("current");

        QTest::newRow("equal") << "1.2.3" << 1 << 2 << 3 << true;
        // A missing field reads as 0, so "1.2" is 1.2.0.
        QTest::newRow("two fields, revision 0") << "1.2" << 1 << 2 << 0 << true;
        QTest::newRow("two fields, revision 1") << "1.2" << 1 << 2 << 1 << false;
        QTest::newRow("one field") << "3" << 3 << 0 << 0 << true;
        // Only three fields are read, so the ".99" plays no part.
        QTest::newRow("fourth field ignored") << "1.2.3.99" << 1 << 2 << 3 << true;
        QTest::newRow("beta suffix ignored") << "1.2.3b4" << 1 << 2 << 3 << true;
        // Each field is read up to its first non-digit: "1rc" gives 1, "2x" gives 2 and "3-beta"
        // gives 3.
        QTest::newRow("suffix on every field") << "1rc.2x.3-beta" << 1 << 2 << 3 << true;
        QTest::newRow("one revision lower") << "1.2.2" << 1 << 2 << 3 << false;
        QTest::newRow("one revision higher") << "1.2.4" << 1 << 2 << 3 << false;
        QTest::newRow("older major") << "0.9.9" << 1 << 0 << 0 << false;
        // A field with no leading digits reads as 0, so "x.y.z" is 0.0.0.
        QTest::newRow("non-numeric fields are 0") << "x.y.z" << 0 << 0 << 0 << true;
        QTest::newRow("non-numeric against 1.0.0") << "one.zero.zero" << 1 << 0 << 0 << false;
        QTest::newRow("empty is 0.0.0") << "" << 0 << 0 << 0 << true;
        // A leading blank and leading zeros are skipped: " 01" gives 1, " 2" gives 2 and "003"
        // gives 3.
        QTest::newRow("leading blanks and zeros") << " 01. 2.003" << 1 << 2 << 3 << true;
        // A line end, unlike a blank, is not skipped before the first field, so the text reads as
        // 0.2.3.
        QTest::newRow("a line end first reads as 0") << "\n1.2.3" << 1 << 2 << 3 << false;
        QTest::newRow("a line end after") << "1.2.3\n" << 1 << 2 << 3 << true;
        // Fields are compared as numbers: "1.10" has minor 10, not 1.
        QTest::newRow("not the text: 1.10 is not 1.1") << "1.10.0" << 1 << 1 << 0 << false;
    }
    void isCurrentVersion()
    {
        QFETCH(QString, version);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(bool, current);
        QCOMPARE(quillory::isCurrentVersion(version, major, minor, revision), current);
    }

    // The one-argument isCurrentVersion compares with the build's own version numbers.
    void theBuildsOwnVersion()
    {
        // The short text is the three numbers; the long one adds the processor after a blank.
        const QString shortText =
            QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
        QCOMPARE(shortVersionText(), shortText);
        QVERIFY(longVersionText().startsWith(shortText + u' '));
        // Something must follow the blank: the long text is more than the short one plus a space.
        QVERIFY(longVersionText().size() > shortText.size() + 1);
        QVERIFY(quillory::isCurrentVersion(shortText));
        // A fourth field does not stop the build's own version from counting as current.
        QVERIFY(quillory::isCurrentVersion(shortText + QStringLiteral(".7")));
        QVERIFY(!quillory::isCurrentVersion(QStringLiteral("%1.%2.%3")
                                                .arg(kVersionMajor)
                                                .arg(kVersionMinor)
                                                .arg(kVersionRevision + 1)));
    }

    // Only the whole value "yes", in any letter case, means free. Nothing is trimmed, so " Yes" is
    // not free.
    void freeUpgrade_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("free");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("lower case") << "yes" << true;
        QTest::newRow("upper case") << "YES" << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("missing") << "" << false;
        QTest::newRow("with blanks") << " Yes" << false;
        QTest::newRow("Yes please") << "Yes please" << false;
    }
    void freeUpgrade()
    {
        QFETCH(QString, value);
        QFETCH(bool, free);
        QCOMPARE(isFreeUpgrade(value), free);
    }

    // No text from the server can turn the dialog's own text around it.
    void shownText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right-to-left override")
            << QStringLiteral("Cards for \u202Efdp.exe, and more.")
            << QStringLiteral("Cards for fdp.exe, and more.");
        // The text is "a" followed by each of the nine controls, each with a "b" after it.
        // Dropping every control leaves "a" and nine b's.
        QString every = QStringLiteral("a");
        // U+202A to U+202E are the embeddings and overrides, and U+2066 to U+2069 are the
        // isolates.
        for (char16_t c : {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069})
            every += QChar(c) + QStringLiteral("b");
        QTest::newRow("every embedding, override and isolate")
            << every << QStringLiteral("abbbbbbbbb");
        // Letters keep their own direction; the marks set none beyond themselves.
        const QString hebrew =
            QStringLiteral("\u05E9\u05DC\u05D5\u05DD 2.0\u200F\u200E\u061C\r\nNew.");
        // The right-to-left mark, left-to-right mark and Arabic letter mark pass through
        // unchanged, together with the line end.
        QTest::newRow("right-to-left letters and marks") << hebrew << hebrew;
    }
    void shownText()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(quillory::shownText(value), shown);
    }

    // The offered version is placed exactly as given, and the free flag picks one of two closing
    // sentences.
    void messages()
    {
        const QString running = shortVersionText();
        QCOMPARE(upgradeMessage(QStringLiteral("2.0"), true),
                 QStringLiteral("Version 2.0 is now available. (You are using version ") + running +
                     QStringLiteral(".) This is a free upgrade. Would you like to automatically "
                                    "download this update (using your web browser)?"));
        // An empty version is not filled in, so two blanks stand where it would be.
        QCOMPARE(upgradeMessage(QString(), false),
                 QStringLiteral("Version  is now available. (You are using version ") + running +
                     QStringLiteral(".) This is a paid upgrade. Would you like to automatically "
                                    "download the trial version (using your web browser)?"));
    }

    // The environment variable replaces the built-in address, and an empty value counts as unset.
    void documentAddress()
    {
        // Unset first, so a variable inherited from the shell cannot change the default being
        // checked.
        qunsetenv("QUILLORY_UPDATE_URL");
        QCOMPARE(updateDocumentUrl(), QUrl(kUpdateDocumentAddress));
        // The build's default: plain HTTP on the default port, the maker's host.
        QCOMPARE(updateDocumentUrl().scheme(), QStringLiteral("http"));
        // Port -1 means the URL names no port, so the scheme's default port is used.
        QCOMPARE(updateDocumentUrl().port(), -1);
        QCOMPARE(updateDocumentUrl().host(), kMakerHost);
        QCOMPARE(updateDocumentUrl().path(), QStringLiteral("/Updates/quillory.xml"));

        qputenv("QUILLORY_UPDATE_URL", "http://mirror.school.example:8080/q.xml");
        QCOMPARE(updateDocumentUrl(),
                 QUrl(QStringLiteral("http://mirror.school.example:8080/q.xml")));
        qputenv("QUILLORY_UPDATE_URL", "");
        QCOMPARE(updateDocumentUrl(), QUrl(kUpdateDocumentAddress));
        // Unset again so later tests in the same process see the default.
        qunsetenv("QUILLORY_UPDATE_URL");
    }
};

// The functions tested need no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestUpdateDocument)
#include "tst_updatedocument.moc"
