#include "maintenance/Maintenance.h"

#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "widgets/LimitedTextEdit.h"
#include "library/PairText.h"
#include "library/TestImport.h"
#include "widgets/TwoColumnList.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

// Saving, deleting and importing whole tests: the Maintenance window's writes to the
// library.

using namespace quillory;

namespace {

const QString kSelectTest = QStringLiteral("First, select a Test!");
const QString kNoReplaceDefault = QStringLiteral("You cannot replace the Default Test!");
const QString kNothingToAdd = QStringLiteral("You have not prepared a test to add!");
const QString kConfirmReplace =
    QStringLiteral("You already have a test with this name.  Do you want to replace it?");
const QString kNoDeleteDefaultTest = QStringLiteral("You cannot delete the default Default Test!");
const QString kImportTitle = QStringLiteral("Select a Text file");

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the folder lists a file of exactly this name, letter case included.
bool listsExactly(const QString &folder, const QString &fileName)
{
    return QDir(folder).entryList(QDir::Files).contains(fileName, Qt::CaseSensitive);
}

QString importFolder()
{
    const QString documents = QStringLiteral("/Documents");
    if (QFileInfo(documents).isDir())
        return documents;
    // A folder that is not there would open the dialog beside it with its name typed in.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!own.isEmpty() && QFileInfo(own).isDir())
        return own;
    return QDir::homePath();
}

} // namespace

bool Maintenance::saveFileData(const QStringList &replacedNames)
{
    const QString folder = libraryFolder();
    const QString name = TestName->text();
    const QAPairs testPairs = pairs();
    if (!isSafeTestName(name)) {
        m_dialogs.message(this, unsafeNameMessage(name));
        return false;
    }
    TestIndex index;
    for (const TestIndexEntry &e : testList()) {
        if (!replacedNames.contains(e.name))
            index.append(e);
    }
    // A failed save leaves the file and the index as they were.
    QString why;
    if (!Module1::saveFileData(name, testPairs, index, &why)) {
        m_dialogs.message(this, notSavedMessage(name, why));
        return false;
    }
    // The new test is in place: only now do the files it replaces go. Where letter case
    // does not tell file names apart, the old name is the very file just written: an old
    // file goes only when both names are listed as files of their own.
    const QString newFile = name + QStringLiteral(".txt");
    for (const QString &old : replacedNames) {
        const QString oldFile = old + QStringLiteral(".txt");
        if (old == name || !listsExactly(folder, oldFile) || !listsExactly(folder, newFile))
            continue;
        QString error;
        if (!removeTestFile(folder, old, &error))
            m_dialogs.message(this, QStringLiteral("The test \"%1\" was saved, but the old "
                                                   "file \"%2.txt\" could not be removed: %3")
                                        .arg(name, old, error));
    }
    // Show the new list without firing a choice of test on the way.
    Tests->clearSelection();
    Tests->setRowCount(0);
    for (const TestIndexEntry &e : index)
        Tests->appendRow(e.flag, e.name, Qt::AlignCenter);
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
        m_dialogs.message(this, kNoReplaceDefault);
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
    QStringList replaced;
    for (int r = 0; r < Tests->rowCount(); ++r) {
        const QString listed = Tests->cell(r, 1);
        if (!sameName(listed, name))
            continue;
        if (!m_dialogs.confirm(this, kConfirmReplace))
            return;
        replaced.append(listed);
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
        m_dialogs.message(this, kNoDeleteDefaultTest);
        return;
    }
    if (isReservedTestName(name)) {
        m_dialogs.message(this, reservedNameMessage(name));
        return;
    }
    if (!m_dialogs.confirm(this, QStringLiteral("Are you sure that you want to delete test "
                                                "named ") +
                                     name + QStringLiteral(" and its data?")))
        return;
    // The index goes first: should it fail, the test is still whole. A file left behind
    // by a failed removal is at worst an unlisted file.
    TestIndex index = testList();
    index.removeAt(r);
    if (!writeIndexOrSay(index, QStringLiteral("The test \"") + name +
                                    QStringLiteral("\" was not deleted: the test index "
                                                   "could not be saved: ")))
        return;
    QString error;
    // A name that cannot be a file name has no file of ours to remove.
    if (isSafeTestName(name) && !removeTestFile(libraryFolder(), name, &error))
        m_dialogs.message(this, QStringLiteral("The test \"%1\" was deleted, but its file could not "
                                               "be removed: %2")
                                    .arg(name, error));
    // The current row goes too: left on the removed row, it would move to a neighbour and
    // select it, offering that test to the next Delete Test though it is not loaded.
    Tests->selectionModel()->clear();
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
    TestIndex index = testList();
    const ImportOutcome outcome = importTestFile(path, index);
    // A file that has vanished since it was chosen gives no test, silently.
    if (outcome.kind == ImportOutcome::Refused)
        m_dialogs.message(this, outcome.message);
    if (outcome.kind != ImportOutcome::Imported)
        return;
    Tests->clearSelection();
    Tests->setRowCount(0);
    for (const TestIndexEntry &e : index)
        Tests->appendRow(e.flag, e.name, Qt::AlignCenter);
}

void Maintenance::LoadTestFile_Action()
{
    getNewFileData();
    TestName->clear();
    TestLB->setRowCount(0);
    QACount->clear();
}
