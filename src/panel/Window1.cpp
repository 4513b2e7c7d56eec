#include "panel/Window1.h"

#include "library/DefaultTest.h"
#include "library/LeadingNumber.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "widgets/UpDownArrows.h"
#include "printing/CribShuffle.h"
#include "printing/PrintRoutines.h"
#include "settings/prefModule.h"
#include "platform/Dialogs.h"
#include "platform/MenuBars.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

constexpr int kClientWidth = 270;
constexpr int kClientHeight = 484;

QLabel *addLabel(QWidget *client, const QString &text, const QRect &rect,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, client);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setGeometry(rect);
    // Keep the system font, a little smaller where a wide one would cut the text off.
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(text) > rect.width() && font.pointSizeF() > 7) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
    return label;
}

QLineEdit *addField(QWidget *client, const QString &name, const QRect &rect)
{
    auto *field = new QLineEdit(client);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setGeometry(rect);
    return field;
}

UpDownArrows *addArrows(QWidget *client, const QString &name, const QRect &rect)
{
    auto *arrows = new UpDownArrows(client);
    arrows->setObjectName(name);
    arrows->setGeometry(rect);
    return arrows;
}

QPushButton *addButton(QWidget *client, const QString &name, const QString &text, const QRect &rect)
{
    auto *button = new QPushButton(text, client);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setGeometry(rect);
    return button;
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment align)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(align);
    return item;
}

} // namespace

Window1::Window1(quillory::Dialogs &dialogs, quillory::PrintDialog &printDialog, QWidget *parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_printDialog(printDialog),
      DefaultTest(quillory::DefaultTest())
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Quillory"));
    // Close and minimise boxes, no maximise: the window has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMenuBar(quillory::makeMenuBar1(this));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ControlPanelClient"));
    client->setFixedSize(kClientWidth, kClientHeight);
    QFont bold = client->font();
    bold.setBold(true);
    client->setFont(bold);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Opening, in order: the list of tests, the counts, the position, the crib mode.
    buildControls(client);
    getIndex();
    ClassSize->setText(QString::number(prefModule::NoStudents));
    CardSize->setText(QString::number(prefModule::NoCards));
    move(prefModule::Window1Left, prefModule::Window1Top);
    if (prefModule::Mode.compare(u"True", Qt::CaseInsensitive) == 0)
        RB1->setChecked(true);
    else
        RB2->setChecked(true);

    // However the program ends, the settings are saved.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { closeStep(false); });
}

Window1::~Window1() = default;

