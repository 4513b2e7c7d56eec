// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer()
{
    // Port 0 lets the system pick a free port; url() reads it back with serverPort().
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

QUrl LocalHttpServer::url() const
{
    return QUrl(
        QStringLiteral("http://127.0.0.1:%1/Updates/quillory.xml").arg(m_server.serverPort()));
}

// Clearing m_silent and m_every means the last of answer(), neverAnswer() or dribble() decides how
// the next request is treated.
void LocalHttpServer::answer(int status, const QByteArray &body)
{
    m_status = status;
    m_body = body;
    m_silent = false;
    m_every = 0;
}

void LocalHttpServer::dribble(const QByteArray &start, const QByteArray &piece, int every)
{
    m_start = start;
    m_piece = piece;
    m_every = every;
    m_silent = false;
}

void LocalHttpServer::accept()
{
    // Drains every pending connection; "answered" starts false so a client that closes early is
    // counted as dropped.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setProperty("answered", false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Only sockets given a whole answer are marked answered, so a silent or dribbling
            // connection the client closes always counts here.
            if (!socket->property("answered").toBool())
                ++dropped;
            // deleteLater, because this runs inside a signal the socket itself emitted.
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::read(QTcpSocket *socket)
{
    // Requests may arrive in several reads, so the bytes so far are kept on the socket as a
    // property.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // Waits for the blank line that ends the headers and ignores any body; reads after the answer
    // or dribble began are dropped, so each connection counts as at most one request.
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool() ||
        socket->property("dribbling").toBool())
        return;
    ++requests;
    lastRequest = request;
    // The request is counted but the socket stays open and unanswered until the client gives up.
    if (m_silent)
        return;
    if (m_every > 0) {
        // Never answered in full: a client that gives up counts as dropped.
        socket->setProperty("dribbling", true);
        socket->write(m_start);
        // Parented to the socket, so the timer stops and is deleted along with it.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket,
                [socket, piece = m_piece] { socket->write(piece); });
        timer->start(m_every);
        return;
    }
    socket->setProperty("answered", true);
    // For status 404 and a 5-byte body this gives "HTTP/1.1 404 Status\r\nContent-Type:
    // text/xml\r\nContent-Length: 5\r\n", then extraHeaders, then "Connection: close\r\n\r\n".
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(m_status) +
                            " Status\r\nContent-Type: text/xml\r\nContent-Length: " +
                            QByteArray::number(m_body.size()) + "\r\n" + extraHeaders +
                            "Connection: close\r\n\r\n";
    socket->write(head + m_body);
    // disconnectFromHost sends what was written before closing.
    socket->disconnectFromHost();
}

QUrl refusingUrl()
{
    // Binding port 0 and closing at once yields a port on which nothing listens, so connecting to
    // it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/quillory.xml").arg(port));
}
