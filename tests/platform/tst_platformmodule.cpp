// The windows' program keeps the platform's printing, network and spelling libraries out
// of its start: they come with the module beside it, loaded as the program loads it the
// first time one of them is needed.
#include "platform/PlatformParts.h"
#include "printing/PrintDialog.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using quillory::PlatformParts;

namespace {

// The libraries that only the module may bring.
const QStringList kPlatformLibraries{QStringLiteral("libQt6PrintSupport.so"),
                                     QStringLiteral("libhunspell")};

// Returns the names from kPlatformLibraries that occur anywhere in the given text, in the list's
// own order, so an empty result means none of them is present. Matching is by substring, so
// "libhunspell" matches whatever version suffix the mapped file carries.
QStringList loaded(const QString &maps)
{
    QStringList found;
    for (const QString &library : kPlatformLibraries) {
        if (maps.contains(library))
            found.append(library);
    }
    return found;
}

// Reads this process's memory map, which names every shared object mapped so far; if the file
// cannot be opened the result is empty, which loaded() then reports as nothing loaded.
QString ownMaps()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

} // namespace

class TestPlatformModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void programLinksNoneOfThem()
    {
        // ldd lists the libraries the dynamic linker would bring in at start for the desktop
        // program built in the same directory as this test.
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"),
                  {QCoreApplication::applicationDirPath() + QStringLiteral("/quillory-desktop")});
        QVERIFY(ldd.waitForFinished(30000));
        const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        // Requires a library that is surely linked, so an empty or failed ldd output cannot pass
        // the check below by listing nothing.
        QVERIFY2(libraries.contains(QStringLiteral("libQt6Widgets")), qPrintable(libraries));
        QCOMPARE(loaded(libraries), QStringList());
    }

    void theyLoadOnFirstUseAndWork()
    {
        // Has to come before any call to platformParts in this process, because the module and its
        // libraries stay mapped once loaded.
        QCOMPARE(loaded(ownMaps()), QStringList());
        QString error;
        const PlatformParts *parts = quillory::platformParts(&error);
        QVERIFY2(parts, qPrintable(error));
        // The comparison is against the whole list in its order, so both libraries must now be
        // mapped.
        QCOMPARE(loaded(ownMaps()), kPlatformLibraries);
        QCOMPARE(quillory::platformParts(), parts); // loaded once

        QVERIFY(parts->printDialog());
        QTemporaryDir dir;
        QFile aff(dir.filePath(QStringLiteral("words.aff")));
        QFile dic(dir.filePath(QStringLiteral("words.dic")));
        QVERIFY(aff.open(QIODevice::WriteOnly) && aff.write("SET UTF-8\n") > 0);
        QVERIFY(dic.open(QIODevice::WriteOnly) && dic.write("2\nteacher\ncrème\n") > 0);
        aff.close();
        dic.close();
        const auto words = parts->spellingDictionary(dir.filePath(QStringLiteral("words")));
        QVERIFY(words->spell(QStringLiteral("teacher")));
        QVERIFY(words->spell(QStringLiteral("crème")));
        QVERIFY(!words->spell(QStringLiteral("teachr")));
        QVERIFY(words->suggest(QStringLiteral("teachr")).contains(QStringLiteral("teacher")));
    }
};

QTEST_MAIN(TestPlatformModule)

#include "tst_platformmodule.moc"
