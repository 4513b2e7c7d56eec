// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QElapsedTimer>
#include <QString>

namespace quillory {

// How far a long print job has come, on one line of standard error that rewrites
// itself; only when standard error is a terminal and only once the job has run for
// about a second, so short jobs, pipes and logs see nothing.
class PrintProgress final
{
public:
    PrintProgress();
    ~PrintProgress();
    PrintProgress(const PrintProgress &) = delete;
    PrintProgress &operator=(const PrintProgress &) = delete;

    void show(const QString &text);
    // Clears the line, if one was shown.
    void done();

private:
    QElapsedTimer m_clock;
    qint64 m_lastShown = -1;
    int m_width = 0;
    bool m_terminal = false;
};

} // namespace quillory
