// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// A second start of the desktop program fronts the first one's Control Panel.
#include "FakeDialogs.h"
#include "FakePrintDialog.h"
#include "TempLibrary.h"

#include "app/App.h"
#include "app/SingleInstance.h"
#include "library/LibraryFolder.h"
#include "panel/Window1.h"

#include <QLockFile>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

using quillory::SingleInstance;

namespace {

// A later start asks from its own thread, as it would from its own process, so that
// this one can answer meanwhile.
SingleInstance::Outcome claimElsewhere(const QString &folder, int waitMs)
{
    SingleInstance::Outcome outcome = SingleInstance::Outcome::OnlyCopy;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance later(folder);
        outcome = later.claim(waitMs);
    }));
    thread->start();
    // This thread keeps answering until the other has its answer.
    while (!thread->isFinished())
        QTest::qWait(10);
    return outcome;
}

// A socket of the test's own, as another program on the machine would open one.
class RawSocket
{
public:
    RawSocket() = default;
    explicit RawSocket(int fd) : m_fd(fd) {}
    ~RawSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawSocket(RawSocket &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    RawSocket &operator=(RawSocket &&) = delete;
    RawSocket(const RawSocket &) = delete;
    RawSocket &operator=(const RawSocket &) = delete;

    int fd() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }

    static RawSocket connectTo(const QString &path) { return open(path, false); }
    // Takes the name over, as a copy of another make might.
    static RawSocket listenAt(const QString &path) { return open(path, true); }

    bool send(const QByteArray &bytes) const
    {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }

    // Everything the other end sends until it closes or the time is up, the event loop
    // running meanwhile so that a copy in this thread can answer.
    struct Reply
    {
        QByteArray bytes;
        bool closed = false;
    };
    Reply readUntilClosed(int waitMs) const
    {
        Reply reply;
        const QDeadlineTimer deadline(waitMs);
        do {
            QCoreApplication::processEvents();
            pollfd entry = {m_fd, POLLIN, 0};
            if (::poll(&entry, 1, 10) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                reply.bytes.append(buffer, n);
            else if (n == 0 || errno == ECONNRESET)
                reply.closed = true;
        } while (!reply.closed && !deadline.hasExpired());
        return reply;
    }

private:
    static RawSocket open(const QString &path, bool listening)
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return {};
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        RawSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const auto *at = reinterpret_cast<const sockaddr *>(&address);
        if (listening) {
            ::unlink(name.constData());
            if (::bind(socket.m_fd, at, sizeof address) != 0 || ::listen(socket.m_fd, 8) != 0)
                return {};
        } else if (::connect(socket.m_fd, at, sizeof address) != 0) {
            return {};
        }
        return socket;
    }

    int m_fd = -1;
};

// The descriptors this process holds open.
int openFds()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// A copy that holds the lock and answers each later start its own way, from a thread.
class FakeCopy
{
public:
    using Answer = std::function<void(int fd, const std::atomic<bool> &stop)>;

    FakeCopy(const QString &folder, Answer answer)
        : m_lock(SingleInstance::lockPath(folder)),
          m_server(RawSocket::listenAt(SingleInstance::serverName(folder))),
          m_path(SingleInstance::serverName(folder))
    {
        m_locked = m_lock.tryLock(0);
        m_thread = std::thread([this, answer = std::move(answer)] {
            while (!m_stop) {
                pollfd entry = {m_server.fd(), POLLIN, 0};
                if (::poll(&entry, 1, 10) <= 0)
                    continue;
                const RawSocket connection(::accept(m_server.fd(), nullptr, nullptr));
                if (connection.isValid())
                    answer(connection.fd(), m_stop);
            }
        });
    }
    ~FakeCopy()
    {
        m_stop = true;
        m_thread.join();
        QFile::remove(m_path);
    }
    FakeCopy(const FakeCopy &) = delete;
    FakeCopy &operator=(const FakeCopy &) = delete;

