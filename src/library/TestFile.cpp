// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/TestFile.h"

#include "library/LibraryFolder.h"
#include "library/LibraryTexts.h"
#include "library/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillory {

// Turns lines into question-answer pairs and back, decides which test names may become file names,
// and reads, writes and removes the files of tests in the library folder. A name becomes a path
// through safeTestFile, which checks it with isSafeTestName and checks that the file lies directly
// in the folder. Its SafeTestFile is what writeTestFile and the one-argument removeTestFile take,
// and testFilePath and the two-argument removeTestFile also go through it. readTestPairs reads
// lines through a LineReader capped in line length and total bytes, and loadTestForCribs combines
// the flag check, the path, that read and a count of exactly 25 pairs.
QAPair splitPair(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0)
        return {line, QString()};
    // "cat\tchat\tnote" gives tab 3 and second 8, so the answer is mid(4, 4), "chat", and "note"
    // is dropped.
    const qsizetype second = line.indexOf(u'\t', tab + 1);
    return {line.left(tab), second < 0 ? line.mid(tab + 1) : line.mid(tab + 1, second - tab - 1)};
}

QByteArray formatTestFile(const QAPairs &pairs)
{
    QByteArray out;
    // Texts are written as they stand, so each pair stays one line with one tab only when neither
    // text holds a tab or line break.
    for (const QAPair &p : pairs)
        out += p.question.toUtf8() + '\t' + p.answer.toUtf8() + '\n';
    return out;
}

QString validityFlag(qsizetype pairCount)
{
    // Exactly 25: both 24 and 26 pairs give "No".
    return pairCount == kPairsInValidTest ? kFlagValid : kFlagInvalid;
}

QString testFileName(const QString &name)
{
    return name + QStringLiteral(".txt");
}

QStringList libraryOwnFileNames()
{
    return {kIndexFileName, kPrefsFileName};
}

bool isReservedTestName(const QString &name)
{
    // Letter case is ignored, so a name that differs from a library file's name only in case, once
    // ".txt" is added, is still reserved.
    return libraryOwnFileNames().contains(testFileName(name), Qt::CaseInsensitive);
}

QString reservedNameMessage(const QString &name)
{
    return LibraryTexts::tr("The name \"%1\" cannot be used: its file, \"%2\", is one of the "
                            "test library's own files. Please choose another name.")
        .arg(name, testFileName(name));
}

bool isSafeTestName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u".." || isReservedTestName(name))
        return false;
    for (const QChar c : name) {
        // A slash or backslash would reach another folder; the Other_Control category includes
        // NUL, tabs and line breaks.
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString unsafeNameMessage(const QString &name)
{
    if (isReservedTestName(name))
        return reservedNameMessage(name);
    return LibraryTexts::tr(
        "A test name cannot be used as a file name when it is empty, is \".\" or \"..\", "
        "or holds a slash, a backslash or a control character. Please choose another name.");
}

std::optional<SafeTestFile> safeTestFile(const QString &folder, const QString &name, QString *error)
{
    QString path = folder + u'/' + testFileName(name);
    // Belt and braces: the file must lie directly in the library folder.
    if (!isSafeTestName(name) || QFileInfo(path).absoluteDir() != QDir(folder)) {
        if (error)
            *error = unsafeNameMessage(name);
        return std::nullopt;
    }
    return SafeTestFile(name, std::move(path));
}

QString testFilePath(const QString &folder, const QString &name)
{
    const auto file = safeTestFile(folder, name);
    return file ? file->path() : QString();
}

QAPairs readTestPairs(const QString &path, qsizetype maxLines, QString *error)
{
    QAPairs pairs;
    // A negative maxLines means the full cap and a larger one is clamped: -1 and 5000 both give
    // 1000.
    maxLines = maxLines < 0 ? kMaxTestFileLines : qMin(maxLines, kMaxTestFileLines);
    LineReader reader(path, kMaxTestLineBytes, kMaxTestFileBytes);
    if (!reader.open(error))
        return pairs;
    while (pairs.size() < maxLines) {
        const auto line = reader.next();
        // Reading stops at the end or at the first empty line, so no line after a blank one
        // becomes a pair.
        if (!line || line->isEmpty())
            break;
        pairs.append(splitPair(*line));
    }
    return pairs;
}

bool writeTestFile(const SafeTestFile &file, const QAPairs &pairs, QString *error)
{
    return writeFileAtomically(file.path(), formatTestFile(pairs), error);
}

bool removeTestFile(const QString &folder, const QString &name, QString *error)
{
    const auto file = safeTestFile(folder, name, error);
    if (!file)
        return false;
    return removeTestFile(*file, error);
}

bool removeTestFile(const SafeTestFile &file, QString *error)
{
    QFile onDisk(file.path());
    // A file already missing counts as removed, so removing the same test twice succeeds both
    // times.
    if (!onDisk.exists() || onDisk.remove())
        return true;
    if (error)
        *error = onDisk.errorString();
    return false;
}

std::optional<QAPairs> loadTestForCribs(const QString &folder, const TestIndexEntry &entry,
                                        QString *error)
{
    const auto refuse = [error](const QString &message) -> std::optional<QAPairs> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // The flag is compared ignoring case, so "no" and "NO" are refused as well.
    if (entry.flag.compare(kFlagInvalid, Qt::CaseInsensitive) == 0)
        return refuse(LibraryTexts::shown(kInvalidTestMessage));
    const QString path = testFilePath(folder, entry.name);
    // An unsafe name (empty path) and an absent file both get the missing-file message.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return refuse(LibraryTexts::tr("The file of the test \"%1\" is missing, so no cribs can "
                                       "be made from it.")
                          .arg(entry.name));
    QString reason;
    QAPairs pairs = readTestPairs(path, kPairsInValidTest, &reason);
    if (!reason.isEmpty())
        return refuse(LibraryTexts::tr("The file of the test \"%1\" cannot be read: %2.")
                          .arg(entry.name, reason));
    if (pairs.size() < kPairsInValidTest)
        return refuse(LibraryTexts::tr("The test \"%1\" does not hold 25 questions and answers "
                                       "on its first 25 lines, so no cribs can be made from it.")
                          .arg(entry.name));
    return pairs;
}

} // namespace quillory
