// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

namespace quillory {

// Two files that belong together (a Teacher's Crib and its Student's Cribs) put in place
// as a pair: whatever happens, and at whatever moment the program is killed, the two
// paths end up holding the old pair or the new pair, never one of each and never one
// without the other that was not so before.
//
// Both files are first staged beside their places (hidden, named after the file they
// become, with a random tag they share) and flushed to the disk. Putting them in place
// keeps the old first file under a third hidden name, renames the first, then the second;
// should the second fail, the old first file goes back. A run killed part-way leaves
// its staged files, which the next run for the same paths settles before it stages its
// own (settleLeftovers): staged pairs not yet begun are removed, a pair whose first file
// is already in place is completed. Each run holds a lock on its staged files, so that
// a run still going is never disturbed, and the second file's name carries a digest of
// the first, so that a pair is never completed over a newer run's first file.
class FilePair final
{
public:
    // The points between the steps, for tests that stop a run there as a kill would.
    enum class Step {
        FirstStaged,
        SecondStaged,
        OldFirstKept,
        FirstPlaced,
        SecondPlaced,
    };

    FilePair(const QString &firstPath, const QString &secondPath);
    ~FilePair(); // removes what was staged and not put in place
    FilePair(const FilePair &) = delete;
    FilePair &operator=(const FilePair &) = delete;

    // Settles what earlier runs for these paths left behind. Returns the names of the
    // files that earlier runs had staged and that this one removed or put in place.
    QStringList settleLeftovers() const;

    // What writes a file's bytes, in order, as they are made: returns false when they
    // could not be written.
    using Put = std::function<bool(QByteArrayView)>;
    // Makes a staged file: hands its bytes to `put` piece by piece and returns true once
    // all are put. False when `put` failed, or when the file could not be made: `reason`
    // then says why. It may be called again for the same file.
    using Contents = std::function<bool(const Put &put, QString *reason)>;

    // Writes both files to their staged names and flushes them to the disk; nothing at
    // the two paths changes. False, with the reason (naming the file), when either could
    // not be written or made: nothing is left staged then.
    bool stage(const Contents &first, const Contents &second, QString *error = nullptr);
    // The same for two files already made.
    bool stage(const QByteArray &first, const QByteArray &second, QString *error = nullptr);
    // Puts both staged files in place. False, with the reason, when they could not be:
    // the two paths then hold what they held before.
    bool place(QString *error = nullptr);

    // Called after each step; returning false stops the run there, its files left as a
    // kill would leave them (for tests).
    void setAfterStepForTesting(std::function<bool(Step)> afterStep)
    {
        m_afterStep = std::move(afterStep);
    }

private:
    bool reached(Step step);
    void dropStaged();
    void releaseLocks();

    QString m_first; // absolute
    QString m_second;
    QString m_firstName; // as given, for messages
    QString m_secondName;
    QString m_tag;
    QString m_firstStaged;
    QString m_secondStaged;
    QString m_oldFirst;
    int m_firstLock = -1;
    int m_secondLock = -1;
    bool m_abandoned = false;
    std::function<bool(Step)> m_afterStep;
};

} // namespace quillory
