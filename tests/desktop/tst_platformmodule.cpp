// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The windows' program keeps the platform's printing, network and spelling libraries out
// of its start: they come with the module beside it, loaded as the program loads it the
// first time one of them is needed.
#include "printing/PrintDialog.h"
#include "seams/PlatformParts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using quillory::PlatformParts;

namespace {

// The libraries that only the module may bring.
const QStringList kPlatformLibraries{QStringLiteral("libQt6PrintSupport.so"),
                                     QStringLiteral("libQt6Network.so"),
                                     QStringLiteral("libhunspell")};

QStringList loaded(const QString &maps)
{
    QStringList found;
    for (const QString &library : kPlatformLibraries) {
        if (maps.contains(library))
            found.append(library);
    }
    return found;
}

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
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"),
                  {QCoreApplication::applicationDirPath() + QStringLiteral("/quillory-desktop")});
        QVERIFY(ldd.waitForFinished(30000));
        const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(libraries.contains(QStringLiteral("libQt6Widgets")), qPrintable(libraries));
        QCOMPARE(loaded(libraries), QStringList());
    }

    // Started as a desktop starts it, the windows' program shows the Control Panel and
    // waits for the teacher with none of them loaded.
    void programStartsWithoutThem()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("runtime")));
        QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillory-desktop"));
        QVERIFY(program.waitForStarted());
        // The test index is made before the window; the window and whatever the program
        // does once it is up follow within moments.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(home.filePath(QStringLiteral("Quillory/testindex.txt"))), 20000);
        QTest::qWait(1500);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromLocal8Bit(maps.readAll());
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QVERIFY2(mapped.contains(QStringLiteral("libQt6Widgets")), qPrintable(mapped));
        QCOMPARE(loaded(mapped), QStringList());
    }

    // A module that others can change is not loaded, and the reason names it: checked in a
    // copy of this program beside such a module.
    void aModuleOthersCanChangeIsRefused()
    {
        if (qEnvironmentVariableIsSet("QUILLORY_SPOILT_COPY")) {
            QString error;
            QVERIFY(!quillory::platformParts(&error));
            QCOMPARE(error, QStringLiteral("The platform module was not loaded: "
                                           "%1/quillory-platform.so can be changed by other "
                                           "users.")
                                .arg(QCoreApplication::applicationDirPath()));
            QCOMPARE(loaded(ownMaps()), QStringList());
            return;
        }
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("tst_platformmodule"));
        const QString module = dir.filePath(QStringLiteral("quillory-platform.so"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/quillory-platform.so"),
                            module));
        QVERIFY(QFile::setPermissions(module, QFile::permissions(module) | QFile::WriteOther));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLORY_SPOILT_COPY"), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.start(copy, {QStringLiteral("aModuleOthersCanChangeIsRefused")});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAllStandardOutput().constData());
    }

    // A module of another version (left beside a newer program) is refused with the
    // reason, never used: checked in a copy of this program beside such a module.
    void aModuleOfAnotherVersionIsRefused()
    {
        if (qEnvironmentVariableIsSet("QUILLORY_OTHER_VERSION")) {
            QString error;
            QVERIFY(!quillory::platformParts(&error));
            QCOMPARE(error, QStringLiteral("%1/quillory-platform.so is not this version's module.")
                                .arg(QCoreApplication::applicationDirPath()));
            return;
        }
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("tst_platformmodule"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::copy(QStringLiteral(OTHER_VERSION_MODULE),
                            dir.filePath(QStringLiteral("quillory-platform.so"))));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLORY_OTHER_VERSION"), QStringLiteral("1"));
        run.setProcessEnvironment(env);
        run.start(copy, {QStringLiteral("aModuleOfAnotherVersionIsRefused")});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAllStandardOutput().constData());
    }

    void theyLoadOnFirstUseAndWork()
    {
        QCOMPARE(loaded(ownMaps()), QStringList());
        QString error;
        const PlatformParts *parts = quillory::platformParts(&error);
        QVERIFY2(parts, qPrintable(error));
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
