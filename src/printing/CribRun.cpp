// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "printing/CribRun.h"

#include "games/GamesFolder.h"
#include "library/Module1.h"
#include "printing/PrintRoutines.h"
#include "settings/TestNoClaim.h"
#include "settings/prefModule.h"

namespace quillory {

CribRunOutcome runCribPrint(const CribTable &SelTest, CribJobs &jobs)
{
    CribRunOutcome outcome;
    const auto fail = [&outcome](CribRunOutcome::Failure failure, const QString &error) {
        outcome.failure = failure;
        outcome.error = error;
        return outcome;
    };
    const QString test = Module1::CurrentTest;
    const auto record = [&] {
        QString error;
        if (!recordPrintedGame(test, prefModule::TestNo, SelTest, &error))
            outcome.warnings.append(error);
    };

    // A number that is not written down would be printed again by a later run.
    const qint32 before = prefModule::TestNo;
    prefModule::TestNoClaim testNo;
    QString error;
    if (!testNo.claim(&error)) {
        prefModule::TestNo = before;
        return fail(CribRunOutcome::Failure::NumberNotSaved, error);
    }
    const bool sent = jobs.sentAsDrawn();
    // Pages that go out at once count the number whatever the dialogs are told.
    if (sent)
        testNo.keep();

    bool recorded = false;
    const bool teacherDrawn = Module1::PrintTeacherCrib(jobs.teacherJob(), SelTest, [&] {
        if (sent && !recorded) {
            record();
            recorded = true;
        }
    });
    const bool studentsDrawn = Module1::PrintStudentCrib(jobs.studentsJob(), SelTest);
    if (sent) {
        outcome.printed = teacherDrawn || studentsDrawn;
        return outcome;
    }

    // Both written and on the disk before either goes in place: a disk that fills up
    // leaves neither, and the number as it was.
    if (!jobs.stage(&error))
        return fail(CribRunOutcome::Failure::NotWritten, error);
    if (teacherDrawn)
        record();
    // From here on the number is printed on pages that may be in place: never again.
    testNo.keep();
    if (!jobs.place(&error))
        return fail(CribRunOutcome::Failure::NotPlaced, error);
    outcome.printed = true;
    return outcome;
}

} // namespace quillory
