// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The launcher starts or loads only its own parts: beside it, or where an installed
// program keeps them, and only when no one but root or the user can have changed them.
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file each kind of part is made from.
bool makePart(const QString &path, const QString &kind)
{
    // QFile::copy creates no folders and will not overwrite, so each part's parent folder is made
    // first; a part path such as "libexec/quillory/quillory-cli.so" is taken relative to the
    // temporary root.
    QDir().mkpath(QFileInfo(path).path());
    if (kind == u"cli")
        return QFile::copy(QStringLiteral(QUILLORY_CLI), path);
    // The planted module prints "planted" and returns 42, so any row where it gets loaded fails on
    // the output check, and also on the status unless the row expects 42.
    if (kind == u"planted")
        return QFile::copy(QStringLiteral(PLANTED_MODULE), path);
    // A windows' program that says which it is.
    QFile script(path);
    // Any kind but cli or planted becomes a shell script: "desktop" echoes desktop, and everything
    // else, planted-desktop included, echoes planted; mode 0755 leaves no group or other write bit
    // until a row's spoil adds one.
    const QByteArray says = kind == u"desktop" ? "desktop" : "planted";
    return script.open(QIODevice::WriteOnly) &&
           script.write("#!/bin/sh\necho " + says + "\n") > 0 &&
           script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                 QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                 QFile::ExeOther);
}

} // namespace

