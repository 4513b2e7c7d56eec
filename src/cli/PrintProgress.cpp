// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/PrintProgress.h"

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quillory {

namespace {

constexpr qint64 kQuietMs = 1000;  // a job this short shows nothing
constexpr qint64 kRefreshMs = 100; // at most ten updates a second

// Progress is shown on a terminal only; where that cannot be told, never.
bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(fileno(stderr)) != 0;
#else
    return false;
#endif
}

} // namespace

PrintProgress::PrintProgress() : m_terminal(stderrIsTerminal())
{
    m_clock.start();
}

PrintProgress::~PrintProgress()
{
    done();
}

void PrintProgress::show(const QString &text)
{
    if (!m_terminal)
        return;
    const qint64 now = m_clock.elapsed();
    if (now < kQuietMs || (m_lastShown >= 0 && now - m_lastShown < kRefreshMs))
        return;
    m_lastShown = now;
    const QByteArray line = (QStringLiteral("quillory: ") + text).toLocal8Bit();
    // Blanks over what a longer line before left.
    std::fprintf(stderr, "\r%s%*s", line.constData(), std::max(0, m_width - int(line.size())), "");
    std::fflush(stderr);
    m_width = int(line.size());
}

void PrintProgress::done()
{
    if (m_width == 0)
        return;
    std::fprintf(stderr, "\r%*s\r", m_width, "");
    std::fflush(stderr);
    m_width = 0;
}

} // namespace quillory
