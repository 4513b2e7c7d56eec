// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// The real program run as several processes at once, as on a teacher's machine: one
// desktop program, command lines beside it, and the system's shutdown signals.
#include "PdfTools.h"
#include "TempLibrary.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

const QByteArray kPrefsFile = "quillory.txt\r";

QByteArray prefsWithTestNo(int testNo)
{
    return "#Window1Position 150,150\n#NoStudents 25\n#NoCards 1\n#Mode True\n#TestNo " +
           QByteArray::number(testNo) + '\n';
}

} // namespace

class TestRunningCopies : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempLibrary> m_lib;
    std::unique_ptr<QTemporaryDir> m_out;
    std::vector<std::unique_ptr<QProcess>> m_processes;

    // Its own preferences folder, a headless display, as a test must run.
    QProcess *start(const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_lib->prefsRoot());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(m_out->path());
        p->start(QStringLiteral(QUILLORY_EXE), args);
        p->waitForStarted();
        m_processes.push_back(std::move(p));
        return m_processes.back().get();
    }
    static int statusOf(QProcess *p, int waitMs = 60000)
    {
        if (p->state() != QProcess::NotRunning && !p->waitForFinished(waitMs))
            return -1;
        return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -2;
    }
    QProcess *startCribs(const QString &prefix)
    {
        return start({"print", "cribs", "--test", "Inventions", "--output", prefix});
    }
    int printedNumber(const QString &prefix) const
    {
        static const QRegularExpression re(QStringLiteral(R"(Test Number (\d+))"));
        const auto m = re.match(pdftools::layoutText(m_out->filePath(prefix + "-teacher.pdf")));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    int cribs(const QString &prefix)
    {
        const int status = statusOf(startCribs(prefix));
        return status == 0 ? printedNumber(prefix) : -100 - status;
    }
    QStringList runningLocks() const
    {
        return QDir(m_lib->folder()).entryList({QStringLiteral("running-*.lock")}, QDir::Files);
    }
    // The process that holds the library's running lock, or 0.
    qint64 lockHolder() const
    {
        const QStringList locks = runningLocks();
        if (locks.size() != 1)
            return 0;
        QFile lock(m_lib->path(locks.first()));
        if (!lock.open(QIODevice::ReadOnly))
            return 0;
        return lock.readLine().trimmed().toLongLong();
    }
    // Starts the desktop program; returns once it holds the library and answers a second
    // start, which asks it to come to the front and ends at once.
    QProcess *startDesktop()
    {
        QProcess *desktop = start({});
        QDeadlineTimer deadline(30000);
        while (lockHolder() != desktop->processId() && !deadline.hasExpired() &&
               desktop->state() == QProcess::Running)
            QTest::qWait(20);
        QProcess *second = start({});
        if (statusOf(second, 30000) != 0)
            qWarning("the second start did not end with status 0: %s",
                     second->readAllStandardError().constData());
        return desktop;
    }
    static void send(QProcess *p, int signalNumber) { ::kill(pid_t(p->processId()), signalNumber); }

private Q_SLOTS:
    void init()
    {
        m_lib = std::make_unique<TempLibrary>();
        m_out = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        for (auto &p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        }
        m_processes.clear();
        m_out.reset();
        m_lib.reset();
    }

    void parallelCommandLinesNeverShareANumber()
    {
        m_lib->make("Yes,Inventions");
        QList<QProcess *> runs;
        for (int i = 0; i < 6; ++i)
            runs.append(startCribs(QStringLiteral("run%1").arg(i)));
        QList<int> numbers;
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(statusOf(runs[i]), 0);
            numbers.append(printedNumber(QStringLiteral("run%1").arg(i)));
        }
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, (QList<int>{2, 3, 4, 5, 6, 7}));
        QCOMPARE(m_lib->read(kPrefsFile), prefsWithTestNo(7));
        QCOMPARE(QDir(m_lib->folder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QString::fromLatin1(kPrefsFile), QStringLiteral("testindex.txt")}));
    }

    // The desktop program stays open while command lines print: numbers keep counting
    // on, and closing the desktop program never puts the number back.
    void desktopOpenAcrossCommandLines()
    {
        m_lib->make("Yes,Inventions");
        m_lib->write(QString::fromLatin1(kPrefsFile), prefsWithTestNo(10));
        QProcess *desktop = startDesktop();
        QCOMPARE(desktop->state(), QProcess::Running);
        QCOMPARE(lockHolder(), desktop->processId());
        QCOMPARE(cribs(QStringLiteral("a")), 11);
        QCOMPARE(cribs(QStringLiteral("b")), 12);
        QCOMPARE(cribs(QStringLiteral("c")), 13);
        QCOMPARE(desktop->state(), QProcess::Running);
        send(desktop, SIGTERM);
        QCOMPARE(statusOf(desktop, 20000), 0);
        QCOMPARE(m_lib->read(kPrefsFile), prefsWithTestNo(13));
        QCOMPARE(cribs(QStringLiteral("d")), 14);
    }

    void shutdownSignalsCloseLikeTheCloseBox_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void shutdownSignalsCloseLikeTheCloseBox()
    {
        QFETCH(int, signalNumber);
        // A first start: no library yet, no preferences. The signal comes as soon as the
        // program has claimed the library, before or after its window opens.
        QProcess *desktop = start({});
        QDeadlineTimer deadline(20000);
        while (runningLocks().isEmpty() && !deadline.hasExpired() &&
               desktop->state() == QProcess::Running)
            QTest::qWait(20);
        QCOMPARE(runningLocks().size(), 1);
        send(desktop, signalNumber);
        QCOMPARE(statusOf(desktop, 20000), 0);
        QCOMPARE(m_lib->read(kPrefsFile), prefsWithTestNo(1));
        QCOMPARE(runningLocks(), QStringList());
    }

    // The start's message box (a library without its index) gives way to the signal too.
    void shutdownSignalsCloseTheStartMessage_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void shutdownSignalsCloseTheStartMessage()
    {
        QFETCH(int, signalNumber);
        m_lib->make(); // the folder without its test index
        QProcess *desktop = start({});
        QDeadlineTimer deadline(20000);
        while (runningLocks().isEmpty() && !deadline.hasExpired() &&
               desktop->state() == QProcess::Running)
            QTest::qWait(20);
        QTest::qWait(1500); // the message box is up
        QCOMPARE(desktop->state(), QProcess::Running);
        send(desktop, signalNumber);
        QCOMPARE(statusOf(desktop, 20000), 0);
        QCOMPARE(runningLocks(), QStringList());
    }

    // Started at the same moment (a double click too many): one stays, the others end.
    void simultaneousStartsLeaveOne()
    {
        m_lib->make("Yes,Inventions");
        const QList<QProcess *> starts{start({}), start({}), start({})};
        QDeadlineTimer deadline(30000);
        QList<QProcess *> running = starts;
        while (running.size() > 1 && !deadline.hasExpired()) {
            QTest::qWait(20);
            running.removeIf([](QProcess *p) { return p->state() == QProcess::NotRunning; });
        }
        QCOMPARE(running.size(), 1);
        for (QProcess *p : starts) {
            if (p != running.first())
                QCOMPARE(statusOf(p, 0), 0);
        }
        QCOMPARE(lockHolder(), running.first()->processId());
        send(running.first(), SIGTERM);
        QCOMPARE(statusOf(running.first(), 20000), 0);
    }

    // Qt's standard options alone start the windows, which take them as every Qt program
    // does; any other argument is the command line's.
    void qtOptionsStartTheWindows_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("windows");
        QTest::newRow("-reverse") << QStringList{"-reverse"} << true;
        QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << true;
        QTest::newRow("--style=fusion -reverse")
            << QStringList{"--style=fusion", "-reverse"} << true;
        QTest::newRow("-style without its value") << QStringList{"-style"} << false;
        QTest::newRow("-reverse and a command") << QStringList{"-reverse", "list"} << false;
    }
    void qtOptionsStartTheWindows()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, windows);
        QProcess *p = start(args);
        if (!windows) {
            QVERIFY(statusOf(p) != 0);
            QVERIFY(runningLocks().isEmpty());
            return;
        }
        // The windows' program holds the library and runs until told to end.
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(), p->processId(), 30000);
        send(p, SIGTERM);
        QCOMPARE(statusOf(p), 0);
    }

    void aCrashedCopyDoesNotBlockTheNext()
    {
        m_lib->make("Yes,Inventions");
        QProcess *crashed = startDesktop();
        crashed->kill();
        crashed->waitForFinished();
        QCOMPARE(runningLocks().size(), 1); // left behind

        QProcess *next = startDesktop();
        QCOMPARE(next->state(), QProcess::Running);
        QCOMPARE(lockHolder(), next->processId());
        send(next, SIGTERM);
        QCOMPARE(statusOf(next, 20000), 0);
        QCOMPARE(runningLocks(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRunningCopies)
#include "tst_runningcopies.moc"