    bool isReady() const { return m_locked && m_server.isValid(); }

private:
    QLockFile m_lock;
    RawSocket m_server;
    QString m_path;
    bool m_locked = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void sendAll(int fd, const char *bytes)
{
    ::send(fd, bytes, strlen(bytes), MSG_NOSIGNAL);
}

// Reads what a later start asks, a request at most.
void readRequest(int fd)
{
    pollfd entry = {fd, POLLIN, 0};
    char buffer[5];
    if (::poll(&entry, 1, 2000) > 0)
        (void)::recv(fd, buffer, sizeof buffer, 0);
}

// A copy of this thread that listens, as one does once its event loop runs.
std::unique_ptr<SingleInstance> listeningCopy(const QString &folder)
{
    auto copy = std::make_unique<SingleInstance>(folder);
    if (copy->claim() != SingleInstance::Outcome::OnlyCopy)
        return nullptr;
    QCoreApplication::processEvents();
    return copy;
}

bool isSocket(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit TestSingleInstance(App &app) : m_app(app) {}

private Q_SLOTS:
    // A copy that holds the library's lock but does not answer (a hung one, or one of
    // another session): this start says so and ends, no second Control Panel.
    void liveLockWithoutAnswerEnds()
    {
        QVERIFY(QDir().mkpath(quillory::libraryFolder()));
        QLockFile held(SingleInstance::lockPath(quillory::libraryFolder()));
        QVERIFY(held.tryLock(0));
        auto &dialogs = static_cast<FakeDialogs &>(m_app.dialogs());
        QVERIFY(!m_app.becomeOnlyCopy(300));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().startsWith(QStringLiteral(
            "Quillory is already running on this test library but does not answer.")));
        QVERIFY(!m_app.controlPanel());
        dialogs.messages.clear();
    }

    // With no runtime folder named, the socket lies in a folder of the user's alone.
    void socketInAFolderOfTheUsersOwn()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const QFileInfo socket(SingleInstance::serverName(QStringLiteral("/some/library")));
        if (!saved.isNull())
            qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY2(socket.isAbsolute(), qPrintable(socket.filePath()));
        const QFileInfo folder(socket.path());
        QVERIFY(folder.isDir());
        QVERIFY(folder.canonicalFilePath() != QFileInfo(QDir::tempPath()).canonicalFilePath());
        QCOMPARE(folder.ownerId(), uint(::getuid()));
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    void secondStartFrontsTheControlPanel()
    {
        QVERIFY(m_app.becomeOnlyCopy());
        m_app.startUp();
        Window1 *panel = m_app.controlPanel();
        QVERIFY(panel);
        panel->showMinimized();
        QTRY_VERIFY(panel->windowState() & Qt::WindowMinimized);

        QCOMPARE(claimElsewhere(quillory::libraryFolder(), 5000),
                 SingleInstance::Outcome::Forwarded);
        QTRY_VERIFY(!(panel->windowState() & Qt::WindowMinimized));
        QVERIFY(panel->isVisible());
        // Asked again: still the one window.
        QCOMPARE(claimElsewhere(quillory::libraryFolder(), 5000),
                 SingleInstance::Outcome::Forwarded);
        int panels = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            panels += w->objectName() == u"Window1" && w->isVisible();
        QCOMPARE(panels, 1);
    }