void Window1::buildControls(QWidget *client)
{
    addLabel(client, QStringLiteral("Valid"), {21, 7, 44, 20}, Qt::AlignCenter);
    QLabel *testsLabel =
        addLabel(client, QStringLiteral("Tests"), {68, 7, 182, 20}, Qt::AlignCenter);

    Tests = new QTableWidget(0, 2, client);
    Tests->setObjectName(QStringLiteral("Tests"));
    Tests->setGeometry(21, 27, 229, 82);
    QFont plain = Tests->font();
    plain.setBold(false);
    Tests->setFont(plain);
    Tests->horizontalHeader()->hide();
    Tests->verticalHeader()->hide();
    Tests->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Tests->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Tests->verticalHeader()->setMinimumSectionSize(1);
    Tests->verticalHeader()->setDefaultSectionSize(Tests->fontMetrics().height() + 4);
    Tests->setShowGrid(true);
    Tests->setWordWrap(false);
    Tests->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tests->setSelectionMode(QAbstractItemView::SingleSelection);
    Tests->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tests->setTabKeyNavigation(false);
    Tests->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Tests->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tests->setAccessibleName(QStringLiteral("Tests"));
    Tests->viewport()->installEventFilter(this);
    testsLabel->setBuddy(Tests);
    connect(Tests, &QTableWidget::itemSelectionChanged, this, &Window1::Tests_Change);

    QLabel *selectedLabel = addLabel(client, QStringLiteral("Selected Test:"), {21, 131, 92, 20});
    TestSelected = addField(client, QStringLiteral("TestSelected"), {119, 130, 131, 22});
    TestSelected->setFont(plain);
    TestSelected->setAccessibleName(QStringLiteral("Selected Test:"));
    selectedLabel->setBuddy(TestSelected);

    GroupBox1 = new QGroupBox(QStringLiteral("Crib Mode"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(31, 175, 211, 100);
    // The buttons sit inside the frame; their places are the same on the client area.
    RB1 = new QRadioButton(QStringLiteral("1 Teacher and 1 Student"), GroupBox1);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB1->setGeometry(44 - 31, 203 - 175, 191, 27);
    RB2 = new QRadioButton(QStringLiteral("1 Teacher and # Student"), GroupBox1);
    RB2->setObjectName(QStringLiteral("RB2"));
    RB2->setGeometry(44 - 31, 237 - 175, 191, 20);
    connect(RB1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB1_Action();
    });
    connect(RB2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB2_Action();
    });

    addLabel(client, QStringLiteral("(10 - 99)"), {141, 287, 66, 20});
    QLabel *studentsLabel = addLabel(client, QStringLiteral("# Students:"), {64, 307, 79, 20});
    ClassSize = addField(client, QStringLiteral("ClassSize"), {145, 308, 35, 22});
    ClassSize->setAccessibleName(QStringLiteral("# Students:"));
    studentsLabel->setBuddy(ClassSize);
    UpDownArrows1 = addArrows(client, QStringLiteral("UpDownArrows1"), {187, 307, 13, 23});
    UpDownArrows1->setAccessibleName(QStringLiteral("# Students:"));
    UpDownArrows1->setAccessibleDescription(
        QStringLiteral("Up and Down arrow keys step the number of students (10 - 99)"));
    connect(UpDownArrows1, &UpDownArrows::up, this, &Window1::UpDownArrows1_Up);
    connect(UpDownArrows1, &UpDownArrows::down, this, &Window1::UpDownArrows1_Down);

    CribPrint = addButton(client, QStringLiteral("CribPrint"), QStringLiteral("Print Cribs"),
                          {82, 347, 107, 20});
    connect(CribPrint, &QPushButton::clicked, this, &Window1::CribPrint_Action);

    addLabel(client, QStringLiteral("(1 - 99)"), {148, 384, 66, 20});
    QLabel *cardsLabel = addLabel(client, QStringLiteral("# Game Cards:"), {43, 404, 101, 20});
    CardSize = addField(client, QStringLiteral("CardSize"), {145, 405, 35, 22});
    CardSize->setAccessibleName(QStringLiteral("# Game Cards:"));
    cardsLabel->setBuddy(CardSize);
    UpDownArrows2 = addArrows(client, QStringLiteral("UpDownArrows2"), {187, 404, 13, 23});
    UpDownArrows2->setAccessibleName(QStringLiteral("# Game Cards:"));
    UpDownArrows2->setAccessibleDescription(
        QStringLiteral("Up and Down arrow keys step the number of game cards (1 - 99)"));
    connect(UpDownArrows2, &UpDownArrows::up, this, &Window1::UpDownArrows2_Up);
    connect(UpDownArrows2, &UpDownArrows::down, this, &Window1::UpDownArrows2_Down);

    PrintGameCards = addButton(client, QStringLiteral("PrintGameCards"),
                               QStringLiteral("Print Cards"), {82, 444, 107, 20});
    connect(PrintGameCards, &QPushButton::clicked, this, &Window1::PrintGameCards_Action);

    // Keyboard order follows the window from top to bottom.
    setTabOrder(Tests, TestSelected);
    setTabOrder(TestSelected, RB1);
    setTabOrder(RB1, RB2);
    setTabOrder(RB2, ClassSize);
    setTabOrder(ClassSize, UpDownArrows1);
    setTabOrder(UpDownArrows1, CribPrint);
    setTabOrder(CribPrint, CardSize);
    setTabOrder(CardSize, UpDownArrows2);
    setTabOrder(UpDownArrows2, PrintGameCards);
}

void Window1::getIndex()
{
    const auto index = quillory::readIndex(quillory::libraryFolder());
    if (!index) {
        m_dialogs.message(this, quillory::kNoIndexMessage);
        return;
    }
    appendRows(*index);
}

void Window1::takeTests(const quillory::TestIndex &entries)
{
    Tests->selectionModel()->clear();
    Tests->setRowCount(0);
    appendRows(entries);
    Tests->selectionModel()->clear();
    // Whatever was selected before, no test is loaded now.
    TestSelected->clear();
    Module1::CurrentTest.clear();
}

void Window1::appendRows(const quillory::TestIndex &entries)
{
    for (const quillory::TestIndexEntry &entry : entries) {
        const int row = Tests->rowCount();
        Tests->insertRow(row);
        Tests->setItem(row, 0, cell(entry.flag, Qt::AlignCenter));
        Tests->setItem(row, 1, cell(entry.name, Qt::AlignLeft | Qt::AlignVCenter));
    }
}

