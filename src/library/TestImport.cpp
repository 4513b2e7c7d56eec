#include "library/TestImport.h"

#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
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
    auto nameUsed = [&name](const TestIndex &entries) {
        for (const TestIndexEntry &entry : entries) {
            if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    if (nameUsed(index))
        return refuse(kImportNameUsed);
    const auto file = safeTestFile(libraryFolder(), name);
    if (!file)
        return refuse(unsafeNameMessage(name));
    QString why;
    // Read before the library is locked: a slow file keeps no other copy waiting.
    const auto pairs = readImportFile(path, &why);
    if (!pairs) {
        const QString message =
            QStringLiteral("The file \"%1\" could not be imported: %2.").arg(fileName, why);
        return {QFileInfo::exists(path) ? ImportOutcome::Refused : ImportOutcome::Vanished, name,
                message};
    }
    ImportOutcome outcome{ImportOutcome::Imported, name, QString()};
    const Module1::LibraryChange change = Module1::changeIndex(index, [&](TestIndex &current) {
        // Looked at again: another copy may have taken the name meanwhile.
        if (nameUsed(current)) {
            outcome = refuse(kImportNameUsed);
            return Module1::LibraryChange{outcome.message, {}};
        }
        Module1::LibraryChange saved;
        Module1::saveFileData(*file, *pairs, current, &saved.failure);
        return saved;
    });
    if (!change.ok() && outcome.kind == ImportOutcome::Imported)
        outcome = refuse(notSavedMessage(name, change.failure));
    return outcome;
}

} // namespace quillory
