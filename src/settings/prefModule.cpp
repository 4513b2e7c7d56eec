// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "settings/prefModule.h"

#include "library/LeadingNumber.h"
#include "library/LibraryFolder.h"
#include "library/TextFiles.h"
#include "settings/CountLimits.h"
#include "settings/PrefsLock.h"
#include "settings/TestNoClaim.h"

#include <algorithm>

namespace prefModule {

qint32 Window1Top = 0;
qint32 Window1Left = 0;
qint32 NoStudents = 0;
qint32 NoCards = 0;
QString Mode;
qint32 TestNo = 0;

// Starts with one default entry that has an empty name and text. loadPrefs applies only the
// entries appended after whatever the list already holds.
QList<directiveClass> gDirectives{directiveClass{}};

QString prefsFileName()
{
    return quillory::kPrefsFileName;
}

QString prefsFilePath()
{
    return quillory::libraryFolder() + u'/' + prefsFileName();
}

namespace {

// Reads one line: true to go on, false when it ends the directives.
bool parseDirectiveLine(const QString &line, QList<directiveClass> &out)
{
    // A line starting with an apostrophe is a comment. A line starting with neither ' nor # ends
    // the directives, so an empty line stops reading. A # line without a space is skipped but does
    // not stop reading.
    if (line.startsWith(u'\''))
        return true;
    if (!line.startsWith(u'#'))
        return false;
    const qsizetype space = line.indexOf(u' ');
    // Example: "#NoCards 3" gives the name "nocards" and the text "3". mid(1, space - 1) drops the
    // leading #.
    if (space >= 0)
        out.append({line.mid(1, space - 1).toLower(), line.mid(space + 1)});
    return true;
}

// A file edited by hand or damaged must not start a print run of billions of pages.
qint32 heldCount(qint32 count)
{
    // Example: 0 becomes 1, and 50000 becomes 10000.
    return std::clamp(count, quillory::kMinCount, quillory::kMaxCount);
}

} // namespace

QList<directiveClass> parseDirectives(const QStringList &lines)
{
    QList<directiveClass> out;
    for (const QString &line : lines) {
        if (!parseDirectiveLine(line, out))
            break;
    }
    return out;
}

void applyDirectives(const QList<directiveClass> &directives)
{
    using quillory::leadingNumber;
    for (const directiveClass &d : directives) {
        // Lowered again because directives passed in directly need not come from the parser.
        const QString key = d.name.toLower();
        if (key == u"window1position") {
            const QStringList fields = d.text.split(u',');
            // When the value has no comma, fields.value(1) is an empty string, which goes to
            // leadingNumber as it is.
            Window1Top = leadingNumber(fields.value(0));
            Window1Left = leadingNumber(fields.value(1));
        } else if (key == u"nostudents") {
            NoStudents = heldCount(leadingNumber(d.text));
        } else if (key == u"nocards") {
            NoCards = heldCount(leadingNumber(d.text));
        } else if (key == u"mode") {
            Mode = d.text;
        } else if (key == u"testno") {
            // Unlike the counts, TestNo is taken unclamped.
            TestNo = leadingNumber(d.text);
        }
    }
}

QByteArray formatPrefs(qint32 top, qint32 left, const QString &classSize, const QString &cardSize,
                       const QString &mode, qint32 testNo)
{
    // Plain concatenation: a value must never be read as a placeholder.
    const QString text = QStringLiteral("#Window1Position ") + QString::number(top) + u',' +
                         QString::number(left) + QStringLiteral("\n#NoStudents ") + classSize +
                         QStringLiteral("\n#NoCards ") + cardSize + QStringLiteral("\n#Mode ") +
                         mode + QStringLiteral("\n#TestNo ") + QString::number(testNo) + u'\n';
    return text.toUtf8();
}

qint32 nextTestNo(qint32 testNo)
{
    // Adding in unsigned arithmetic wraps without signed overflow: 2147483647 is followed by
    // -2147483648.
    return qint32(quint32(testNo) + 1u);
}

qint32 laterTestNo(qint32 a, qint32 b)
{
    // Decides by the wrapped difference a - b read as signed. Example: a = -2147483648 and b =
    // 2147483647 give a difference of 1, which is above 0, so a, the number just past the wrap, is
    // the later one.
    return qint32(quint32(a) - quint32(b)) > 0 ? a : b;
}

bool advanceTestNo(QString *error)
{
    TestNoClaim run;
    const bool claimed = run.claim(error);
    // keep() runs whatever claim returned, so the destructor never tries to give this number back.
    run.keep();
    return claimed;
}

std::optional<QList<directiveClass>> readDirectives(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    // Five short lines are all it ever holds: a damaged file is read no further than this.
    quillory::LineReader reader(path, 4096, qint64(64) * 1024);
    if (!reader.open())
        return std::nullopt;
    QList<directiveClass> out;
    while (const auto line = reader.next()) {
        if (!parseDirectiveLine(*line, out))
            break;
    }
    return out;
}

std::optional<qint32> fileTestNo(const QString &path)
{
    const auto directives = readDirectives(path);
    if (!directives)
        return std::nullopt;
    std::optional<qint32> found;
    for (const directiveClass &d : *directives) {
        // The parser has already lowered the name. A later TestNo directive overrides an earlier
        // one.
        if (d.name == u"testno")
            found = quillory::leadingNumber(d.text);
    }
    return found;
}

bool extractDirectives(const QString &path)
{
    const auto directives = readDirectives(path);
    if (!directives)
        return false;
    // Appends instead of replacing, so loadPrefs must note the list's size beforehand.
    gDirectives.append(*directives);
    return true;
}

void loadPrefs()
{
    const qsizetype first = gDirectives.size();
    if (!extractDirectives(prefsFilePath())) {
        // These defaults apply only when the file is missing or cannot be opened. A file that
        // opens but lacks some directives leaves those globals as they were.
        Window1Top = 150;
        Window1Left = 150;
        NoStudents = 25;
        NoCards = 1;
        Mode = QStringLiteral("True");
        TestNo = 1;
        return;
    }
    applyDirectives(gDirectives.mid(first));
}

bool savePrefs(qint32 top, qint32 left, const QString &classSize, const QString &cardSize)
{
    // Without the lock the settings are still saved: losing them would be worse.
    PrefsLock lock;
    lock.lock();
    // Takes the later of the file's number and this copy's, so a number that another copy wrote in
    // the meantime is not rolled back.
    if (const auto inFile = fileTestNo(prefsFilePath()))
        TestNo = laterTestNo(*inFile, TestNo);
    return quillory::writeFileAtomically(prefsFilePath(),
                                         formatPrefs(top, left, classSize, cardSize, Mode, TestNo));
}

} // namespace prefModule
