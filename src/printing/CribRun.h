// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "printcore/CribTable.h"
#include "printing/PrintDialog.h"

#include <QString>
#include <QStringList>

namespace quillory {

// Where one crib print run's two jobs go: the Control Panel's print dialogs, which send
// each job out as it is drawn, or the command line's pair of PDF files, which are held
// until both can be put in place together.
class CribJobs
{
public:
    virtual ~CribJobs() = default;
    virtual PrintDialog &teacherJob() = 0;
    virtual PrintDialog &studentsJob() = 0;
    // True when a job goes out as it is drawn: there is then nothing to stage or place.
    virtual bool sentAsDrawn() const = 0;
    // Writes both drawn jobs beside their places. False, with the reason, when they could
    // not be: nothing has changed then.
    virtual bool stage(QString *error)
    {
        Q_UNUSED(error);
        return true;
    }
    // Puts both staged jobs in place together. False, with the reason, when they could
    // not be: what was in their places is then as it was.
    virtual bool place(QString *error)
    {
        Q_UNUSED(error);
        return true;
    }
};

// What one crib print run did, for its caller to report.
struct CribRunOutcome
{
    enum class Failure {
        None,
        NumberNotSaved, // nothing was printed; TestNo is as it was
        NotWritten,     // the pages could not be written; the number was given back
        NotPlaced,      // the pages were written but not put in place; the number is used
    };
    Failure failure = Failure::None;
    QString error;        // the reason, when failure is not None
    bool printed = false; // a job went out, or both files are in place
    QStringList warnings; // printed, but: the game could not be recorded
};

// Print Cribs for Module1::CurrentTest, from SelTest, with Module1::BatchSize Student's
// Cribs. Claims the next test number under the preferences lock, draws the Teacher's
// Crib, then the Student's Cribs, and records the game for playing on the screen:
//  - jobs sent as drawn: the number stays counted even when both dialogs are cancelled,
//    and the game is recorded just before the Teacher's Crib goes out;
//  - jobs held: both are staged, the game recorded, the number kept, and only then are
//    both put in place, so that a pair in place always has its game; should staging
//    fail, the number is given back.
// A game that cannot be recorded does not stop the pages: the outcome warns of it.
CribRunOutcome runCribPrint(const CribTable &SelTest, CribJobs &jobs);

} // namespace quillory
