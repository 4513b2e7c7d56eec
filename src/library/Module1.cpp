// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/Module1.h"

#include "library/DefaultTest.h"
#include "library/FileBackup.h"
#include "library/LibraryFolder.h"
#include "library/LibraryLock.h"
#include "library/LibraryTexts.h"
#include "library/PairText.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace Module1 {

// Read by the print routines; saveFileData and the index changes below never read or set it.
QString CurrentTest;
qint32 QCount = 0;
// Twenty-five slots, matching a QCount of 24, the highest value that still marks a test valid in
// saveFileData.
std::array<quillory::QAPair, 25> MyArray;
std::array<AnswerOrigin, 25> MyArray1;
qint32 BatchSize = 0;

void CheckFolder()
{
    const QString folder = quillory::libraryFolder();
    // Any folder that is already there returns at once, even one without an index, so a running
    // library is never written to here.
    if (QDir(folder).exists())
        return;
    // When the folder cannot be made, CheckFolder simply returns; it has no way to report why.
    if (!QDir().mkpath(folder))
        return;
    const QString index = quillory::indexPath(folder);
    // Checked even in a folder just made, so an index that appeared between mkpath and here is
    // kept rather than written over.
    if (!QFile::exists(index)) {
        // The first index is the default test alone, without a line end.
        quillory::writeFileAtomically(index, QByteArrayLiteral("Yes,Inventions"));
    }
}

namespace {

// Gives the reason, when asked for, and fails.
bool fail(QString *error, const QString &message)
{
    // error may be null, in which case only false is returned.
    if (error)
        *error = message;
    return false;
}

} // namespace

// The order is backup, test file, then index: the index is written last so it never lists a file
// that was not written, and the backup lets a failed index write undo the file.
bool saveFileData(const quillory::SafeTestFile &file, const quillory::QAPairs &pairs,
                  quillory::TestIndex &index, QString *error)
{
    const QString folder = quillory::libraryFolder();
    // Should the index fail after the file was written, the file is put back from this
    // copy, so a failed save leaves the library exactly as it was.
    QString backupError;
    std::optional<quillory::FileBackup> backup = quillory::backUpFile(file.path(), &backupError);
    // A failed backup stops the save before anything is written.
    if (!backup)
        return fail(error, file.path() + QStringLiteral(": ") + backupError);
    // writeTestFile fills error itself, and the index is untouched.
    if (!quillory::writeTestFile(file, pairs, error))
        return false;
    // Set before the index is written, so it keeps the new count even when the save then fails.
    // For example, 25 pairs give 24 and kFlagValid; 10 pairs give 9 and kFlagInvalid.
    QCount = qint32(pairs.size()) - 1;
    // Works on a copy, so the caller's index changes only once the index file is written.
    quillory::TestIndex updated = index;
    updated.append({QCount == 24 ? quillory::kFlagValid : quillory::kFlagInvalid, file.name()});
    QString indexError;
    if (!quillory::writeIndex(folder, updated, &indexError)) {
        QString message =
            quillory::LibraryTexts::tr("the test index could not be written: %1").arg(indexError);
        // The restore's own failure is added to the message, naming the file now left in its new
        // state.
        if (!backup->restore())
            message +=
                quillory::LibraryTexts::tr("\n\nThe file \"%1\" could not be put back as it was.")
                    .arg(quillory::testFileName(file.name()));
        return fail(error, message);
    }
    index = updated;
    return true;
}

bool saveFileData(const QString &name, const quillory::QAPairs &pairs, quillory::TestIndex &index,
                  QString *error)
{
    // safeTestFile fills error when the name is refused.
    const auto file = quillory::safeTestFile(quillory::libraryFolder(), name, error);
    if (!file)
        return false;
    return saveFileData(*file, pairs, index, error);
}

namespace {

// Whether the folder lists a file of exactly this name, letter case included.
bool listsExactly(const QString &folder, const QString &fileName)
{
    // Reading the listing, rather than asking whether the path exists, matters where the file
    // system ignores letter case: there asking would find "Quiz.txt" for "quiz.txt".
    return QDir(folder).entryList(QDir::Files).contains(fileName, Qt::CaseSensitive);
}

} // namespace

// For example, with Quiz, QUIZ and Other listed, "quiz" gives Quiz and QUIZ; an entry spelt
// exactly as name is included too.
QStringList sameNameTests(const quillory::TestIndex &index, const QString &name)
{
    QStringList names;
    for (const quillory::TestIndexEntry &e : index) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            names.append(e.name);
    }
    return names;
}

