#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <algorithm>

namespace quillory {

namespace {

// A step of the wait: at most a second, at least a millisecond, never past the deadline.
int stepMs(const QDeadlineTimer &deadline)
{
    return int(std::clamp<qint64>(deadline.remainingTime(), 1, 1000));
}

const QByteArray kRequest = QByteArrayLiteral("show\n");
const QByteArray kAnswer = QByteArrayLiteral("shown\n");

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

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_lock(lockPath(folder))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::claim(int waitMs)
{
    if (m_lock.tryLock(0)) {
        // Listening waits for the event loop, after the first window is shown: a later
        // start meanwhile finds the lock taken and asks again until this copy answers.
        QMetaObject::invokeMethod(this, &SingleInstance::listen, Qt::QueuedConnection);
        return Outcome::OnlyCopy;
    }
    // A folder where no lock can be made must not keep the teacher from the program.
    if (m_lock.error() != LockFile::Error::Held)
        return Outcome::OnlyCopy;
    return askRunningCopy(waitMs) ? Outcome::Forwarded : Outcome::Unanswered;
}

bool SingleInstance::askRunningCopy(int waitMs) const
{
    // The running copy may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer deadline(waitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(serverName(m_folder));
        if (socket.waitForConnected(stepMs(deadline))) {
            socket.write(kRequest);
            while (socket.bytesAvailable() < kAnswer.size() &&
                   socket.waitForReadyRead(stepMs(deadline))) {
            }
            const bool answered = socket.read(kAnswer.size()) == kAnswer;
            socket.disconnectFromServer();
            if (answered)
                return true;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(m_folder);
    // We hold the lock: a socket left under this name belongs to a copy that crashed.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readRequest = [this, socket] {
            // Only the one short request is read; anything else closes the connection.
            if (socket->bytesAvailable() < kRequest.size())
                return;
            if (socket->read(kRequest.size()) != kRequest) {
                socket->disconnectFromServer();
                return;
            }
            Q_EMIT activationRequested();
            // The later start closes the connection once it has read the answer: closed
            // from here, the answer could be lost on the way.
            socket->write(kAnswer);
            socket->flush();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

} // namespace quillory
