// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "maintenance/Maintenance.h"

#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/LibraryTexts.h"
#include "library/Module1.h"
#include "library/PairText.h"
#include "library/TestExport.h"
#include "library/TestImport.h"
#include "library/WorkbookImport.h"
#include "seams/Dialogs.h"
#include "widgets/LimitedTextEdit.h"
#include "widgets/TwoColumnList.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>

// Saving, deleting and importing whole tests: the Maintenance window asks, checks what the
// teacher typed, and leaves the library's rules to the library.

using namespace quillory;

namespace {

// Translated where they are shown.
const char *const kSelectTest = QT_TRANSLATE_NOOP("Maintenance", "First, select a Test!");
const char *const kNothingToAdd =
    QT_TRANSLATE_NOOP("Maintenance", "You have not prepared a test to add!");
const char *const kConfirmReplace = QT_TRANSLATE_NOOP(
    "Maintenance", "You already have a test with this name.  Do you want to replace it?");
//: The title of the file dialog that chooses a file to import.
const char *const kImportTitle = QT_TRANSLATE_NOOP("Maintenance", "Select a Text file");

QString importFolder()
{
    QString documents = QStringLiteral("/Documents");
    if (QFileInfo(documents).isDir())
        return documents;
    // A folder that is not there would open the dialog beside it with its name typed in.
    QString own = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!own.isEmpty() && QFileInfo(own).isDir())
        return own;
    return QDir::homePath();
}

} // namespace

bool Maintenance::saveFileData(const SafeTestFile &file, const QStringList &replacedNames)
{
    TestIndex index = testList();
    QStringList leftOver;
    QString error;
    // A failed save leaves the file and the index as they were.
    const bool saved = Module1::replaceTest(file, pairs(), index, replacedNames, &leftOver, &error);
    showList(index);
    if (!saved) {
        m_dialogs.message(this, notSavedMessage(file.name(), error));
        return false;
    }
    for (const QString &message : std::as_const(leftOver))
        m_dialogs.message(this, message);
    return true;
}

void Maintenance::emptyEditorAfterSave()
{
    Tests->clearSelection();
    TestLB->setRowCount(0);
    QField->clear();
    AField->clear();
    TestName->clear();
    RowNo->clear();
    QACount->clear();
    // After the emptied fields' change rules have run: the counts show nothing.
    QChCount->clear();
    AChCount->clear();
}

void Maintenance::SaveTest_Action()
{
    const QString name = TestName->text();
    if (isDefaultTestName(name)) {
        m_dialogs.message(this, LibraryTexts::shown(kNoReplaceDefaultMessage));
        Tests->clearSelection();
        TestLB->setRowCount(0);
        QField->clear();
        AField->clear();
        TestName->clear();
        return;
    }
    if (name.isEmpty() || TestLB->rowCount() == 0) {
        m_dialogs.message(this, tr(kNothingToAdd));
        return;
    }
    // The name is checked here, once: the refusal comes before any question.
    QString error;
    const auto file = safeTestFile(libraryFolder(), name, &error);
    if (!file) {
        m_dialogs.message(this, error);
        return;
    }
    const QStringList replaced = Module1::sameNameTests(testList(), name);
    for (qsizetype i = 0; i < replaced.size(); ++i) {
        if (!m_dialogs.confirm(this, tr(kConfirmReplace)))
            return;
    }
    if (!saveFileData(*file, replaced))
        return;
    emptyEditorAfterSave();
    Tests->setFocus();
}

void Maintenance::DeleteTest_Action()
{
    const int r = Tests->selectedRow();
    if (r < 0) {
        m_dialogs.message(this, tr(kSelectTest));
        return;
    }
    const QString name = Tests->cell(r, 1);
    if (isDefaultTestName(name)) {
        m_dialogs.message(this, LibraryTexts::shown(kNoDeleteDefaultMessage));
        return;
    }
    if (isReservedTestName(name)) {
        m_dialogs.message(this, reservedNameMessage(name));
        return;
    }
    if (!m_dialogs.confirm(
            this, tr("Are you sure that you want to delete test named %1 and its data?").arg(name)))
        return;
    TestIndex index = testList();
    QStringList leftOver;
    QString error;
    if (!Module1::deleteTest(index, r, &leftOver, &error)) {
        showList(index);
        sayIndexFailure(
            tr("The test \"%1\" was not deleted: the test index could not be saved: ").arg(name),
            error);
        return;
    }
    for (const QString &message : std::as_const(leftOver))
        m_dialogs.message(this, message);
    // The current row goes too: left on the removed row, it would move to a neighbour and
    // select it, offering that test to the next Delete Test though it is not loaded.
    Tests->selectionModel()->clear();
    showList(index);
    setDeleteTestDefault(false);
    DeleteQA->setEnabled(false);
    TestName->clear();
    TestLB->setRowCount(0);
    RowNo->clear();
}

QString Maintenance::importFile(const QString &path)
{
    TestIndex index = testList();
    ImportDetails details;
    QString error;
    const bool imported = importTestFile(path, index, &details, &error);
    showList(index);
    // A workbook may make several tests and leave rows, texts or sheets out: say which.
    if (imported)
        return details.names.isEmpty() ? importedMessage(details)
                                       : workbookImportReport(QFileInfo(path).fileName(), details);
    // A file that has vanished since it was chosen gives no test, silently.
    return details.vanished ? QString() : error;
}

void Maintenance::emptyEditorAfterImport()
{
    TestName->clear();
    TestLB->setRowCount(0);
    QACount->clear();
}

void Maintenance::getNewFileData()
{
    const QString path = m_dialogs.openFile(this, tr(kImportTitle), importFolder());
    if (path.isEmpty())
        return;
    const QString said = importFile(path);
    if (!said.isEmpty())
        m_dialogs.message(this, said);
}

void Maintenance::LoadTestFile_Action()
{
    getNewFileData();
    emptyEditorAfterImport();
}

void Maintenance::importDroppedFiles(const QStringList &paths)
{
    QStringList said;
    for (const QString &path : paths) {
        const QString one = importFile(path);
        if (!one.isEmpty())
            said.append(QFileInfo(path).fileName() + QStringLiteral(":\n") + one);
    }
    emptyEditorAfterImport();
    if (!said.isEmpty())
        m_dialogs.message(this, said.join(QStringLiteral("\n\n")));
}

namespace {

// The files a drag brings, as paths; none when it brings anything else as well.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

void Maintenance::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Maintenance::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Maintenance::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    importDroppedFiles(paths);
}

bool Maintenance::menuCommand(const QString &itemName)
{
    if (itemName != u"MaintenanceExportTest")
        return false;
    ExportTest_Action();
    return true;
}

void Maintenance::ExportTest_Action()
{
    const int r = Tests->selectedRow();
    if (r < 0) {
        m_dialogs.message(this, tr(kSelectTest));
        return;
    }
    const TestIndex index = testList();
    const QString name = index.at(r).name;
    QString error;
    const std::optional<QAPairs> pairs = testPairs(libraryFolder(), index, r, &error);
    if (!pairs) {
        m_dialogs.message(this, error);
        return;
    }
    const QString path = m_dialogs.saveFile(this, tr("Export Test"),
                                            QDir(importFolder()).filePath(testFileName(name)));
    if (path.isEmpty())
        return;
    if (!exportTestFile(path, *pairs, &error)) {
        m_dialogs.message(this,
                          tr("The test \"%1\" was not exported.\n\nReason: %2").arg(name, error));
        return;
    }
    m_dialogs.message(
        this, tr("The test \"%1\" was exported to %2.").arg(name, QDir::toNativeSeparators(path)));
}