    // A copy that holds the lock but never answers does not keep the teacher out.
    void silentCopyDoesNotBlock()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QCOMPARE(first.claim(), SingleInstance::Outcome::OnlyCopy);
        SingleInstance second(folder.path()); // asked while this thread cannot answer
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(second.claim(300), SingleInstance::Outcome::Unanswered);
        QVERIFY(timer.elapsed() < 3000);
    }

    // Nothing but the request, whole or in pieces, is answered; anything else closes the
    // connection, and only the one request of a connection is read.
    void requestsTheCopyAnswers_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<int>("activations");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("closed");
        QTest::newRow("request") << QByteArrayList{"show\n"} << 1 << QByteArray("shown\n") << false;
        QTest::newRow("request in pieces")
            << QByteArrayList{"sh", "ow", "\n"} << 1 << QByteArray("shown\n") << false;
        QTest::newRow("a second request after the first")
            << QByteArrayList{"show\nshow\n"} << 1 << QByteArray("shown\n") << true;
        QTest::newRow("other words") << QByteArrayList{"hello\n"} << 0 << QByteArray() << true;
        QTest::newRow("request gone wrong midway")
            << QByteArrayList{"sho", "p\n"} << 0 << QByteArray() << true;
        QTest::newRow("a long line")
            << QByteArrayList{QByteArray(4096, 's')} << 0 << QByteArray() << true;
        QTest::newRow("nothing, then closed") << QByteArrayList{} << 0 << QByteArray() << true;
    }
    void requestsTheCopyAnswers()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(int, activations);
        QFETCH(QByteArray, reply);
        QFETCH(bool, closed);
        QTemporaryDir folder;
        const auto copy = listeningCopy(folder.path());
        QVERIFY(copy);
        QSignalSpy asked(copy.get(), &SingleInstance::activationRequested);
        const RawSocket later = RawSocket::connectTo(SingleInstance::serverName(folder.path()));
        QVERIFY(later.isValid());
        for (const QByteArray &piece : pieces) {
            QVERIFY(later.send(piece));
            QTest::qWait(20);
        }
        if (pieces.isEmpty())
            ::shutdown(later.fd(), SHUT_WR);
        const RawSocket::Reply got = later.readUntilClosed(closed ? 5000 : 300);
        QCOMPARE(got.bytes, reply);
        QCOMPARE(got.closed, closed);
        QCOMPARE(asked.count(), activations);
    }

    // A later start that vanishes before its answer leaves the running copy running.
    void laterStartGoneBeforeTheAnswer()
    {
        QTemporaryDir folder;
        const auto copy = listeningCopy(folder.path());
        QVERIFY(copy);
        QSignalSpy asked(copy.get(), &SingleInstance::activationRequested);
        {
            const RawSocket later = RawSocket::connectTo(SingleInstance::serverName(folder.path()));
            QVERIFY(later.send("show\n"));
        }
        QTRY_COMPARE(asked.count(), 1);
        QTest::qWait(50);
        QCOMPARE(claimElsewhere(folder.path(), 5000), SingleInstance::Outcome::Forwarded);
    }

    // Connections that say nothing are closed beyond a few; a later start still gets its
    // answer.
    void silentConnectionsDoNotPileUp()
    {
        QTemporaryDir folder;
        const auto copy = listeningCopy(folder.path());
        QVERIFY(copy);
        const QString path = SingleInstance::serverName(folder.path());
        std::vector<RawSocket> silent;
        for (int i = 0; i < 40; ++i) {
            silent.push_back(RawSocket::connectTo(path));
            QVERIFY(silent.back().isValid());
            QCoreApplication::processEvents();
        }
        QTest::qWait(50);
        int open = 0;
        for (const RawSocket &socket : silent)
            open += !socket.readUntilClosed(0).closed;
        QVERIFY2(open <= 8, qPrintable(QString::number(open)));
        QCOMPARE(claimElsewhere(folder.path(), 5000), SingleInstance::Outcome::Forwarded);
    }

    // Made reachable by the user alone, whatever lay under its name, with nothing left
    // beside it; gone with the copy, but only the socket that copy made.
    void socketFileOfTheUsersOwn_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::newRow("nothing") << QString();
        QTest::newRow("socket of a crashed copy") << QStringLiteral("socket");
        QTest::newRow("file") << QStringLiteral("file");
        QTest::newRow("link") << QStringLiteral("link");
    }
    void socketFileOfTheUsersOwn()
    {
        QFETCH(QString, leftover);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString path = SingleInstance::serverName(folder.path());
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        QFile::remove(path);
        if (leftover == u"socket") {
            QVERIFY(RawSocket::listenAt(path).isValid()); // closed at once, file stays
        } else if (leftover == u"file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (leftover == u"link") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
            file.close();
            QVERIFY(QFile::link(target, path));
        }

        auto copy = listeningCopy(folder.path());
        QVERIFY(copy);
        QVERIFY(isSocket(path));
        QCOMPARE(QFileInfo(path).ownerId(), uint(::getuid()));
        struct stat status = {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 077, 0u);
        // Nothing beside it, such as the folder it was made in.
        const QString name = QFileInfo(path).fileName();
        QCOMPARE(QDir(QFileInfo(path).path())
                     .entryList({name + u'*'}, QDir::AllEntries | QDir::System | QDir::Hidden |
                                                   QDir::NoDotAndDotDot),
                 QStringList{name});
        if (leftover == u"link") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("kept"));
        }
        QCOMPARE(claimElsewhere(folder.path(), 5000), SingleInstance::Outcome::Forwarded);

        copy.reset();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!QFileInfo(path).isSymLink());
    }

    // The copy goes with every descriptor it opened, and removes no socket but its own.
    void copyLeavesNothingBehind()
    {
        QTemporaryDir folder;
        const QString path = SingleInstance::serverName(folder.path());
        const int before = openFds();
        {
            const auto copy = listeningCopy(folder.path());
            QVERIFY(copy);
            const RawSocket silent = RawSocket::connectTo(path);
            const RawSocket asking = RawSocket::connectTo(path);
            QVERIFY(asking.send("show\n"));
            QCOMPARE(asking.readUntilClosed(300).bytes, QByteArray("shown\n"));
        }
        QCOMPARE(openFds(), before);
        QVERIFY(!QFileInfo::exists(path));

        // Another socket under the name since: the copy leaves it be.
        auto copy = listeningCopy(folder.path());
        QVERIFY(copy);
        QVERIFY(QFile::remove(path));
        QVERIFY(RawSocket::listenAt(path).isValid());
        copy.reset();
        QVERIFY(isSocket(path));
        QFile::remove(path);
    }

    // A running copy that takes the request but gives no right answer in time: the later
    // start says so before long and has closed all it opened.
    void runningCopyAnswersItsOwnWay_data()
    {
        QTest::addColumn<FakeCopy::Answer>("answer");
        QTest::addColumn<bool>("forwarded");
        QTest::newRow("answers") << FakeCopy::Answer([](int fd, const std::atomic<bool> &) {
            readRequest(fd);
            sendAll(fd, "shown\n");
        }) << true;
        QTest::newRow("answers in pieces")
            << FakeCopy::Answer([](int fd, const std::atomic<bool> &) {
                   readRequest(fd);
                   sendAll(fd, "sho");
                   QThread::msleep(30);
                   sendAll(fd, "wn\n");
               })
            << true;
        QTest::newRow("other words") << FakeCopy::Answer([](int fd, const std::atomic<bool> &) {
            readRequest(fd);
            sendAll(fd, "nope!\n");
        }) << false;
        QTest::newRow("closes at once")
            << FakeCopy::Answer([](int, const std::atomic<bool> &) {}) << false;
        QTest::newRow("says nothing")
            << FakeCopy::Answer([](int fd, const std::atomic<bool> &stop) {
                   readRequest(fd);
                   while (!stop)
                       QThread::msleep(5);
               })
            << false;
    }
    void runningCopyAnswersItsOwnWay()
    {
        QFETCH(FakeCopy::Answer, answer);
        QFETCH(bool, forwarded);
        QTemporaryDir folder;
        const int before = openFds();
        {
            FakeCopy running(folder.path(), answer);
            QVERIFY(running.isReady());
            SingleInstance later(folder.path());
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(later.claim(400), forwarded ? SingleInstance::Outcome::Forwarded
                                                 : SingleInstance::Outcome::Unanswered);
            QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
        }
        QCOMPARE(openFds(), before);
    }

    void unwritableFolderDoesNotBlock()
    {
        QTemporaryDir parent;
        SingleInstance instance(parent.filePath(QStringLiteral("not there")));
        QCOMPARE(instance.claim(), SingleInstance::Outcome::OnlyCopy);
    }

private:
    App &m_app;
};

int main(int argc, char **argv)
{
    TempLibrary lib;
    App app(argc, argv, std::make_unique<FakeDialogs>(), std::make_unique<FakePrintDialog>());
    TestSingleInstance test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
