// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A tiny HTTP server on 127.0.0.1 for tests of the update check. It answers every
// request with the status and body set last, or never answers at all; it counts the
// requests it read and the connections the client dropped.
class LocalHttpServer final : public QObject
{
    Q_OBJECT
public:
    LocalHttpServer();

    // The address of the update document on this server.
    QUrl url() const;

    void answer(int status, const QByteArray &body);
    // Reads requests and leaves them waiting.
    void neverAnswer() { m_silent = true; }

    // Header lines sent with every answer, each ending in CRLF ("Content-Encoding: gzip\r\n").
    QByteArray extraHeaders;
    int requests = 0;
    int dropped = 0; // connections closed by the client before an answer
    QByteArray lastRequest;

private:
    void accept();
    void read(QTcpSocket *socket);

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body;
    bool m_silent = false;
};

// An address on 127.0.0.1 where nothing listens: connections are refused.
QUrl refusingUrl();
