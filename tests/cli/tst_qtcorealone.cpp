// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The commands that draw nothing, and Game Cards written to a PDF, run on Qt Core alone:
// none of them loads Qt's drawing library (or anything that comes with it), by the dynamic
// loader's own list of every library it maps into the process, those a module loads on
// the way included. The commands that draw do load it, which shows the list would say so.
class TestQtCoreAlone : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // m_dir serves as the preferences root, the working folder, and the home of every output and
    // of the question bank.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void librariesLoaded_data()
    {
        QTest::addColumn<QStringList>("args");
        // Only print help is expected to load the drawing libraries; every other row must run on
        // Qt Core alone.
        QTest::addColumn<bool>("draws");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << false;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << false;
        QTest::newRow("list") << QStringList{QStringLiteral("list")} << false;
        QTest::newRow("games") << QStringList{QStringLiteral("games")} << false;
        QTest::newRow("import a spreadsheet")
            << QStringList{QStringLiteral("import"),
                           QStringLiteral(QUILLORY_WORKBOOKS "/pairs-libreoffice.xlsx")}
            << false;
        QTest::newRow("print cards")
            << QStringList{QStringLiteral("print"),    QStringLiteral("cards"),
                           QStringLiteral("--count"),  QStringLiteral("3"),
                           QStringLiteral("--output"), m_dir.filePath(QStringLiteral("c.pdf"))}
            << false;
        QTest::newRow("print cards to standard output")
            << QStringList{QStringLiteral("print"), QStringLiteral("cards"),
                           QStringLiteral("--output"), QStringLiteral("-")}
            << false;
        QTest::newRow("export") << QStringList{QStringLiteral("export"),
                                               QStringLiteral("Inventions"),
                                               QStringLiteral("--output"),
                                               m_dir.filePath(QStringLiteral("e.csv"))}
                                << false;
        // The bank is written in the data function because its row needs the path. qFatal stops
        // the whole run if it cannot be written; the file holds a single short-answer question.
        QFile bank(m_dir.filePath(QStringLiteral("Bank.xml")));
        if (!bank.open(QIODevice::WriteOnly) ||
            bank.write("<quiz><question type=\"shortanswer\"><questiontext format=\"html\">"
                       "<text>&lt;p&gt;Q?&lt;/p&gt;</text></questiontext><answer fraction=\"100\">"
                       "<text>A</text></answer></question></quiz>") < 0)
            qFatal("cannot write the question bank");
        bank.close();
        QTest::newRow("import a question bank")
            << QStringList{QStringLiteral("import"), bank.fileName()} << false;
        QTest::newRow("print help")
            << QStringList{QStringLiteral("print"), QStringLiteral("help"),
                           QStringLiteral("--output"), m_dir.filePath(QStringLiteral("h.pdf"))}
            << true;
    }
    void librariesLoaded()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, draws);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
        // LD_DEBUG=files makes glibc's dynamic loader report each file it maps. Removing
        // LD_DEBUG_OUTPUT keeps that report on standard error, where it is read below.
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        env.remove(QStringLiteral("LD_DEBUG_OUTPUT"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(QUILLORY_EXE), args);
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 0);
        // "file=libQt6Core.so.6 [0];  needed by ...", "file=/.../quillory-cli.so [0]; ..."
        static const QRegularExpression loadedFile(QStringLiteral(R"(\bfile=(\S+))"));
        QStringList loaded;
        for (auto it = loadedFile.globalMatch(err); it.hasNext();)
            loaded.append(it.next().captured(1).section(u'/', -1));
        // Qt Core must appear in the report; otherwise the loader's output was not captured, and
        // the absence checks below would pass on an empty list.
        QVERIFY2(loaded.contains(QStringLiteral("libQt6Core.so.6")), qPrintable(err.left(2000)));
        const QStringList drawing = loaded.filter(
            QRegularExpression(QStringLiteral("^(libQt6Gui|libfreetype|libfontconfig|libharfbuzz|"
                                              "quillory-cli-drawing)")));
        // For print help at least one drawing library must appear; for every other row none may
        // appear.
        QVERIFY2(draws == !drawing.isEmpty(), qPrintable(loaded.join(u' ')));
        // libzip (and the compression and cryptography it brings) only for a spreadsheet.
        const bool opensZip = qstrcmp(QTest::currentDataTag(), "import a spreadsheet") == 0;
        const bool zip = !loaded.filter(QRegularExpression(QStringLiteral("^libzip"))).isEmpty();
        QVERIFY2(zip == opensZip, qPrintable(loaded.join(u' ')));
    }

private:
    // Shared by all rows for the test object's whole life, so c.pdf, e.csv and h.pdf build up in
    // it.
    QTemporaryDir m_dir;
};

// The program runs as a child process, so this test process needs only a core application.
QTEST_GUILESS_MAIN(TestQtCoreAlone)
#include "tst_qtcorealone.moc"
