// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// prefModule: the preferences, the Control Panel's settings kept between runs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The Control Panel's settings, kept from run to run in the preferences file.
namespace prefModule {

extern qint32 Window1Top;
extern qint32 Window1Left;
extern qint32 NoStudents;
extern qint32 NoCards;
extern QString Mode; // "True" selects the first crib mode
extern qint32 TestNo;

// One directive of the preferences file: its key in small letters and its value.
class directiveClass
{
public:
    QString name;
    QString text;
    bool operator==(const directiveClass &) const = default;
};

// The directives read at start-up, after one empty slot.
extern QList<directiveClass> gDirectives;

// The preferences file's name: "quillory.txt" and a carriage return.
QString prefsFileName();
QString prefsFilePath();

// The directives of the file's lines, up to the first line that is neither a directive
// nor a comment.
QList<directiveClass> parseDirectives(const QStringList &lines);
// Sets the globals from the directives, in order; unknown keys are ignored. The counts
// of students and cards are held to the range a print run may use.
void applyDirectives(const QList<directiveClass> &directives);
// The five lines that savePrefs writes.
QByteArray formatPrefs(qint32 top, qint32 left, const QString &classSize, const QString &cardSize,
                       const QString &mode, qint32 testNo);

// Counts one more crib print run in TestNo and in the preferences file at once, under
// the preferences lock: the number that follows both the file's and this copy's, so a
// command line running beside the desktop program never gets the same number. TestNo
// is advanced even when the file could not be written (false, with the reason).
bool advanceTestNo(QString *error = nullptr);
// The later of two test numbers. The count wraps at the end of the 32-bit range rather
// than overflowing, so "later" is the one reached by counting on from the other.
qint32 laterTestNo(qint32 a, qint32 b);
// The number that follows testNo.
qint32 nextTestNo(qint32 testNo);

// The directives of the file at path, or nullopt when it cannot be opened.
std::optional<QList<directiveClass>> readDirectives(const QString &path);
// The value of the file's last TestNo directive; nullopt when it cannot be read or has
// none.
std::optional<qint32> fileTestNo(const QString &path);

// Appends the directives of the file at path to gDirectives. False when the path is
// empty or the file cannot be opened.
bool extractDirectives(const QString &path);
// Fills the six globals from the file, or with the defaults when it cannot be read.
void loadPrefs();
// Rewrites the file, atomically, from the Control Panel's position and count fields and
// the globals Mode and TestNo. A later TestNo that a command line has written meanwhile
// is kept. False when it could not be written.
bool savePrefs(qint32 top, qint32 left, const QString &classSize, const QString &cardSize);

} // namespace prefModule