int Window1::selectedRow() const
{
    const QModelIndexList rows = Tests->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Window1::Tests_Change()
{
    const int row = selectedRow();
    if (row < 0) {
        TestSelected->clear();
        Module1::CurrentTest.clear();
        return;
    }
    if (quillory::isDefaultTestRow(row)) {
        // The built-in test: no file is read.
        loadForCribs(DefaultTest, Tests->item(0, 1)->text());
        return;
    }
    getFileData();
}

void Window1::getFileData()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const quillory::TestIndexEntry entry{Tests->item(row, 0)->text(), Tests->item(row, 1)->text()};
    const quillory::CribLoad load = quillory::loadTestForCribs(quillory::libraryFolder(), entry);
    if (!load.ok()) {
        // A refused test changes nothing: the test loaded before stays printable.
        m_dialogs.message(this, load.refusal);
        return;
    }
    loadForCribs(load.pairs, entry.name);
}

void Window1::loadForCribs(const quillory::QAPairs &pairs, const QString &name)
{
    SelTest = quillory::cribShuffle(pairs);
    Module1::CurrentTest = name;
    TestSelected->setText(name);
    TestSelected->setFocus(Qt::OtherFocusReason);
}

void Window1::RB1_Action()
{
    prefModule::Mode = QStringLiteral("True");
    ClassSize->setEnabled(false);
    UpDownArrows1->setEnabled(false);
}

void Window1::RB2_Action()
{
    prefModule::Mode = QStringLiteral("False");
    ClassSize->setEnabled(true);
    UpDownArrows1->setEnabled(true);
}

// The arrows compare what the field shows, then step the counter and show it again.
void Window1::UpDownArrows1_Up()
{
    if (quillory::leadingNumber(ClassSize->text()) < 99) {
        ++prefModule::NoStudents;
        ClassSize->setText(QString::number(prefModule::NoStudents));
    }
}

void Window1::UpDownArrows1_Down()
{
    if (quillory::leadingNumber(ClassSize->text()) > 10) {
        --prefModule::NoStudents;
        ClassSize->setText(QString::number(prefModule::NoStudents));
    }
}

void Window1::UpDownArrows2_Up()
{
    if (quillory::leadingNumber(CardSize->text()) < 99) {
        ++prefModule::NoCards;
        CardSize->setText(QString::number(prefModule::NoCards));
    }
}

void Window1::UpDownArrows2_Down()
{
    if (quillory::leadingNumber(CardSize->text()) > 1) {
        --prefModule::NoCards;
        CardSize->setText(QString::number(prefModule::NoCards));
    }
}

void Window1::CribPrint_Action()
{
    Module1::BatchSize = RB1->isChecked() ? 1 : quillory::leadingNumber(ClassSize->text());
    if (Module1::CurrentTest.isEmpty()) {
        m_dialogs.message(this, QStringLiteral("First, select a test!"));
        return;
    }
    prefModule::advanceTestNo();
    Module1::PrintTeacherCrib(m_printDialog, SelTest);
    Module1::PrintStudentCrib(m_printDialog, SelTest);
}

void Window1::PrintGameCards_Action()
{
    Module1::BatchSize = quillory::leadingNumber(CardSize->text());
    Module1::PrintGameCards(m_printDialog);
}

void Window1::closeEvent(QCloseEvent *event)
{
    event->accept();
    closeStep(true);
}

void Window1::closeStep(bool quit)
{
    if (m_closed)
        return;
    m_closed = true;
    prefModule::savePrefs(y(), x(), ClassSize->text(), CardSize->text());
    // Queued, so that a close arriving before the event loop has started still ends it.
    if (quit)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Tests->viewport()) {
        if (event->type() == QEvent::Resize) {
            sizeColumns();
        } else if (event->type() == QEvent::MouseButtonPress) {
            // A click below the last row clears the selection.
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (!Tests->indexAt(mouse->position().toPoint()).isValid()) {
                Tests->setFocus(Qt::MouseFocusReason);
                Tests->selectionModel()->clear();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window1::sizeColumns()
{
    // The flag takes a fifth of the width, the name the rest.
    const int width = Tests->viewport()->width();
    const int flag = width / 5;
    Tests->setColumnWidth(0, flag);
    Tests->setColumnWidth(1, width - flag);
}
