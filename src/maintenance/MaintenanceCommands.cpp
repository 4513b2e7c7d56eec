#include "maintenance/Maintenance.h"

#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "widgets/LimitedTextEdit.h"
#include "maintenance/PairText.h"
#include "widgets/TwoColumnList.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

// Saving, deleting and importing whole tests: the Maintenance window asks, checks what the
// teacher typed, and leaves the library's rules to the library.

using namespace quillory;

namespace {

const QString kSelectTest = QStringLiteral("First, select a Test!");
const QString kNothingToAdd = QStringLiteral("You have not prepared a test to add!");
const QString kConfirmReplace =
    QStringLiteral("You already have a test with this name.  Do you want to replace it?");
const QString kImportTitle = QStringLiteral("Select a Text file");
const QString kImportDefaultName =
    QStringLiteral("That is the name of the default test.  Try another name.");
const QString kImportNameUsed =
    QStringLiteral("That name has already been used.  Try another name.");

QString importFolder()
{
    QString documents = QStringLiteral("/Documents");
    if (QFileInfo(documents).isDir())
        return documents;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

bool Maintenance::saveFileData(const QStringList &replacedNames)
{
    const QString name = TestName->text();
    const QString failure =
        QStringLiteral("The test \"%1\" was not saved; the library is as it was.\n\nReason: %2");
    if (!isSafeTestName(name)) {
        m_dialogs.message(this, unsafeNameMessage(name));
        return false;
    }
    TestIndex index = testList();
    // A failed save leaves the file and the index as they were.
    const Module1::LibraryChange change = Module1::replaceTest(name, pairs(), index, replacedNames);
    if (!change.ok()) {
        m_dialogs.message(this, failure.arg(name, change.failure));
        return false;
    }
    for (const QString &message : change.leftOver)
        m_dialogs.message(this, message);
    // Show the new list without firing a choice of test on the way.
    Tests->setEntries(index);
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
        m_dialogs.message(this, kNoReplaceDefaultMessage);
        Tests->clearSelection();
        TestLB->setRowCount(0);
        QField->clear();
        AField->clear();
        TestName->clear();
        return;
    }
    if (name.isEmpty() || TestLB->rowCount() == 0) {
        m_dialogs.message(this, kNothingToAdd);
        return;
    }
    if (!isSafeTestName(name)) {
        m_dialogs.message(this, unsafeNameMessage(name));
        return;
    }
    const QStringList replaced = Module1::sameNameTests(testList(), name);
    for (qsizetype i = 0; i < replaced.size(); ++i) {
        if (!m_dialogs.confirm(this, kConfirmReplace))
            return;
    }
    if (!saveFileData(replaced))
        return;
    emptyEditorAfterSave();
    Tests->setFocus();
}

void Maintenance::DeleteTest_Action()
{
    const int r = Tests->selectedRow();
    if (r < 0) {
        m_dialogs.message(this, kSelectTest);
        return;
    }
    const QString name = Tests->cell(r, 1);
    if (isDefaultTestName(name)) {
        m_dialogs.message(this, kNoDeleteDefaultMessage);
        return;
    }
    if (!m_dialogs.confirm(this, QStringLiteral("Are you sure that you want to delete test "
                                                "named ") +
                                     name + QStringLiteral(" and its data?")))
        return;
    TestIndex index = testList();
    const Module1::LibraryChange change = Module1::deleteTest(index, r);
    if (!change.ok()) {
        sayIndexFailure(QStringLiteral("The test \"") + name +
                            QStringLiteral("\" was not deleted: the test index "
                                           "could not be saved: "),
                        change.failure);
        return;
    }
    for (const QString &message : change.leftOver)
        m_dialogs.message(this, message);
    Tests->clearSelection();
    Tests->removeRow(r);
    setDeleteTestDefault(false);
    DeleteQA->setEnabled(false);
    TestName->clear();
    TestLB->setRowCount(0);
    RowNo->clear();
}

void Maintenance::getNewFileData()
{
    const QString path = m_dialogs.openFile(this, kImportTitle, importFolder());
    if (path.isEmpty())
        return;
    const QString name = importTestName(QFileInfo(path).fileName());
    if (name.isEmpty()) {
        m_dialogs.message(this, QStringLiteral("The file \"%1\" gives no test name: the "
                                               "test takes the file's name without its last "
                                               "four characters (\".txt\"). Rename the file "
                                               "and try again.")
                                    .arg(QFileInfo(path).fileName()));
        return;
    }
    if (isDefaultTestName(name)) {
        m_dialogs.message(this, kImportDefaultName);
        return;
    }
    if (!Module1::sameNameTests(testList(), name).isEmpty()) {
        m_dialogs.message(this, kImportNameUsed);
        return;
    }
    if (!isSafeTestName(name)) {
        m_dialogs.message(this, unsafeNameMessage(name));
        return;
    }
    // A file that has vanished or cannot be read gives no test.
    const auto imported = readImportFile(path);
    if (!imported)
        return;
    TestName->setText(name);
    showPairs(*imported);
    saveFileData();
}

void Maintenance::LoadTestFile_Action()
{
    getNewFileData();
    TestName->clear();
    TestLB->setRowCount(0);
    QACount->clear();
}
