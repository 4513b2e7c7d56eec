// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/drawing/CribFiles.h"

#include "cli/CliTexts.h"

#include <QDir>

namespace quillory {

CribFiles::CribFiles(const QString &teacherPath, const QString &studentsPath, const Paper &paper,
                     int copies)
    : m_teacherPath(teacherPath), m_studentsPath(studentsPath), m_teacher(teacherPath),
      m_students(studentsPath),
      m_shownStudents(m_students, m_progress, CliTexts::tr("Student's Cribs"), copies),
      m_pair(teacherPath, studentsPath)
{
    for (PdfFilePrinter *file : {&m_teacher, &m_students}) {
        file->setPaper(paper);
        file->holdInMemory();
    }
}

bool CribFiles::stage(QString *error)
{
    QString reason;
    const std::optional<QByteArray> teacher = m_teacher.finishedPdf(&reason);
    if (!teacher) {
        *error = QDir::toNativeSeparators(m_teacherPath) + QStringLiteral(": ") + reason;
        return false;
    }
    const std::optional<QByteArray> students = m_students.finishedPdf(&reason);
    if (!students) {
        *error = QDir::toNativeSeparators(m_studentsPath) + QStringLiteral(": ") + reason;
        return false;
    }
    m_progress.show(CliTexts::tr("writing %1").arg(m_studentsPath));
    const bool staged = m_pair.stage(*teacher, *students, error);
    m_progress.done();
    return staged;
}

bool CribFiles::place(QString *error)
{
    return m_pair.place(error);
}

} // namespace quillory
