#include "library/Module1.h"

#include "library/DefaultTest.h"
#include "library/FileBackup.h"
#include "library/LibraryFolder.h"
#include "library/LibraryLock.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QFileInfo>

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

bool saveFileData(const quillory::SafeTestFile &file, const quillory::QAPairs &pairs,
                  quillory::TestIndex &index, QString *error)
{
    const QString folder = quillory::libraryFolder();
    // Should the index fail after the file was written, the file is put back from this
    // copy, so a failed save leaves the library exactly as it was.
    quillory::FileBackup backup(file.path());
    if (!backup.ok()) {
        if (error)
            *error = file.path() + QStringLiteral(": ") + backup.error();
        return false;
    }
    if (!quillory::writeTestFile(file, pairs, error))
        return false;
    QCount = qint32(pairs.size()) - 1;
    quillory::TestIndex updated = index;
    updated.append({QCount == 24 ? quillory::kFlagValid : quillory::kFlagInvalid, file.name()});
    QString why;
    if (!quillory::writeIndex(folder, updated, &why)) {
        why = QStringLiteral("the test index could not be written: ") + why;
        if (!backup.restore())
            why += QStringLiteral("\n\nThe file \"%1\" could not be put back as it was.")
                       .arg(quillory::testFileName(file.name()));
        if (error)
            *error = why;
        return false;
    }
    index = updated;
    return true;
}

bool saveFileData(const QString &name, const quillory::QAPairs &pairs, quillory::TestIndex &index,
                  QString *error)
{
    const auto file = quillory::safeTestFile(quillory::libraryFolder(), name);
    if (!file) {
        if (error)
            *error = quillory::unsafeNameMessage(name);
        return false;
    }
    return saveFileData(*file, pairs, index, error);
}

namespace {

// Whether the folder lists a file of exactly this name, letter case included.
bool listsExactly(const QString &folder, const QString &fileName)
{
    return QDir(folder).entryList(QDir::Files).contains(fileName, Qt::CaseSensitive);
}

} // namespace

QStringList sameNameTests(const quillory::TestIndex &index, const QString &name)
{
    QStringList names;
    for (const quillory::TestIndexEntry &e : index) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            names.append(e.name);
    }
    return names;
}

LibraryChange changeIndex(quillory::TestIndex &index,
                          const std::function<LibraryChange(quillory::TestIndex &)> &change)
{
    const QString folder = quillory::libraryFolder();
    if (!QFileInfo(folder).isDir())
        return {quillory::kNoIndexMessage, {}};
    const quillory::LibraryLock lock;
    if (!lock.isLocked())
        return {lock.error(), {}};
    bool cut = false;
    quillory::TestIndex current = quillory::readIndex(folder, &cut).value_or(index);
    if (cut)
        return {quillory::kIndexTooLongMessage, {}};
    LibraryChange result = change(current);
    index = current;
    return result;
}

LibraryChange rewriteIndex(quillory::TestIndex &index)
{
    return changeIndex(index, [](quillory::TestIndex &current) {
        LibraryChange change;
        quillory::writeIndex(quillory::libraryFolder(), current, &change.failure);
        return change;
    });
}

LibraryChange replaceTest(const quillory::SafeTestFile &file, const quillory::QAPairs &pairs,
                          quillory::TestIndex &index, const QStringList &replacedNames)
{
    const QString &name = file.name();
    if (quillory::isDefaultTestName(name))
        return {quillory::kNoReplaceDefaultMessage, {}};
    return changeIndex(index, [&](quillory::TestIndex &current) {
        const QStringList onDisk = sameNameTests(current, name);
        for (const QString &other : onDisk) {
            if (!replacedNames.contains(other))
                return LibraryChange{QStringLiteral("a test named \"%1\" was added to the "
                                                    "library meanwhile. Save again to replace "
                                                    "it.")
                                         .arg(other),
                                     {}};
        }
        quillory::TestIndex kept;
        for (const quillory::TestIndexEntry &e : current) {
            if (!onDisk.contains(e.name))
                kept.append(e);
        }
        LibraryChange change;
        if (!saveFileData(file, pairs, kept, &change.failure))
            return change;
        current = kept;
        const QString folder = quillory::libraryFolder();
        const QString newFile = quillory::testFileName(name);
        for (const QString &old : onDisk) {
            const QString oldFile = quillory::testFileName(old);
            if (old == name || !listsExactly(folder, oldFile) || !listsExactly(folder, newFile))
                continue;
            QString error;
            if (!quillory::removeTestFile(folder, old, &error))
                change.leftOver.append(QStringLiteral("The test \"%1\" was saved, but the old "
                                                      "file \"%2\" could not be removed: %3")
                                           .arg(name, oldFile, error));
        }
        return change;
    });
}

LibraryChange replaceTest(const QString &name, const quillory::QAPairs &pairs,
                          quillory::TestIndex &index, const QStringList &replacedNames)
{
    const auto file = quillory::safeTestFile(quillory::libraryFolder(), name);
    if (!file)
        return {quillory::unsafeNameMessage(name), {}};
    return replaceTest(*file, pairs, index, replacedNames);
}

LibraryChange deleteTest(quillory::TestIndex &index, qsizetype row)
{
    if (row < 0 || row >= index.size())
        return {QStringLiteral("There is no such test to delete."), {}};
    const QString name = index.at(row).name;
    if (quillory::isDefaultTestName(name))
        return {quillory::kNoDeleteDefaultMessage, {}};
    return changeIndex(index, [&name](quillory::TestIndex &current) {
        const QString folder = quillory::libraryFolder();
        quillory::TestIndex remaining;
        for (const quillory::TestIndexEntry &e : current) {
            if (e.name != name)
                remaining.append(e);
        }
        LibraryChange change;
        if (!quillory::writeIndex(folder, remaining, &change.failure))
            return change;
        current = remaining;
        QString error;
        // A name that cannot be a file name has no file of ours to remove.
        if (const auto file = quillory::safeTestFile(folder, name);
            file && !quillory::removeTestFile(*file, &error))
            change.leftOver.append(
                QStringLiteral("The test \"%1\" was deleted, but its file could not be removed: "
                               "%2")
                    .arg(name, error));
        return change;
    });
}

} // namespace Module1
