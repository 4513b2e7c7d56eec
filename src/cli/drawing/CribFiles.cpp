// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "cli/drawing/CribFiles.h"

#include "cli/CliTexts.h"

#include <QDir>

namespace quillory {

// The initialisers run in the order the fields are declared. m_shownStudents takes references to
// m_pages.second() and m_progress, so both must stay declared above it.
CribFiles::CribFiles(const QString &teacherPath, const QString &studentsPath, const Paper &paper,
                     int copies)
    : m_teacherPath(teacherPath), m_studentsPath(studentsPath), m_pages(pageSizeOf(paper)),
      m_shownStudents(m_pages.second(), m_progress, CliTexts::tr("Student's Cribs"), copies),
      m_pair(teacherPath, studentsPath)
{
}

bool CribFiles::stage(QString *error)
{
    QString reason;
    int which = 0;
    // When finishing fails, which tells whose pages failed: 0 blames the teacher's path, and any
    // other value blames the students' path.
    if (!m_pages.finish(&reason, &which)) {
        *error = QDir::toNativeSeparators(which == 0 ? m_teacherPath : m_studentsPath) +
                 QStringLiteral(": ") + reason;
        return false;
    }
    // Each file is finished straight into its staged file.
    const auto file = [this](int which) {
        // Each writer that FilePair::stage is given draws file which (0 teacher, 1 students)
        // straight into the stream that stage hands it.
        return [this, which](const FilePair::Put &put, QString *why) {
            return m_pages.write(which, put, why);
        };
    };
    m_progress.show(CliTexts::tr("writing %1").arg(m_studentsPath));
    const bool staged = m_pair.stage(file(0), file(1), error);
    // The progress line is cleared whether staging succeeded or not, so an error message starts on
    // a clean line.
    m_progress.done();
    return staged;
}

bool CribFiles::place(QString *error)
{
    return m_pair.place(error);
}

} // namespace quillory