bool changeIndex(quillory::TestIndex &index, const IndexChange &change, QString *error)
{
    const QString folder = quillory::libraryFolder();
    // Checked before the lock is taken, so a missing library fails with the no-index message and
    // no lock file is made.
    if (!QFileInfo(folder).isDir())
        return fail(error, quillory::LibraryTexts::shown(quillory::kNoIndexMessage));
    // The lock object lives until changeIndex returns, covering the read, the change and the
    // writes that change makes.
    quillory::LibraryLock lock;
    if (!lock.lock(error))
        return false;
    bool cut = false;
    QString readError;
    const std::optional<quillory::TestIndex> read = quillory::readIndex(folder, &cut, &readError);
    // Only a missing index is made anew: one that is there but cannot be read (a folder,
    // a FIFO, a file the user may not read) would lose every test it lists if written over.
    if (!read && readError != quillory::LibraryTexts::shown(quillory::kNoIndexMessage))
        return fail(error, readError);
    // Only when no index file exists does the caller's own list become the base.
    quillory::TestIndex current = read.value_or(index);
    // An index read only in part is refused before change runs, so its unread rows cannot be
    // written away.
    if (cut)
        return fail(error, quillory::LibraryTexts::shown(quillory::kIndexTooLongMessage));
    const bool changed = change(current, error);
    // Copied back even when change fails, so the caller sees what the library lists now.
    index = current;
    return changed;
}

bool rewriteIndex(quillory::TestIndex &index, QString *error)
{
    // The change writes current unaltered. With an index on disk, that is the disk's own list read
    // under the lock, so the caller's edits are dropped and index is refreshed from it. Without
    // one, the caller's list is written.
    return changeIndex(
        index,
        [](quillory::TestIndex &current, QString *writeError) {
            return quillory::writeIndex(quillory::libraryFolder(), current, writeError);
        },
        error);
}

bool replaceTest(const quillory::SafeTestFile &file, const quillory::QAPairs &pairs,
                 quillory::TestIndex &index, const QStringList &replacedNames,
                 QStringList *leftOver, QString *error)
{
    const QString &name = file.name();
    // Refused before the lock is taken.
    if (quillory::isDefaultTestName(name))
        return fail(error, quillory::LibraryTexts::shown(quillory::kNoReplaceDefaultMessage));
    const auto replace = [&](quillory::TestIndex &current, QString *saveError) {
        // Computed from the index read under the lock, so it includes tests that another copy
        // listed meanwhile.
        const QStringList onDisk = sameNameTests(current, name);
        for (const QString &other : onDisk) {
            // For example, replacedNames holds "quiz" while another copy has since listed "Quiz":
            // the save fails, naming "Quiz".
            if (!replacedNames.contains(other))
                return fail(saveError,
                            quillory::LibraryTexts::tr("a test named \"%1\" was added to the "
                                                       "library meanwhile. Save again to replace "
                                                       "it.")
                                .arg(other));
        }
        // Drops every same-name entry, the one spelt exactly as name included; saveFileData then
        // appends the new entry at the end.
        quillory::TestIndex kept;
        for (const quillory::TestIndexEntry &e : current) {
            if (!onDisk.contains(e.name))
                kept.append(e);
        }
        // On failure current is left as read, so changeIndex hands the caller the disk's list.
        if (!saveFileData(file, pairs, kept, saveError))
            return false;
        current = kept;
        const QString folder = quillory::libraryFolder();
        const QString newFile = quillory::testFileName(name);
        for (const QString &old : onDisk) {
            const QString oldFile = quillory::testFileName(old);
            // The file just written is skipped. An old file is removed only when the listing shows
            // both it and the new file by their exact names; where case is ignored the two may be
            // one file, and the listing then shows only one of them.
            if (old == name || !listsExactly(folder, oldFile) || !listsExactly(folder, newFile))
                continue;
            QString removeError;
            // A file that cannot be removed does not undo the save; without leftOver its message
            // is dropped.
            if (!quillory::removeTestFile(folder, old, &removeError) && leftOver)
                leftOver->append(
                    quillory::LibraryTexts::tr("The test \"%1\" was saved, but the old "
                                               "file \"%2\" could not be removed: %3")
                        .arg(name, oldFile, removeError));
        }
        return true;
    };
    return changeIndex(index, replace, error);
}

bool replaceTest(const QString &name, const quillory::QAPairs &pairs, quillory::TestIndex &index,
                 const QStringList &replacedNames, QStringList *leftOver, QString *error)
{
    const auto file = quillory::safeTestFile(quillory::libraryFolder(), name, error);
    if (!file)
        return false;
    return replaceTest(*file, pairs, index, replacedNames, leftOver, error);
}

