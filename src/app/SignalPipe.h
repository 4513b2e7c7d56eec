// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QObject>

class QSocketNotifier;

namespace quillory {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, kill, Ctrl+C, a closed
// terminal) into a Qt signal on the user-interface thread. The handler itself only
// writes the signal's number into a socket pair; a QSocketNotifier reads it in the event
// loop, where the program may do real work. One at a time; the old handlers come back
// when it goes.
class SignalPipe final : public QObject
{
    Q_OBJECT
public:
    explicit SignalPipe(QObject *parent = nullptr);
    ~SignalPipe() override;

    // False when the handlers could not be installed (the signals then end the program
    // as before).
    bool isWatching() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace quillory
