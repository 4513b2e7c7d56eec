// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
// Maintenance: the Maintenance window, the editor of the test library.
#pragma once

#include "library/TestFile.h"
#include "seams/MenuBars.h"

#include <QMainWindow>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class LimitedTextEdit;
class TwoColumnList;

namespace quillory {
class Dialogs;
}

// The editor of the test library: browse the tests, edit one test's pairs, save, delete
// and import tests. The controls hold the editor's whole state. Every change is made to the
// index as it is on disk, so the list follows what other copies of the program change
// meanwhile. Closing the window writes the index once more and hands the list of tests to
// onClosed. Files dropped on it are imported as Load Test File imports one; its menu bar's
// Export Test... writes the selected test to a file.
class Maintenance final : public QMainWindow, public quillory::WindowCommands
{
    Q_OBJECT
public:
    Maintenance(quillory::Dialogs &dialogs,
                std::function<void(const quillory::TestIndex &)> onClosed,
                QWidget *parent = nullptr);
    ~Maintenance() override;

    // The list of tests as it stands, row by row.
    quillory::TestIndex testList() const;

    // Appends the library's index to Tests; says so when there is none.
    void getIndex();
    // Loads the pairs of the test selected in Tests (any row but the first).
    void getFileData();
    // Writes the index as the library lists it, and lists that in Tests: a test another
    // copy saved meanwhile is kept. False, after telling the user, when that failed.
    bool saveIndex();
    // Writes the pairs of TestLB as the test of file (the name in TestName, checked),
    // appending its row to Tests. Rows of replacedNames are dropped from the index and
    // their files removed, but only once the new file and the index are in place; a
    // failure leaves everything as it was and tells the user.
    bool saveFileData(const quillory::SafeTestFile &file, const QStringList &replacedNames = {});
    // The import: asks for a file, checks its name, reads it and saves it as a test.
    void getNewFileData();
    // Imports each file as the import does, then tells what became of each, in one message.
    void importDroppedFiles(const QStringList &paths);

    bool menuCommand(const QString &itemName) override;

    void SaveTest_Action();
    void DeleteTest_Action();
    void LoadTestFile_Action();
    void AddQA_Action();
    void UpdateQA_Action();
    void DeleteQA_Action();
    void ClearInfo_Action();
    // Export Test...: writes the test selected in Tests to a .txt or .csv file.
    void ExportTest_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void Tests_Change();
    void TestLB_Change();
    void TestLB_CellClick(int row);
    void fieldChanged(bool question);
    void showPairs(const quillory::QAPairs &pairs);
    // Lists index in Tests, as the library now lists it.
    void showList(const quillory::TestIndex &index);
    quillory::QAPairs pairs() const;
    bool isDefaultTestShown() const;
    // The row of the pair selected in TestLB; -1, after saying what to select first, when
    // none is.
    int chosenPair();
    void setDeleteTestDefault(bool on);
    void emptyEditorAfterSave();
    // Imports path as a new test and lists it; what to tell the teacher (empty for a file
    // that vanished since it was chosen).
    QString importFile(const QString &path);
    // The editor emptied after an import, as Load Test File leaves it.
    void emptyEditorAfterImport();
    // Tells the user that the index could not be written: failure followed by the reason.
    void sayIndexFailure(const QString &failure, const QString &error);

    quillory::Dialogs &m_dialogs;
    std::function<void(const quillory::TestIndex &)> m_onClosed;
    bool m_deleteTestIsDefault = false;
    bool m_closed = false;

    // The controls, by their designer names.
    QLabel *StaticText13 = nullptr;
    QLabel *StaticText4 = nullptr;
    TwoColumnList *Tests = nullptr;
    QPushButton *LoadTestFile = nullptr;
    QPushButton *DeleteTest = nullptr;
    QFrame *Line1 = nullptr;
    QLabel *StaticText6 = nullptr;
    QLineEdit *TestName = nullptr;
    QPushButton *SaveTest = nullptr;
    QPushButton *ClearInfo = nullptr;
    QLabel *StaticText5 = nullptr;
    TwoColumnList *TestLB = nullptr;
    QLabel *StaticText8 = nullptr;
    QLabel *RowNo = nullptr;
    QLabel *StaticText9 = nullptr;
    LimitedTextEdit *QField = nullptr;
    LimitedTextEdit *AField = nullptr;
    QLabel *StaticText11 = nullptr;
    QLineEdit *QChCount = nullptr;
    QLabel *StaticText15 = nullptr;
    QLabel *StaticText12 = nullptr;
    QLineEdit *AChCount = nullptr;
    QLabel *StaticText16 = nullptr;
    QLabel *StaticText14 = nullptr;
    QLineEdit *QACount = nullptr;
    QPushButton *AddQA = nullptr;
    QPushButton *DeleteQA = nullptr;
    QPushButton *UpdateQA = nullptr;
};