bool deleteTest(quillory::TestIndex &index, qsizetype row, QStringList *leftOver, QString *error)
{
    // The row and the name come from the caller's list, not the disk's; changeIndex then removes
    // that name from whatever the disk lists.
    if (row < 0 || row >= index.size())
        return fail(error, quillory::LibraryTexts::tr("There is no such test to delete."));
    const QString name = index.at(row).name;
    if (quillory::isDefaultTestName(name))
        return fail(error, quillory::LibraryTexts::shown(quillory::kNoDeleteDefaultMessage));
    const auto remove = [&](quillory::TestIndex &current, QString *writeError) {
        const QString folder = quillory::libraryFolder();
        quillory::TestIndex remaining;
        for (const quillory::TestIndexEntry &e : current) {
            // Exact comparison: tests differing only in letter case stay.
            if (e.name != name)
                remaining.append(e);
        }
        // The index goes first, so a failure here leaves both the entry and the file.
        if (!quillory::writeIndex(folder, remaining, writeError))
            return false;
        current = remaining;
        QString removeError;
        // A name that cannot be a file name has no file of ours to remove.
        if (const auto file = quillory::safeTestFile(folder, name);
            file && !quillory::removeTestFile(*file, &removeError) && leftOver)
            leftOver->append(quillory::LibraryTexts::tr(
                                 "The test \"%1\" was deleted, but its file could not be removed: "
                                 "%2")
                                 .arg(name, removeError));
        return true;
    };
    return changeIndex(index, remove, error);
}

namespace {

// The pairs of a file that a save of this program wrote whole, or nothing.
std::optional<quillory::QAPairs> wholeTestFile(const QString &path)
{
    QFile file(path);
    if (!quillory::openRegularFile(file) || file.size() > quillory::kMaxTestFileBytes)
        return std::nullopt;
    // Reads one byte past the bound, so a file that grew after the size check is caught.
    const QByteArray bytes = file.read(quillory::kMaxTestFileBytes + 1);
    // An empty file, or one whose last line has no line end, counts as cut short by an interrupted
    // write.
    if (bytes.isEmpty() || bytes.size() > quillory::kMaxTestFileBytes || !bytes.endsWith('\n'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    // For example, "a\tb\nc\td\n" splits into "a\tb", "c\td" and an empty string, and the empty
    // string is dropped.
    QStringList lines = text.split(u'\n');
    lines.removeLast(); // after the last line end
    if (lines.size() > quillory::kPairsInValidTest)
        return std::nullopt;
    quillory::QAPairs pairs;
    for (const QString &line : std::as_const(lines)) {
        // Every line must hold a tab; an empty line fails here too.
        if (!line.contains(u'\t'))
            return std::nullopt;
        pairs.append(quillory::splitPair(line));
    }
    return pairs;
}

} // namespace

bool adoptUnlistedTests(QStringList *adopted, QString *error)
{
    const QString folder = quillory::libraryFolder();
    // No library means nothing to adopt, and that counts as success.
    if (!QFileInfo(folder).isDir())
        return true;
    // Nothing to do, and no lock to take, unless a file looks unlisted.
    const QStringList suffix{QStringLiteral("*.txt")};
    // Links are left out, so only plain files in the folder itself are adopted.
    const QStringList names = QDir(folder).entryList(suffix, QDir::Files | QDir::NoSymLinks);
    const auto unlisted = [&](const quillory::TestIndex &index) {
        QStringList found;
        for (const QString &fileName : names) {
            // Drops the four characters of ".txt".
            const QString name = fileName.chopped(4);
            if (name.size() > quillory::kMaxTestName || !quillory::isSafeTestName(name) ||
                name.startsWith(u'.') || !sameNameTests(index, name).isEmpty())
                continue;
            found.append(name);
        }
        return found;
    };
    // Only beside an index that is there: without one, the first file would take the
    // default test's row.
    const std::optional<quillory::TestIndex> before = quillory::readIndex(folder);
    if (!before || before->isEmpty() || unlisted(*before).isEmpty())
        return true;
    quillory::TestIndex index = *before;
    QStringList added;
    const bool changed = changeIndex(
        index,
        [&](quillory::TestIndex &current, QString *why) {
            // The index may have been emptied meanwhile; nothing is then added.
            if (current.isEmpty())
                return true;
            // Checked again under the lock, since another copy may have listed these files
            // meanwhile.
            for (const QString &name : unlisted(current)) {
                const auto pairs = wholeTestFile(quillory::testFilePath(folder, name));
                // Files that are not whole, or that hold no pairs, stay unlisted.
                if (!pairs || pairs->isEmpty())
                    continue;
                current.append({quillory::validityFlag(pairs->size()), name});
                added.append(name);
            }
            // The index is written only when something was added; otherwise the call succeeds
            // without writing.
            return added.isEmpty() || quillory::writeIndex(folder, current, why);
        },
        error);
    if (adopted)
        *adopted = changed ? added : QStringList();
    return changed;
}

} // namespace Module1
