// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "maintenance/Maintenance.h"

#include "library/DefaultTest.h"
#include "library/LibraryFolder.h"
#include "library/LibraryTexts.h"
#include "library/Module1.h"
#include "library/PairText.h"
#include "seams/Dialogs.h"
#include "widgets/ControlMaker.h"
#include "widgets/LimitedTextEdit.h"
#include "widgets/Placement.h"
#include "widgets/TextFit.h"
#include "widgets/TwoColumnList.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace quillory;

namespace {

// Translated where they are shown.
const char *const kNoAddDefault =
    QT_TRANSLATE_NOOP("Maintenance", "You cannot add questions and answers to the Default Test!");
const char *const kAddNeedsBoth =
    QT_TRANSLATE_NOOP("Maintenance", "First, enter text into both question and answer fields!");
const char *const kNoChangeDefault = QT_TRANSLATE_NOOP(
    "Maintenance", "You cannot change questions and answers in the Default Test!");
const char *const kUpdateNeedsBoth =
    QT_TRANSLATE_NOOP("Maintenance", "Both question and answer must have text!");
const char *const kNoDeleteDefault = QT_TRANSLATE_NOOP(
    "Maintenance", "You cannot delete questions and answers in the Default Test!");
const char *const kConfirmDeletePair =
    QT_TRANSLATE_NOOP("Maintenance", "Are you sure that you want to delete that Question/Answer?");
const char *const kSelectTest = QT_TRANSLATE_NOOP("Maintenance", "First, select a Test!");
const char *const kSelectQuestion = QT_TRANSLATE_NOOP("Maintenance", "First, select a question!");

// Every rectangle below is in this client's coordinates; the lowest controls, the pair buttons at
// y 446 and 20 high, end at 466, inside the 486.
constexpr QSize kClientSize(465, 486);

// Spaces set the two words over the middles of a list's two columns, of equal width.
QString columnHeadings(const QFont &font, int width, const QString &left, const QString &right)
{
    const QFontMetrics fm(font);
    // A font whose space has no width would otherwise divide by zero in the next lines.
    const int space = qMax(1, fm.horizontalAdvance(u' '));
    const int half = width / 2;
    // The number of spaces that centre the left word over the left half, rounded down. With width
    // 425, a 4-pixel space and "Question" 60 pixels wide: half is 212, lead is (212 - 60) / 2 / 4
    // = 19, so the word spans 76 to 136, around the half's middle at 106.
    const int lead = qMax(0, (half - fm.horizontalAdvance(left)) / 2 / space);
    // The pixel where the right word would start if centred over the right half. With "Answer" 50
    // pixels wide: 212 + (425 - 212 - 50) / 2 = 293.
    const int rightStart = half + (width - half - fm.horizontalAdvance(right)) / 2;
    // The spaces between the words that bring the right word to rightStart. In the example: (293 -
    // 76 - 60) / 4 = 39, so "Answer" starts at 292. At least one space keeps the words apart when
    // they are wide.
    const int gap = qMax(1, (rightStart - lead * space - fm.horizontalAdvance(left)) / space);
    return QString(lead, u' ') + left + QString(gap, u' ') + right;
}

} // namespace

