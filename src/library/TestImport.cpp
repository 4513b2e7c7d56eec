// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/TestImport.h"

#include "library/BankImport.h"
#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/LibraryTexts.h"
#include "library/Module1.h"
#include "library/PairText.h"
#include "library/Workbook.h"
#include "library/WorkbookImport.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillory {

// Both placeholders are filled in one arg() call, so a name that holds "%2" is shown as it is
// rather than taking the reason's place.
QString notSavedMessage(const QString &name, const QString &error)
{
    return LibraryTexts::tr(
               "The test \"%1\" was not saved; the library is as it was.\n\nReason: %2")
        .arg(name, error);
}

namespace {

// Case-insensitive, so "Maths" counts as used when the index lists "MATHS". An empty index never
// matches.
bool nameUsed(const TestIndex &entries, const QString &name)
{
    for (const TestIndexEntry &entry : entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<SafeTestFile> checkImportName(const QString &name, const TestIndex &index,
                                            QString *error)
{
    QString message;
    // The default test's name is checked first, so a name that is both the default and already
    // listed gets the default-name message. Only when both checks pass does safeTestFile judge the
    // name as a file in the library folder.
    if (isDefaultTestName(name))
        message = LibraryTexts::shown(kImportDefaultName);
    else if (nameUsed(index, name))
        message = LibraryTexts::shown(kImportNameUsed);
    if (!message.isEmpty()) {
        if (error)
            *error = message;
        return std::nullopt;
    }
    return safeTestFile(libraryFolder(), name, error);
}

bool saveImportedTest(const SafeTestFile &file, const QAPairs &pairs, TestIndex &index,
                      QString *error)
{
    bool nameTaken = false;
    QString saveError;
    // Runs inside Module1::changeIndex on the index it passes in, which may hold entries another
    // copy added after checkImportName ran; the lambda records a clash in nameTaken so that the
    // message can be chosen afterwards.
    const auto save = [&](TestIndex &current, QString *changeError) {
        // Looked at again: another copy may have taken the name meanwhile.
        if (nameUsed(current, file.name())) {
            nameTaken = true;
            if (changeError)
                *changeError = LibraryTexts::shown(kImportNameUsed);
            return false;
        }
        return Module1::saveFileData(file, pairs, current, changeError);
    };
    // On failure, a clash found under the lock gives the plain name-used message, while any other
    // failure is wrapped by notSavedMessage with the lower layer's reason.
    if (Module1::changeIndex(index, save, &saveError))
        return true;
    // The name taken meanwhile is refused as it would have been at the start.
    if (error)
        *error = nameTaken ? LibraryTexts::shown(kImportNameUsed)
                           : notSavedMessage(file.name(), saveError);
    return false;
}

QString importedMessage(const ImportDetails &details)
{
    const QString made = QCoreApplication::translate("TestImport", "The test \"%1\" was imported.")
                             .arg(details.name);
    // The test's line comes first and each note follows on its own line; with no notes the message
    // is that single line.
    return (QStringList{made} + importNoteLines(details.notes)).join(u'\n');
}

bool importTestFile(const QString &path, TestIndex &index, ImportDetails *details, QString *error)
{
    // The choice rests on the file's name alone: ".xlsx" or ".ods", in any letter case.
    if (isWorkbookFileName(path))
        return importWorkbookFile(path, index, details, error);
    const QString fileName = QFileInfo(path).fileName();
    const QString name = bankTestName(fileName);
    // details is filled in before any refusal, so the caller has the name even when the import
    // fails; vanished is set only once reading fails.
    if (details)
        *details = {name, false, {}, {}, false, {}};
    auto refuse = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (name.isEmpty())
        return refuse(LibraryTexts::tr("The file \"%1\" gives no test name: the test takes the "
                                       "file's name without its last four characters (\".txt\"). "
                                       "Rename the file and try again.")
                          .arg(fileName));
    const auto file = checkImportName(name, index, error);
    if (!file)
        return false;
    QString readError;
    // Read before the library is locked: a slow file keeps no other copy waiting.
    const auto pairs = readBankFile(path, details ? &details->notes : nullptr, &readError);
    if (!pairs) {
        // A file that is gone by now is told apart from one that exists but could not be read.
        if (details)
            details->vanished = !QFileInfo::exists(path);
        return refuse(LibraryTexts::tr("The file \"%1\" could not be imported: %2.")
                          .arg(fileName, readError));
    }
    return saveImportedTest(*file, *pairs, index, error);
}

} // namespace quillory
