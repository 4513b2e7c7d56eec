// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/TestExport.h"

#include "library/CsvText.h"
#include "library/DefaultTest.h"
#include "library/TextFiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillory {

// Chooses an export form from a file's name, turns pairs into that form's bytes, finds a test's
// row and pairs in the index, and writes the export. exportTestFile checks the name with
// exportFormatFor before any bytes are built, so a name ending in neither .txt nor .csv never
// reaches the disk. The bytes come from exportBytes and are written atomically. testRow and
// testPairs find the pairs to hand over, the default test's row answering without reading any
// file.
std::optional<ExportFormat> exportFormatFor(const QString &fileName)
{
    if (fileName.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return ExportFormat::Text;
    if (fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return ExportFormat::Csv;
    return std::nullopt;
}

QByteArray exportBytes(const QAPairs &pairs, ExportFormat format)
{
    // The text form is the test file's own layout, so an exported .txt reads back like a library
    // file.
    if (format == ExportFormat::Text)
        return formatTestFile(pairs);
    QByteArray out;
    // One row per pair, question then answer joined by a comma, with no header row; csvField
    // decides the quoting.
    for (const QAPair &pair : pairs)
        out += (csvField(pair.question) + u',' + csvField(pair.answer)).toUtf8() + "\r\n";
    return out;
}

qsizetype testRow(const TestIndex &index, const QString &name)
{
    // A linear scan where the first match ignoring letter case wins, so "Capitals" finds a row
    // named "capitals".
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (index.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QAPairs> testPairs(const QString &folder, const TestIndex &index, qsizetype row,
                                 QString *error)
{
    // The default test's pairs are built in memory; index.at(row) is not read for this row.
    if (isDefaultTestRow(row))
        return DefaultTest();
    // An empty path means the stored name failed the file-name rules, so no file is opened for it.
    const QString path = testFilePath(folder, index.at(row).name);
    if (path.isEmpty()) {
        if (error)
            *error = unsafeNameMessage(index.at(row).name);
        return std::nullopt;
    }
    QString readError;
    // readTestPairs reports failure only through readError. An empty list with no error is a file
    // that holds no pairs.
    QAPairs pairs = readTestPairs(path, kMaxTestFileLines, &readError);
    if (!readError.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("TestExport", "The file of the test \"%1\" "
                                                               "could not be read: %2")
                         .arg(index.at(row).name, readError);
        return std::nullopt;
    }
    return pairs;
}

QString exportNameMessage(const QString &fileName)
{
    return QCoreApplication::translate("TestExport", "\"%1\" ends in neither .txt nor .csv: a test "
                                                     "is exported as a .txt or a .csv file.")
        .arg(QFileInfo(fileName).fileName());
}

bool exportTestFile(const QString &path, const QAPairs &pairs, QString *error)
{
    // Checked first, so a refused name writes nothing and leaves any file at path untouched.
    const std::optional<ExportFormat> format = exportFormatFor(path);
    if (!format) {
        if (error)
            *error = exportNameMessage(path);
        return false;
    }
    return writeFileAtomically(path, exportBytes(pairs, *format), error);
}

} // namespace quillory
