#include "library/SaveLeftovers.h"

#include "library/LibraryFolder.h"
#include "library/TestFile.h"
#include "library/TestIndex.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace quillory {

QStringList removeSaveLeftovers(const QString &folder)
{
    // Qt's temporary names end in six letters drawn from A-Z and a-z.
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.[A-Za-z]{6}$"));
    static const QRegularExpression backup(QStringLiteral("^\\.backup-[A-Za-z]{6}$"));

    const QStringList fixed = libraryOwnFileNames();
    QSet<QString> ownFiles(fixed.cbegin(), fixed.cend());
    if (const auto index = readIndex(folder)) {
        for (const TestIndexEntry &entry : *index) {
            if (isSafeTestName(entry.name))
                ownFiles.insert(testFileName(entry.name));
        }
    }
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    QStringList removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &info : entries) {
        const QString name = info.fileName();
        const QRegularExpressionMatch match = temporary.match(name);
        const bool leftover = (match.hasMatch() && ownFiles.contains(match.captured(1))) ||
                              backup.match(name).hasMatch();
        if (!leftover || !info.isFile() || info.isSymLink() ||
            info.lastModified().toUTC() > settled)
            continue;
        if (QFile::remove(info.absoluteFilePath()))
            removed.append(name);
    }
    return removed;
}

} // namespace quillory
