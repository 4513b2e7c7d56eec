// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace quillory {

namespace {

constexpr QByteArrayView kRequest("show\n");
constexpr QByteArrayView kAnswer("shown\n");

// Host names are letters, digits, dots and hyphens; anything else is replaced, so the
// name is always a plain file name.
QString safeHostName()
{
    QString host = QSysInfo::machineHostName();
    for (QChar &c : host) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-')
            c = u'_';
    }
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

} // namespace

QString SingleInstance::lockPath(const QString &folder)
{
    // One lock per machine: a library in a network home folder may be open on another
    // machine, whose copy this one can neither see nor bring to the front.
    return folder + QStringLiteral("/running-") + safeHostName() + QStringLiteral(".lock");
}

QString SingleInstance::serverName(const QString &folder)
{
    const QByteArray key =
        QCryptographicHash::hash(QDir(folder).absolutePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString name = QStringLiteral("quillory-") + QString::fromLatin1(key);
    // A folder only the user can reach, never a name anyone could take first in the
    // shared temporary folder: the runtime folder, which Qt makes and checks when the
    // session names none; failing that, the library folder, in the user's preferences.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir())
        runtime = QDir(folder).absolutePath();
    return runtime + u'/' + name;
}

#ifdef Q_OS_UNIX

namespace {

// A later start that is not listening yet is asked again this often.
constexpr int kRetryMs = 50;
// Later starts come one at a time and close at once: beyond these few connections (ones
// that say nothing, say), the oldest is closed, so that they cannot pile up.
constexpr std::size_t kMaxConnections = 4;
constexpr int kBacklog = 16;

#ifdef MSG_NOSIGNAL
constexpr int kSendFlags = MSG_NOSIGNAL; // a vanished peer is an error, not a SIGPIPE
#else
constexpr int kSendFlags = 0; // SO_NOSIGPIPE is set on each socket instead
#endif

// An open descriptor, closed when it goes.
class Fd final
{
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Close-on-exec, so that no program started from here inherits the socket; non-blocking,
// so that no call waits past a deadline; no SIGPIPE where sends cannot say so.
Fd prepared(Fd fd, bool flagsSet)
{
    if (!fd.isValid())
        return fd;
    if (!flagsSet && (::fcntl(fd.get(), F_SETFD, FD_CLOEXEC) != 0 ||
                      ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) | O_NONBLOCK) != 0))
        return Fd();
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return fd;
}

Fd newSocket()
{
#ifdef SOCK_CLOEXEC
    return prepared(Fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)), true);
#else
    return prepared(Fd(::socket(AF_UNIX, SOCK_STREAM, 0)), false);
#endif
}

Fd acceptFrom(int listening)
{
#ifdef Q_OS_LINUX
    return prepared(Fd(::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)), true);
#else
    return prepared(Fd(::accept(listening, nullptr, nullptr)), false);
#endif
}

// False when the path does not fit a socket's address.
bool addressOf(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

bool isTransient(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// Waits until the socket is ready for events (or closed), never past the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        const int stepMs = deadline.isForever()
                               ? 1000
                               : int(std::clamp<qint64>(deadline.remainingTime(), 0, 1000));
        pollfd entry = {fd, events, 0};
        const int ready = ::poll(&entry, 1, stepMs);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
        if (deadline.hasExpired())
            return false;
    }
}