class TestPartPlaces : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row builds a layout under a fresh temporary root, with the launcher at
    // root/folder/quillory. A "build" folder is treated as a build tree that looks only beside
    // itself, while a "bin" folder looks beside itself and then in ../libexec/quillory.
    void partsComeFromTheProgramsOwnPlace_data()
    {
        QTest::addColumn<QString>("folder"); // the launcher's own folder
        QTest::addColumn<QStringList>(
            "parts"); // "path:kind", kind cli, planted, desktop, planted-desktop
        QTest::addColumn<QString>("spoil"); // "path:change", change o+w, g+w or another owner
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        // An empty err means nothing may be written to standard error; otherwise %1 becomes the
        // canonical root.
        QTest::addColumn<QString>("err"); // %1: the layout's folder
        const QStringList version{QStringLiteral("--version")};
        const QStringList none;
        const QString bin = QStringLiteral("bin");
        const QString build = QStringLiteral("build");
        const QString lib = QStringLiteral("libexec/quillory/");

        // A build tree, in a folder others can write to, with someone's module planted
        // where an installed program keeps its own.
        QTest::newRow("build tree: its module, one planted in ../libexec")
            << build << QStringList{"build/quillory-cli.so:cli", lib + "quillory-cli.so:planted"}
            << QString() << version << 0 << "quillory" << QString();
        // The planted module in libexec is never tried for a build tree, so the message names only
        // the missing build/quillory-cli.so and the status is 1, not 42.
        QTest::newRow("build tree: only one planted in ../libexec")
            << build << QStringList{lib + "quillory-cli.so:planted"} << QString() << version << 1
            << QString()
            << "quillory: cannot load the command line: %1/build/quillory-cli.so: No such file "
               "or directory\n";
        // With no arguments the launcher starts the desktop program, and for a build tree it looks
        // only in build.
        QTest::newRow("build tree: a windows' program planted in ../libexec")
            << build << QStringList{lib + "quillory-desktop:planted-desktop"} << QString() << none
            << 1 << QString()
            << "quillory: cannot start the desktop program: %1/build/quillory-desktop: No such "
               "file or directory\n";

        QTest::newRow("installed") << bin << QStringList{lib + "quillory-cli.so:cli"} << QString()
                                   << version << 0 << "quillory" << QString();
        QTest::newRow("installed windows' program")
            << bin << QStringList{lib + "quillory-desktop:desktop"} << QString() << none << 0
            << "desktop\n"
            << QString();
        // The desktop program beside the launcher in bin is started, and the planted one in
        // libexec is never reached.
        QTest::newRow("installed, one beside it first")
            << bin
            << QStringList{"bin/quillory-desktop:desktop", lib + "quillory-desktop:planted-desktop"}
            << QString() << none << 0 << "desktop\n"
            << QString();
        // The message keeps the unresolved "bin/../libexec" form of the last place tried.
        QTest::newRow("installed, nothing there")
            << bin << QStringList() << QString() << version << 1 << QString()
            << "quillory: cannot load the command line: "
               "%1/bin/../libexec/quillory/quillory-cli.so: No such file or directory\n";

        // Parts someone else could have put there or changed.
        QTest::newRow("a module others can change")
            << bin << QStringList{lib + "quillory-cli.so:cli"} << lib + "quillory-cli.so:o+w"
            << version << 1 << QString()
            << "quillory: will not load the command line: "
               "%1/libexec/quillory/quillory-cli.so can be changed by other users\n";
        // A group write bit on the module's folder is enough to refuse, even though the module
        // file itself is not spoilt.
        QTest::newRow("a module in a folder the group can change")
            << build << QStringList{"build/quillory-cli.so:cli"} << "build:g+w" << version << 1
            << QString()
            << "quillory: will not load the command line: %1/build/quillory-cli.so: its folder "
               "%1/build can be changed by other users\n";
        // This row needs root to change the owner and is skipped for other users.
        QTest::newRow("a module of another user")
            << build << QStringList{"build/quillory-cli.so:cli"} << "build/quillory-cli.so:owner"
            << version << 1 << QString()
            << "quillory: will not load the command line: %1/build/quillory-cli.so belongs to "
               "another user\n";
        QTest::newRow("a windows' program others can change")
            << build << QStringList{"build/quillory-desktop:desktop"}
            << "build/quillory-desktop:o+w" << none << 1 << QString()
            << "quillory: will not start the desktop program: %1/build/quillory-desktop can be "
               "changed by other users\n";
        // Refused is never passed over for the next place.
        QTest::newRow("a spoilt module beside, a sound one installed")
            << bin << QStringList{"bin/quillory-cli.so:cli", lib + "quillory-cli.so:cli"}
            << "bin/quillory-cli.so:g+w" << version << 1 << QString()
            << "quillory: will not load the command line: %1/bin/quillory-cli.so can be changed "
               "by other users\n";
    }
    void partsComeFromTheProgramsOwnPlace()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, parts);
        QFETCH(QString, spoil);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QTemporaryDir dir;
        // The root is resolved through any symbolic links, so %1 in the expected messages matches
        // the paths the launcher reports.
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        const QString launcher = root + u'/' + folder + QStringLiteral("/quillory");
        QVERIFY(QDir().mkpath(root + u'/' + folder));
        QVERIFY(QFile::copy(QStringLiteral(QUILLORY_EXE), launcher));
        for (const QString &part : parts) {
            const qsizetype colon = part.lastIndexOf(u':');
            QVERIFY2(makePart(root + u'/' + part.left(colon), part.mid(colon + 1)),
                     qPrintable(part));
        }
        if (!spoil.isEmpty()) {
            // For "build/quillory-cli.so:o+w" the path is root/build/quillory-cli.so and the
            // change is o+w.
            const QByteArray path = QFile::encodeName(root + u'/' + spoil.section(u':', 0, 0));
            const QString change = spoil.section(u':', 1);
            struct stat st
            {
            };
            // The current mode is read first so that exactly one write bit is added to the bits
            // makePart set.
            QCOMPARE(::stat(path.constData(), &st), 0);
            if (change == u"owner") {
                if (geteuid() != 0)
                    QSKIP("giving a file to another user takes root");
                // The part goes to user and group 65534, so it no longer belongs to the user
                // running the test.
                QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
            } else {
                // "o+w" adds S_IWOTH; any other change that reaches this branch adds S_IWGRP.
                QCOMPARE(
                    ::chmod(path.constData(), st.st_mode | (change == u"o+w" ? S_IWOTH : S_IWGRP)),
                    0);
            }
        }

        QTemporaryDir home;
        // The run also gets an empty temporary folder of its own and the root.
        const ProgramRun r = runProgram(launcher, args, home.path(), root);
        QCOMPARE(r.err, err.isEmpty() ? QString() : err.arg(root));
        // startsWith allows for --version printing more after "quillory"; "planted" anywhere in
        // the output means a part that is not the launcher's own was run.
        QVERIFY2(r.out.startsWith(out) && !r.out.contains(QStringLiteral("planted")),
                 qPrintable(r.out));
        // The exit status is checked last, after the messages, so a status of 42 from a planted
        // module shows up alongside its output.
        QCOMPARE(r.status, status);
    }
};

QTEST_MAIN(TestPartPlaces)
#include "tst_partplaces.moc"
