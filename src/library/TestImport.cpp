// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/TestImport.h"

#include "library/BankImport.h"
#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "library/PairText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillory {

QString notSavedMessage(const QString &name, const QString &error)
{
    return QStringLiteral("The test \"%1\" was not saved; the library is as it was.\n\nReason: %2")
        .arg(name, error);
}

QString importedMessage(const ImportDetails &details)
{
    const QString made = QCoreApplication::translate("TestImport", "The test \"%1\" was imported.")
                             .arg(details.name);
    return (QStringList{made} + importNoteLines(details.notes)).join(u'\n');
}

bool importTestFile(const QString &path, TestIndex &index, ImportDetails *details, QString *error)
{
    const QString fileName = QFileInfo(path).fileName();
    const QString name = bankTestName(fileName);
    if (details)
        *details = {name, false, {}};
    auto refuse = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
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
    const auto file = safeTestFile(libraryFolder(), name, error);
    if (!file)
        return false;
    QString readError;
    // Read before the library is locked: a slow file keeps no other copy waiting.
    const auto pairs = readBankFile(path, details ? &details->notes : nullptr, &readError);
    if (!pairs) {
        if (details)
            details->vanished = !QFileInfo::exists(path);
        return refuse(
            QStringLiteral("The file \"%1\" could not be imported: %2.").arg(fileName, readError));
    }
    bool nameTaken = false;
    QString saveError;
    const auto save = [&](TestIndex &current, QString *changeError) {
        // Looked at again: another copy may have taken the name meanwhile.
        if (nameUsed(current)) {
            nameTaken = true;
            if (changeError)
                *changeError = kImportNameUsed;
            return false;
        }
        return Module1::saveFileData(*file, *pairs, current, changeError);
    };
    if (Module1::changeIndex(index, save, &saveError))
        return true;
    // The name taken meanwhile is refused as it would have been at the start.
    return refuse(nameTaken ? kImportNameUsed : notSavedMessage(name, saveError));
}

} // namespace quillory
