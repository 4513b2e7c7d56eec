#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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
// Sets the globals from the directives, in order; unknown keys are ignored.
void applyDirectives(const QList<directiveClass> &directives);
// The five lines that savePrefs writes.
QByteArray formatPrefs(qint32 top, qint32 left, const QString &classSize,
                       const QString &cardSize, const QString &mode, qint32 testNo);

// Counts one more crib print run in TestNo; at the end of the 32-bit range it wraps
// rather than overflowing.
void advanceTestNo();

// Appends the directives of the file at path to gDirectives. False when the path is
// empty or the file cannot be opened.
bool extractDirectives(const QString &path);
// Fills the six globals from the file, or with the defaults when it cannot be read.
void loadPrefs();
// Rewrites the file, atomically, from the Control Panel's position and count fields and
// the globals Mode and TestNo. False when it could not be written.
bool savePrefs(qint32 top, qint32 left, const QString &classSize, const QString &cardSize);

} // namespace prefModule
