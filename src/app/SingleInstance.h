// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "library/LockFile.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace quillory {

// Keeps to one desktop program per user and machine. The first copy holds a lock file
// in the test library and listens on a local socket; a later copy finds the lock taken,
// asks the first to bring its Control Panel to the front, and ends. The lock goes with
// the process that held it, so a copy that crashed leaves nothing in the way. The
// command line takes no part: it may run beside the desktop program.
class SingleInstance final : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        OnlyCopy,   // this copy runs; it holds the lock and answers later starts
        Forwarded,  // another copy runs and was asked to come to the front: end now
        Unanswered, // another copy holds the lock but did not answer: do not run
    };

    // folder: the test library, which must exist.
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to the copy that holds it. waitMs bounds how long a
    // copy that is still starting is given to answer. A copy that takes the lock answers
    // from the time its event loop runs.
    Outcome claim(int waitMs = 8000);

    // The lock's file and the socket's name for a library folder on this machine.
    static QString lockPath(const QString &folder);
    static QString serverName(const QString &folder);

Q_SIGNALS:
    // A later start asked for the Control Panel.
    void activationRequested();

private:
    struct Listener;
    struct Connection;

    bool askRunningCopy(int waitMs) const;
    void listen();
    void accept();
    void readRequest(quint64 id);
    void drop(quint64 id);

    QString m_folder;
    LockFile m_lock;
    std::unique_ptr<Listener> m_listener;
    // Oldest first; a few at most, so that connections which say nothing cannot pile up.
    std::vector<std::unique_ptr<Connection>> m_connections;
    quint64 m_lastId = 0;
};

} // namespace quillory
