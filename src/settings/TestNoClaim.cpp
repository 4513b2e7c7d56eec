// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "settings/TestNoClaim.h"

#include "library/TextFiles.h"
#include "settings/PrefsLock.h"
#include "settings/prefModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace prefModule {

namespace {

// The preferences file is five short lines; anything much larger is not worth keeping
// a copy of, and is simply not given back.
constexpr qint64 kMaxCopyBytes = qint64{64} * 1024;

} // namespace

TestNoClaim::Contents TestNoClaim::contents(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {true, std::nullopt};
    if (!info.isFile() || info.size() > kMaxCopyBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(kMaxCopyBytes + 1);
    if (bytes.size() > kMaxCopyBytes)
        return {};
    return {true, bytes};
}

bool TestNoClaim::claim(QString *error)
{
    m_previous = TestNo;
    PrefsLock lock;
    if (!lock.lock(error)) {
        TestNo = nextTestNo(TestNo);
        return false;
    }
    const QString path = prefsFilePath();
    m_before = contents(path);
    // Counts on from whichever is later: a number another copy has written, or one this
    // copy could not write before.
    TestNo = nextTestNo(laterTestNo(fileTestNo(path).value_or(TestNo), TestNo));
    m_written = formatPrefs(Window1Top, Window1Left, QString::number(NoStudents),
                            QString::number(NoCards), Mode, TestNo);
    QString writeError;
    m_ok = quillory::writeFileAtomically(path, m_written, &writeError);
    if (!m_ok && error)
        *error =
            QCoreApplication::translate("Settings", "the preferences file could not be written: %1")
                .arg(writeError);
    return m_ok;
}

TestNoClaim::~TestNoClaim()
{
    if (!m_ok || m_kept || !m_before.known)
        return;
    PrefsLock lock;
    if (!lock.lock())
        return;
    const QString path = prefsFilePath();
    // Another run has counted on since: the number stays used, never handed out twice.
    if (contents(path) != Contents{true, m_written})
        return;
    const bool restored =
        m_before.bytes ? quillory::writeFileAtomically(path, *m_before.bytes) : QFile::remove(path);
    if (restored)
        TestNo = m_previous;
}

} // namespace prefModule