// One exchange with the running copy. False when it is not listening (yet), or gives no
// answer, or not the right one, in time.
bool exchange(const QByteArray &path, const QDeadlineTimer &deadline)
{
    sockaddr_un address;
    if (!addressOf(path, address))
        return false;
    const Fd fd = newSocket();
    if (!fd.isValid())
        return false;
    const auto *peer = reinterpret_cast<const sockaddr *>(&address);
    if (::connect(fd.get(), peer, sizeof address) != 0) {
        // Refused, no socket yet, a full queue: not listening yet.
        if (errno != EINPROGRESS && errno != EINTR)
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (!waitFor(fd.get(), POLLOUT, deadline) ||
            ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    for (qsizetype sent = 0; sent < kRequest.size();) {
        const ssize_t n = ::send(fd.get(), kRequest.data() + sent,
                                 std::size_t(kRequest.size() - sent), kSendFlags);
        if (n > 0)
            sent += n;
        else if (n == 0 || !isTransient(errno) || !waitFor(fd.get(), POLLOUT, deadline))
            return false;
    }
    // The answer and nothing beyond it is read.
    char answer[kAnswer.size()];
    qsizetype got = 0;
    while (got < kAnswer.size()) {
        const ssize_t n = ::recv(fd.get(), answer + got, std::size_t(kAnswer.size() - got), 0);
        if (n > 0)
            got += n;
        else if (n == 0 || !isTransient(errno) || !waitFor(fd.get(), POLLIN, deadline))
            return false;
    }
    return QByteArrayView(answer, got) == kAnswer;
}

} // namespace

struct SingleInstance::Listener
{
    Fd fd;
    QSocketNotifier *notifier = nullptr;
    // The socket file this copy made, known by its inode, so that only that file goes.
    QByteArray path;
    dev_t device = 0;
    ino_t inode = 0;

    Listener() = default;
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;
    ~Listener()
    {
        delete notifier; // before its socket closes
        struct stat status = {};
        if (::lstat(path.constData(), &status) == 0 && status.st_dev == device &&
            status.st_ino == inode)
            ::unlink(path.constData());
    }
};

struct SingleInstance::Connection
{
    quint64 id = 0;
    Fd fd;
    QSocketNotifier *notifier = nullptr; // null once it is to be deleted later
    QByteArray received;
    bool answered = false;

    Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection() { delete notifier; }
};

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_lock(lockPath(folder))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::askRunningCopy(int waitMs) const
{
    const QByteArray path = QFile::encodeName(serverName(m_folder));
    const QDeadlineTimer deadline(waitMs);
    do {
        if (exchange(path, deadline))
            return true;
        // The running copy may have taken the lock a moment ago and not be listening yet.
        const qint64 remaining = deadline.isForever() ? kRetryMs : deadline.remainingTime();
        QThread::msleep(ulong(std::clamp<qint64>(remaining, 0, kRetryMs)));
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::listen()
{
    if (m_listener)
        return;
    const QByteArray path = QFile::encodeName(serverName(m_folder));
    sockaddr_un address;
    if (!addressOf(path, address)) // the name is checked before anything is made
        return;
    // The socket is made in a fresh folder of the user's alone, made the user's alone
    // itself, and only then moved under its name: no other user can ever connect to it.
    QByteArray folder = path + ".XXXXXX";
    if (!::mkdtemp(folder.data()))
        return;
    const QByteArray made = folder + "/s";
    const auto cleanUp = qScopeGuard([&] {
        ::unlink(made.constData()); // still there when a step failed
        ::rmdir(folder.constData());
    });
    auto listener = std::make_unique<Listener>();
    listener->fd = newSocket();
    struct stat status = {};
    sockaddr_un madeAddress;
    const auto *self = reinterpret_cast<const sockaddr *>(&madeAddress);
    if (!listener->fd.isValid() || !addressOf(made, madeAddress) ||
        ::bind(listener->fd.get(), self, sizeof madeAddress) != 0 ||
        ::chmod(made.constData(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(listener->fd.get(), kBacklog) != 0 || ::lstat(made.constData(), &status) != 0)
        return;
    // We hold the lock: a socket left under this name belongs to a copy that crashed, and
    // the move replaces it.
    if (::rename(made.constData(), path.constData()) != 0)
        return;
    listener->path = path;
    listener->device = status.st_dev;
    listener->inode = status.st_ino;
    listener->notifier = new QSocketNotifier(listener->fd.get(), QSocketNotifier::Read, this);
    connect(listener->notifier, &QSocketNotifier::activated, this, &SingleInstance::accept);
    m_listener = std::move(listener);
}

void SingleInstance::accept()
{
    for (;;) {
        Fd fd = acceptFrom(m_listener->fd.get());
        if (!fd.isValid()) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        auto connection = std::make_unique<Connection>();
        connection->id = ++m_lastId;
        connection->fd = std::move(fd);
        connection->notifier =
            new QSocketNotifier(connection->fd.get(), QSocketNotifier::Read, this);
        connect(connection->notifier, &QSocketNotifier::activated, this,
                [this, id = connection->id] { readRequest(id); });
        m_connections.push_back(std::move(connection));
        if (m_connections.size() > kMaxConnections)
            drop(m_connections.front()->id);
    }
}

void SingleInstance::readRequest(quint64 id)
{
    const auto find = [this, id]() -> Connection * {
        for (const auto &connection : m_connections) {
            if (connection->id == id)
                return connection.get();
        }
        return nullptr;
    };
    Connection *connection = find();
    if (!connection)
        return;
    // Past the request, the later start only closes; anything else ends the connection too.
    if (connection->answered) {
        drop(id);
        return;
    }
    // Only the one short request is read; anything else closes the connection.
    char buffer[kRequest.size()];
    const ssize_t n = ::recv(connection->fd.get(), buffer,
                             std::size_t(kRequest.size() - connection->received.size()), 0);
    if (n < 0 && isTransient(errno))
        return;
    if (n <= 0) {
        drop(id);
        return;
    }
    connection->received.append(buffer, n);
    if (!kRequest.startsWith(connection->received)) {
        drop(id);
        return;
    }
    if (connection->received.size() < kRequest.size())
        return;
    connection->answered = true;
    Q_EMIT activationRequested();
    // What the signal started may have run an event loop, which may have closed this one.
    connection = find();
    if (!connection)
        return;
    // The later start closes the connection once it has read the answer.
    if (::send(connection->fd.get(), kAnswer.data(), std::size_t(kAnswer.size()),
               kSendFlags | MSG_DONTWAIT) != kAnswer.size())
        drop(id);
}

void SingleInstance::drop(quint64 id)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                 [id](const auto &connection) { return connection->id == id; });
    if (it == m_connections.end())
        return;
    // Possibly called from the notifier's own signal: it goes once that has returned.
    QSocketNotifier *notifier = std::exchange((*it)->notifier, nullptr);
    notifier->setEnabled(false);
    notifier->deleteLater();
    m_connections.erase(it); // closes the socket
}

#else

// Other systems keep to one copy by the lock alone: a later start there is told that a
// copy runs.
struct SingleInstance::Listener
{
};
struct SingleInstance::Connection
{
};

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_lock(lockPath(folder))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::askRunningCopy(int) const
{
    return false;
}

void SingleInstance::listen() {}
void SingleInstance::accept() {}
void SingleInstance::readRequest(quint64) {}
void SingleInstance::drop(quint64) {}

#endif

SingleInstance::Outcome SingleInstance::claim(int waitMs)
{
    if (m_lock.tryLock(0)) {
        // Listening waits for the event loop, after the first window is shown: a later
        // start meanwhile finds the lock taken and asks again until this copy answers.
        QMetaObject::invokeMethod(this, &SingleInstance::listen, Qt::QueuedConnection);
        return Outcome::OnlyCopy;
    }
    // A folder where no lock can be made must not keep the teacher from the program.
    if (!m_lock.heldByAnother())
        return Outcome::OnlyCopy;
    return askRunningCopy(waitMs) ? Outcome::Forwarded : Outcome::Unanswered;
}

} // namespace quillory
