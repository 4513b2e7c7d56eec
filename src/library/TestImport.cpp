#include "library/TestImport.h"

#include "library/DefaultTest.h"
#include "library/Module1.h"
#include "library/PairText.h"

#include <QFileInfo>

namespace quillory {

QString notSavedMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("The test \"%1\" was not saved; the library is as it was.\n\nReason: %2")
        .arg(name, reason);
}

ImportOutcome importTestFile(const QString &path, TestIndex &index)
{
    const QString fileName = QFileInfo(path).fileName();
    const QString name = importTestName(fileName);
    auto refuse = [&name](const QString &message) {
        return ImportOutcome{ImportOutcome::Refused, name, message};
    };
    if (name.isEmpty())
        return refuse(QStringLiteral("The file \"%1\" gives no test name: the test takes the "
                                     "file's name without its last four characters (\".txt\"). "
                                     "Rename the file and try again.")
                          .arg(fileName));
    if (isDefaultTestName(name))
        return refuse(kImportDefaultName);
    for (const TestIndexEntry &entry : index) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return refuse(kImportNameUsed);
    }
    if (!isSafeTestName(name))
        return refuse(unsafeNameMessage(name));
    QString why;
    const auto pairs = readImportFile(path, &why);
    if (!pairs) {
        const QString message =
            QStringLiteral("The file \"%1\" could not be imported: %2.").arg(fileName, why);
        return {QFileInfo::exists(path) ? ImportOutcome::Refused : ImportOutcome::Vanished, name,
                message};
    }
    if (!Module1::saveFileData(name, *pairs, index, &why))
        return refuse(notSavedMessage(name, why));
    return {ImportOutcome::Imported, name, QString()};
}

} // namespace quillory