Maintenance::Maintenance(Dialogs &dialogs, std::function<void(const TestIndex &)> onClosed,
                         QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_onClosed(std::move(onClosed))
{
    setObjectName(QStringLiteral("Maintenance"));
    setWindowTitle(tr("Quillory Maintenance"));
    // CustomizeWindowHint leaves only the hints listed here, so the frame shows a title and a
    // close button only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // Closing deletes the window. closeEvent's save and onClosed call are the last work done with
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets the drag and drop handlers accept files, which are then imported.
    setAcceptDrops(true);
    // The window is exactly its client area (plus a menu bar, when one is set).
    buildControls();
    // Settles the geometry of the controls just placed before the index is read and the window is
    // shown.
    layout()->activate();

    // Opening: the list of tests, and the focus on it.
    getIndex();
    Tests->setFocus();
}

Maintenance::~Maintenance() = default;

void Maintenance::buildControls()
{
    using quillory::place;
    QWidget *client = quillory::placeClient(this, "MaintenanceClient", kClientSize);
    const ControlMaker make(client, ControlMaker::Weight::Bold);
    const auto centred = Qt::AlignCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;

    // The designed layout.
    // clang-format off
    //: A column heading over the tests' Yes/No flags: a narrow column.
    StaticText13 = place(make.label(tr("Valid"), centred),            "StaticText13", {49, 16, 40, 20});
    StaticText4  = place(make.label(tr("Tests"), centred),            "StaticText4",  {93, 14, 156, 22});
    Tests        = place(new TwoColumnList(0.2, client),              "Tests",        {51, 36, 198, 82});
    LoadTestFile = place(make.button(tr("Load Test File")),           "LoadTestFile", {289, 48, 118, 20});
    DeleteTest   = place(make.button(tr("Delete Test")),              "DeleteTest",   {289, 84, 118, 20});
    Line1        = place(new QFrame(client),                          "Line1",        {21, 134, 424, 2});
    StaticText6  = place(make.label(tr("Test Name:"), right),         "StaticText6",  {20, 144, 74, 20});
    TestName     = place(new QLineEdit(client),                       "TestName",     {99, 143, 133, 22});
    SaveTest     = place(make.button(tr("Save Test")),                "SaveTest",     {238, 145, 100, 20});
    ClearInfo    = place(make.button(tr("Clear Info")),               "ClearInfo",    {345, 145, 100, 20});
    StaticText5  = place(make.label(""),                              "StaticText5",  {20, 168, 425, 22});
    TestLB       = place(new TwoColumnList(0.5, client),              "TestLB",       {20, 192, 425, 98});
    StaticText8  = place(make.label(tr("Current Question"), centred), "StaticText8",  {20, 299, 203, 20});
    RowNo        = place(make.label("", centred),                     "RowNo",        {210, 299, 48, 20});
    StaticText9  = place(make.label(tr("Current Answer"), centred),   "StaticText9",  {235, 299, 210, 20});
    QField       = place(new LimitedTextEdit(kMaxPairText, client),   "QField",       {20, 319, 212, 38});
    AField       = place(new LimitedTextEdit(kMaxPairText, client),   "AField",       {235, 319, 210, 38});
    //: How many characters the field above holds.
    StaticText11 = place(make.label(tr("Char Count:")),               "StaticText11", {19, 372, 82, 20});
    QChCount     = place(make.readOnlyField(),                        "QChCount",     {102, 372, 38, 22});
    StaticText15 = place(make.label(tr("(39 max)")),                  "StaticText15", {142, 372, 58, 20});
    StaticText12 = place(make.label(tr("Char Count:")),               "StaticText12", {235, 372, 82, 20});
    AChCount     = place(make.readOnlyField(),                        "AChCount",     {318, 372, 38, 22});
    StaticText16 = place(make.label(tr("(39 max)")),                  "StaticText16", {358, 372, 58, 20});
    StaticText14 = place(make.label(tr("Question / Answer Count:")),  "StaticText14", {20, 407, 180, 20});
    QACount      = place(make.readOnlyField(),                        "QACount",      {197, 405, 38, 22});
    //: Q/A: a question and its answer. Buttons of fixed width.
    AddQA        = place(make.button(tr("Add Q/A")),                  "AddQA",        {21, 446, 102, 20});
    DeleteQA     = place(make.button(tr("Delete Q/A")),               "DeleteQA",     {176, 446, 102, 20});
    UpdateQA     = place(make.button(tr("Update Q/A")),               "UpdateQA",     {343, 446, 102, 20});
    // clang-format on
    // The texts keep the system font, a little smaller where a large one would cut one.
    quillory::fitTexts(client);

    Tests->setAccessibleName(tr("Tests"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    TestName->setMaxLength(kMaxTestName);
    TestName->setAlignment(Qt::AlignCenter);
    TestName->setAccessibleName(tr("Test Name:"));
    StaticText6->setBuddy(TestName);
    // Over their columns, which a right-to-left layout mirrors.
    const bool mirrored = StaticText5->layoutDirection() == Qt::RightToLeft;
    //: The headings over the list's two columns.
    const QString question = tr("Question"), answer = tr("Answer");
    // Computed once, after fitTexts may have shrunk the font, so the spaces are measured in the
    // font the label finally shows.
    StaticText5->setText(columnHeadings(StaticText5->font(), StaticText5->width(),
                                        mirrored ? answer : question,
                                        mirrored ? question : answer));
    TestLB->setAccessibleName(tr("Question / Answer"));
    // RowNo gets the client's font instead of the one ControlMaker gave its labels.
    RowNo->setFont(client->font());
    // The counts are the program's to keep: no stop of the keyboard order.
    for (QLineEdit *count : {QChCount, AChCount, QACount})
        count->setFocusPolicy(Qt::NoFocus);
    QChCount->setAccessibleName(tr("Current Question Char Count:"));
    AChCount->setAccessibleName(tr("Current Answer Char Count:"));
    QACount->setAccessibleName(tr("Question / Answer Count:"));
    QField->setAccessibleName(tr("Current Question"));
    AField->setAccessibleName(tr("Current Answer"));
    for (LimitedTextEdit *f : {QField, AField}) {
        f->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        f->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The pair buttons stay off until fieldChanged finds text worth adding or updating.
    for (QPushButton *b : {AddQA, DeleteQA, UpdateQA})
        b->setEnabled(false);

    const QList<QWidget *> tabOrder = {Tests,  QField,       AField,   TestName,
                                       TestLB, LoadTestFile, SaveTest, DeleteTest,
                                       AddQA,  DeleteQA,     UpdateQA, ClearInfo};
    // Chains each neighbour to the next, so Tab goes Tests, QField, AField, TestName, TestLB and
    // on through the buttons to ClearInfo, not in the order the controls are placed.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    connect(Tests, &QTableWidget::itemSelectionChanged, this, &Maintenance::Tests_Change);
    connect(TestLB, &QTableWidget::itemSelectionChanged, this, &Maintenance::TestLB_Change);
    // A click on the row already selected changes no selection, so this also restores the row's
    // texts into the fields.
    connect(TestLB, &QTableWidget::cellClicked, this,
            [this](int row, int) { TestLB_CellClick(row); });
    // Both fields share one handler; the flag says which character count to refresh.
    connect(QField, &LimitedTextEdit::limitedTextChanged, this, [this] { fieldChanged(true); });
    connect(AField, &LimitedTextEdit::limitedTextChanged, this, [this] { fieldChanged(false); });
    connect(LoadTestFile, &QPushButton::clicked, this, &Maintenance::LoadTestFile_Action);
    connect(DeleteTest, &QPushButton::clicked, this, &Maintenance::DeleteTest_Action);
    connect(SaveTest, &QPushButton::clicked, this, &Maintenance::SaveTest_Action);
    connect(ClearInfo, &QPushButton::clicked, this, &Maintenance::ClearInfo_Action);
    connect(AddQA, &QPushButton::clicked, this, &Maintenance::AddQA_Action);
    connect(DeleteQA, &QPushButton::clicked, this, &Maintenance::DeleteQA_Action);
    connect(UpdateQA, &QPushButton::clicked, this, &Maintenance::UpdateQA_Action);
}

// ---- The list of tests ----

TestIndex Maintenance::testList() const
{
    return Tests->entries();
}

void Maintenance::getIndex()
{
    QString error;
    // On failure the error is shown and Tests keeps what it had.
    const auto index = readIndex(libraryFolder(), nullptr, &error);
    if (!index) {
        m_dialogs.message(this, error);
        return;
    }
    // Appends to what Tests already holds; from the constructor that is nothing.
    Tests->setEntries(Tests->entries() + *index);
}

void Maintenance::sayIndexFailure(const QString &failure, const QString &error)
{
    // The text for a missing index is shown on its own, without the failure prefix.
    m_dialogs.message(this,
                      error == LibraryTexts::shown(kNoIndexMessage) ? error : failure + error);
}

void Maintenance::showList(const TestIndex &index)
{
    // Without firing a choice of test on the way; an unchanged list keeps its selection.
    if (index != testList())
        Tests->setEntries(index);
}

bool Maintenance::saveIndex()
{
    TestIndex index = testList();
    QString error;
    // index is passed by reference and comes back as the library now lists it.
    const bool saved = Module1::rewriteIndex(index, &error);
    // Listed whether or not the write worked, so Tests shows what rewriteIndex left in index.
    showList(index);
    if (saved)
        return true;
    sayIndexFailure(tr("The test index could not be saved: "), error);
    return false;
}

void Maintenance::Tests_Change()
{
    const int r = Tests->selectedRow();
    // A cleared selection, as from ClearInfo or after a deleted test, changes nothing else.
    if (r < 0)
        return;
    // Any row but the default test's makes Delete Test the Return key's target. The default test's
    // row leaves that choice as it was.
    if (!isDefaultTestRow(r))
        setDeleteTestDefault(true);
    if (isDefaultTestRow(r)) {
        // The default test is listed in row 0; getFileData reads every other row from its file.
        TestName->setText(Tests->cell(0, 1));
        showPairs(DefaultTest());
    } else {
        getFileData();
    }
    // Counted after showPairs has filled TestLB.
    QACount->setText(QString::number(TestLB->rowCount()));
    RowNo->clear();
    TestLB->scrollToTop();
    for (QPushButton *b : {AddQA, DeleteQA, UpdateQA})
        b->setEnabled(false);
}

void Maintenance::getFileData()
{
    const int r = Tests->selectedRow();
    if (r < 0)
        return;
    const QString name = Tests->cell(r, 1);
    TestName->setText(name);
    // A name that cannot be a file name has no file to read.
    const QString path = testFilePath(libraryFolder(), name);
    // A name with no usable path shows an empty test rather than failing.
    showPairs(path.isEmpty() ? QAPairs() : readTestPairs(path));
}

void Maintenance::setDeleteTestDefault(bool on)
{
    // Kept beside the button's own flag, because keyPressEvent reads this one to press Delete
    // Test.
    m_deleteTestIsDefault = on;
    DeleteTest->setDefault(on);
}

void Maintenance::keyPressEvent(QKeyEvent *event)
{
    // Return that no control took presses the focused button, else the default button,
    // as in a dialog.
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton *target = qobject_cast<QPushButton *>(focusWidget());
    if (!target && m_deleteTestIsDefault)
        target = DeleteTest;
    // Keys other than Return and Enter, and any press with no target or a disabled one, go on to
    // QMainWindow.
    if (isReturn && target && target->isEnabled()) {
        event->accept();
        target->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Maintenance::closeEvent(QCloseEvent *event)
{
    // m_closed makes the save and the onClosed call happen once, however many close events arrive.
    if (!m_closed) {
        m_closed = true;
        saveIndex();
        if (m_onClosed)
            m_onClosed(testList());
    }
    // Accepted even when saveIndex failed: the user is told, but the window still closes.
    event->accept();
}

// ---- The pairs of the test being edited ----

void Maintenance::showPairs(const QAPairs &pairs)
{
    // Emptied first, so the table holds exactly the given pairs in their order.
    TestLB->setRowCount(0);
    for (const QAPair &p : pairs)
        TestLB->appendRow(p.question, p.answer);
}

QAPairs Maintenance::pairs() const
{
    QAPairs out;
    // Reads the table as shown, including pairs added or updated but not yet saved.
    for (int r = 0; r < TestLB->rowCount(); ++r)
        out.append({TestLB->cell(r, 0), TestLB->cell(r, 1)});
    return out;
}

bool Maintenance::isDefaultTestShown() const
{
    // Goes by the typed name, not by the selected row, so a typed default name is refused as well.
    return isDefaultTestName(TestName->text());
}

void Maintenance::TestLB_Change()
{
    const int p = TestLB->selectedRow();
    // With no pair selected (the list was emptied) the fields keep what they hold.
    if (p < 0)
        return;
    QField->setPlainText(TestLB->cell(p, 0));
    AField->setPlainText(TestLB->cell(p, 1));
    // Shown counting from 1: the first row reads 1.
    RowNo->setText(QString::number(p + 1));
}

void Maintenance::TestLB_CellClick(int row)
{
    // A click puts back the stored texts, even on the pair already selected.
    QField->setPlainText(TestLB->cell(row, 0));
    AField->setPlainText(TestLB->cell(row, 1));
}

void Maintenance::fieldChanged(bool question)
{
    const bool hasQuestion = !QField->toPlainText().isEmpty();
    const bool hasAnswer = !AField->toPlainText().isEmpty();
    // An empty question turns Add and Update off, whatever the answer holds; Delete keeps its
    // state.
    if (!hasQuestion) {
        UpdateQA->setEnabled(false);
        AddQA->setEnabled(false);
    } else if (hasAnswer) {
        if (TestLB->selectedRow() < 0) {
            AddQA->setEnabled(true);
        } else {
            UpdateQA->setEnabled(true);
            DeleteQA->setEnabled(true);
        }
    }
    if (question)
        QChCount->setText(QString::number(QField->toPlainText().size()));
    else
        AChCount->setText(QString::number(AField->toPlainText().size()));
    // A test holds 25 pairs: whichever field was typed last, no 26th is offered.
    if (TestLB->rowCount() >= kPairsInValidTest)
        AddQA->setEnabled(false);
}

void Maintenance::AddQA_Action()
{
    // Refused before the texts are checked, so the default test never gains a row.
    if (isDefaultTestShown()) {
        m_dialogs.message(this, tr(kNoAddDefault));
        return;
    }
    if (QField->toPlainText().isEmpty() || AField->toPlainText().isEmpty()) {
        m_dialogs.message(this, tr(kAddNeedsBoth));
        return;
    }
    TestLB->appendRow(flattenPairText(QField->toPlainText()),
                      flattenPairText(AField->toPlainText()));
    QField->clear();
    AField->clear();
    // The count is refreshed here, because showPairs and Tests_Change are not run again.
    QACount->setText(QString::number(TestLB->rowCount()));
    QField->setFocus();
}

int Maintenance::chosenPair()
{
    // An empty list means no test was loaded, so that is what the user is asked to do first.
    if (TestLB->rowCount() == 0) {
        m_dialogs.message(this, tr(kSelectTest));
        return -1;
    }
    const int p = TestLB->selectedRow();
    if (p < 0)
        m_dialogs.message(this, tr(kSelectQuestion));
    return p;
}

void Maintenance::UpdateQA_Action()
{
    if (isDefaultTestShown()) {
        m_dialogs.message(this, tr(kNoChangeDefault));
        return;
    }
    // Checked before the texts, so a missing selection is reported first.
    const int p = chosenPair();
    if (p < 0)
        return;
    if (QField->toPlainText().isEmpty() || AField->toPlainText().isEmpty()) {
        m_dialogs.message(this, tr(kUpdateNeedsBoth));
        return;
    }
    // Both cells of row p are replaced; the stored texts are flattened as AddQA stores them.
    TestLB->setCell(p, 0, flattenPairText(QField->toPlainText()));
    TestLB->setCell(p, 1, flattenPairText(AField->toPlainText()));
    QField->clear();
    AField->clear();
    TestLB->setFocus();
}

void Maintenance::DeleteQA_Action()
{
    if (isDefaultTestShown()) {
        m_dialogs.message(this, tr(kNoDeleteDefault));
        return;
    }
    // The confirmation comes first, so chosenPair's messages follow only a yes.
    if (!m_dialogs.confirm(this, tr(kConfirmDeletePair)))
        return;
    const int p = chosenPair();
    if (p < 0)
        return;
    TestLB->removeRow(p);
    // Clearing the selection means no neighbouring row takes over and refills the fields;
    // TestLB_Change ignores a row of -1.
    TestLB->clearSelection();
    QField->clear();
    AField->clear();
    RowNo->clear();
    QACount->setText(QString::number(TestLB->rowCount()));
    DeleteQA->setEnabled(false);
}

void Maintenance::ClearInfo_Action()
{
    // Tests_Change returns on the cleared selection, so this alone empties the editor.
    Tests->clearSelection();
    TestLB->setRowCount(0);
    QField->clear();
    AField->clear();
    // All three pair buttons go off at once, because the fields they depend on are emptied here.
    for (QPushButton *b : {AddQA, UpdateQA, DeleteQA})
        b->setEnabled(false);
    TestName->clear();
    RowNo->clear();
    TestName->setFocus();
}
