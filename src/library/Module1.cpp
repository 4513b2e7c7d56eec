#include "library/Module1.h"

#include "library/DefaultTest.h"
#include "library/FileBackup.h"
#include "library/LibraryFolder.h"
#include "library/TextFiles.h"

#include <QDir>

namespace Module1 {

QString CurrentTest;
qint32 QCount = 0;
std::array<quillory::QAPair, 25> MyArray;
std::array<AnswerOrigin, 25> MyArray1;
qint32 BatchSize = 0;

void CheckFolder()
{
    const QString folder = quillory::libraryFolder();
    if (QDir(folder).exists())
        return;
    if (!QDir().mkpath(folder))
        return;
    const QString index = quillory::indexPath(folder);
    if (!QFile::exists(index)) {
        // The first index is the default test alone, without a line end.
        quillory::writeFileAtomically(index, QByteArrayLiteral("Yes,Inventions"));
    }
}

bool saveFileData(const QString &name, const quillory::QAPairs &pairs,
                  quillory::TestIndex &index, QString *error)
{
    const QString folder = quillory::libraryFolder();
    // Should the index fail after the file was written, the file is put back from this
    // copy, so a failed save leaves the library exactly as it was.
    quillory::FileBackup backup(quillory::testFilePath(folder, name));
    if (!backup.ok()) {
        if (error)
            *error = backup.error();
        return false;
    }
    if (!quillory::writeTestFile(folder, name, pairs, error))
        return false;
    QCount = qint32(pairs.size()) - 1;
    quillory::TestIndex updated = index;
    updated.append({QCount == 24 ? quillory::kFlagValid : quillory::kFlagInvalid, name});
    QString why;
    if (!quillory::writeIndex(folder, updated, &why)) {
        why = QStringLiteral("the test index could not be written: ") + why;
        if (!backup.restore())
            why += QStringLiteral("\n\nThe file \"%1.txt\" could not be put back as it was.")
                       .arg(name);
        if (error)
            *error = why;
        return false;
    }
    index = updated;
    return true;
}

} // namespace Module1
