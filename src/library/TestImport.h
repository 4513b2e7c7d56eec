#pragma once

#include "library/TestIndex.h"

#include <QString>

namespace quillory {

inline const QString kImportDefaultName =
    QStringLiteral("That is the name of the default test.  Try another name.");
inline const QString kImportNameUsed =
    QStringLiteral("That name has already been used.  Try another name.");

// The sentence that tells the user a test was not saved, with the reason the lower layers
// gave for it.
QString notSavedMessage(const QString &name, const QString &reason);

struct ImportOutcome
{
    enum Kind {
        Imported, // the test is saved and its entry is the index's last
        Refused,  // nothing written; message says why
        Vanished, // the file is gone: nothing written; message says so
    };
    Kind kind = Refused;
    QString name;    // the test's name, as derived from the file's name
    QString message; // for the user, when not imported
};

// Imports a plain-text (or .csv) file as a new test of the library, as Load Test File does: the
// name is the file's name less its last four characters, cut to 15; the default test's name, a name
// already in index (any letter case) and a name that cannot be a test's file are refused; the
// file's first 25 pairs are saved as the test and its entry is appended to the index as it is
// on disk, under the library lock (Module1::changeIndex); index then holds what the library
// lists. On any refusal or failure the library is as it was.
ImportOutcome importTestFile(const QString &path, TestIndex &index);

} // namespace quillory
