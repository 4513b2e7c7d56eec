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
    // Answers with start, then with piece again and again, one every `every` ms, for as
    // long as the client listens: a server that trickles its answer or never ends its
    // headers.
    void dribble(const QByteArray &start, const QByteArray &piece, int every);

    // Header lines sent with every answer, each ending in CRLF ("Content-Encoding: gzip\r\n").
    QByteArray extraHeaders;
    int requests = 0;
    int dropped = 0; // connections closed by the client before a whole answer
    QByteArray lastRequest;

private:
    void accept();
    void read(QTcpSocket *socket);

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body;
    bool m_silent = false;
    QByteArray m_start;
    QByteArray m_piece;
    int m_every = 0;
};

// An address on 127.0.0.1 where nothing listens: connections are refused.
QUrl refusingUrl();
