#include "settings/prefModule.h"

#include "library/LeadingNumber.h"
#include "library/LibraryFolder.h"
#include "library/TextFiles.h"

namespace prefModule {

qint32 Window1Top = 0;
qint32 Window1Left = 0;
qint32 NoStudents = 0;
qint32 NoCards = 0;
QString Mode;
qint32 TestNo = 0;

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
    if (line.startsWith(u'\''))
        return true;
    if (!line.startsWith(u'#'))
        return false;
    const qsizetype space = line.indexOf(u' ');
    if (space >= 0)
        out.append({line.mid(1, space - 1).toLower(), line.mid(space + 1)});
    return true;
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
        const QString key = d.name.toLower();
        if (key == u"window1position") {
            const QStringList fields = d.text.split(u',');
            Window1Top = leadingNumber(fields.value(0));
            Window1Left = leadingNumber(fields.value(1));
        } else if (key == u"nostudents") {
            NoStudents = leadingNumber(d.text);
        } else if (key == u"nocards") {
            NoCards = leadingNumber(d.text);
        } else if (key == u"mode") {
            Mode = d.text;
        } else if (key == u"testno") {
            TestNo = leadingNumber(d.text);
        }
    }
}

QByteArray formatPrefs(qint32 top, qint32 left, const QString &classSize,
                       const QString &cardSize, const QString &mode, qint32 testNo)
{
    // Plain concatenation: a value must never be read as a placeholder.
    const QString text = QStringLiteral("#Window1Position ") + QString::number(top) + u',' + QString::number(left)
                         + QStringLiteral("\n#NoStudents ") + classSize + QStringLiteral("\n#NoCards ") + cardSize + QStringLiteral("\n#Mode ")
                         + mode + QStringLiteral("\n#TestNo ") + QString::number(testNo) + u'\n';
    return text.toUtf8();
}

void advanceTestNo()
{
    TestNo = qint32(quint32(TestNo) + 1u);
}

bool extractDirectives(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Five short lines are all it ever holds: a damaged file is read no further than this.
    quillory::LineReader reader(path, 4096, qint64(64) * 1024);
    if (!reader.isOpen())
        return false;
    while (const auto line = reader.next()) {
        if (!parseDirectiveLine(*line, gDirectives))
            break;
    }
    return true;
}

void loadPrefs()
{
    const qsizetype first = gDirectives.size();
    if (!extractDirectives(prefsFilePath())) {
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
    return quillory::writeFileAtomically(prefsFilePath(),
                                         formatPrefs(top, left, classSize, cardSize, Mode, TestNo));
}

} // namespace prefModule
