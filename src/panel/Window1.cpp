// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "panel/Window1.h"

#include "library/DefaultTest.h"
#include "library/LeadingNumber.h"
#include "library/LibraryFolder.h"
#include "library/Module1.h"
#include "panel/ScreenPosition.h"
#include "printing/CribRun.h"
#include "printing/CribShuffle.h"
#include "printing/PrintRoutines.h"
#include "printing/SharedShaping.h"
#include "printing/TextShaping.h"
#include "seams/Dialogs.h"
#include "seams/WindowFrame.h"
#include "settings/prefModule.h"
#include "widgets/ControlMaker.h"
#include "widgets/Placement.h"
#include "widgets/ScreenFit.h"
#include "widgets/TextFit.h"
#include "widgets/TwoColumnList.h"
#include "widgets/UpDownArrows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

namespace {

constexpr QSize kClientSize(270, 484);
// How long after the window is first shown the window manager may still be placing it.
constexpr int kPlaceSettleMs = 2500;

// The list of tests: the flag takes a fifth of the rows' width, the name the rest; a
// click below the rows clears the selection.
TwoColumnList *testList(QWidget *client)
{
    return new TwoColumnList(0.2, client, TwoColumnList::ClickBelowRows::ClearsSelection,
                             TwoColumnList::ShareOf::Rows);
}

QGroupBox *group(QWidget *client, const QString &title)
{
    return new QGroupBox(title, client);
}

QRadioButton *radio(QWidget *box, const QString &text)
{
    return new QRadioButton(text, box);
}

// One click of a count's arrows: what the field shows is held against the limit, then the
// count steps and the field shows it again.
void stepCount(QLineEdit *field, qint32 &count, int step, int limit)
{
    const int shown = quillory::leadingNumber(field->text());
    if (step > 0 ? shown < limit : shown > limit) {
        count += step;
        field->setText(QString::number(count));
    }
}

} // namespace

Window1::Window1(quillory::Dialogs &dialogs, quillory::PrintDialog &printDialog, QWidget *parent,
                 quillory::WindowFrame *frame)
    : QMainWindow(parent), m_dialogs(dialogs),
      m_frame(frame ? *frame : quillory::QtWindowFrame::instance()), m_printDialog(printDialog),
      DefaultTest(quillory::DefaultTest())
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(tr("Quillory"));
    // Close and minimise boxes, no maximise: the window has one fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QWidget *client = quillory::placeClient(this, "ControlPanelClient", kClientSize);
    QFont bold = client->font();
    bold.setBold(true);
    client->setFont(bold);

    // Opening, in order: the list of tests, the counts, the position, the crib mode.
    buildControls(client);
    // The texts keep the system font, a little smaller where a large one would cut one.
    quillory::fitTexts(client);
    getIndex();
    ClassSize->setText(QString::number(prefModule::NoStudents));
    CardSize->setText(QString::number(prefModule::NoCards));
    // The saved place is the frame's corner. A place saved on a screen unplugged since, or
    // one from which the window would reach off the screen, is brought onto the screen.
    m_placeAt = onScreenPlace();
    m_frame.moveCorner(*this, *m_placeAt);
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
    using quillory::place;
    const auto centred = Qt::AlignCenter;
    // The labels and buttons are bold with the client area.
    const quillory::ControlMaker make(client);

    // The designed layout; the labels have no names of their own. The mode buttons sit
    // inside the frame, at (44, 203) and (44, 237) on the client area.
    QLabel *tests, *selected, *students, *cards; // the labels that name the fields
    // clang-format off
    //: A column heading over the tests' Yes/No flags: a narrow column.
                     place(make.label(tr("Valid"), centred),                "",               {21, 7, 44, 20});
    tests          = place(make.label(tr("Tests"), centred),                "",               {68, 7, 182, 20});
    Tests          = place(testList(client),                                "Tests",          {21, 27, 229, 82});
    selected       = place(make.label(tr("Selected Test:")),                "",               {21, 131, 92, 20});
    TestSelected   = place(make.readOnlyField(),                            "TestSelected",   {119, 130, 131, 22});
    GroupBox1      = place(group(client, tr("Crib Mode")),                  "GroupBox1",      {31, 175, 211, 100});
    RB1            = place(radio(GroupBox1, tr("1 Teacher and 1 Student")), "RB1",            {13, 28, 191, 27});
    //: # stands for the number of students set below.
    RB2            = place(radio(GroupBox1, tr("1 Teacher and # Student")), "RB2",            {13, 62, 191, 20});
                     place(make.label(tr("(10 - 99)")),                     "",               {141, 287, 66, 20});
    students       = place(make.label(tr("# Students:")),                   "",               {64, 307, 79, 20});
    ClassSize      = place(make.readOnlyField(),                            "ClassSize",      {145, 308, 35, 22});
    UpDownArrows1  = place(new UpDownArrows(client),                        "UpDownArrows1",  {187, 307, 13, 23});
    //: A button of fixed width.
    CribPrint      = place(make.button(tr("Print Cribs")),                  "CribPrint",      {82, 347, 107, 20});
                     place(make.label(tr("(1 - 99)")),                      "",               {148, 384, 66, 20});
    cards          = place(make.label(tr("# Game Cards:")),                 "",               {43, 404, 101, 20});
    CardSize       = place(make.readOnlyField(),                            "CardSize",       {145, 405, 35, 22});
    UpDownArrows2  = place(new UpDownArrows(client),                        "UpDownArrows2",  {187, 404, 13, 23});
    //: A button of fixed width; it prints the Game Cards.
    PrintGameCards = place(make.button(tr("Print Cards")),                  "PrintGameCards", {82, 444, 107, 20});
    // clang-format on

    // The list and the selected test's name in the plain system font.
    QFont plain = client->font();
    plain.setBold(false);
    Tests->setFont(plain);
    Tests->setAccessibleName(tr("Tests"));
    tests->setBuddy(Tests);
    connect(Tests, &QTableWidget::itemSelectionChanged, this, &Window1::Tests_Change);

    TestSelected->setFont(plain);
    TestSelected->setAccessibleName(tr("Selected Test:"));
    selected->setBuddy(TestSelected);

    connect(RB1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB1_Action();
    });
    connect(RB2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RB2_Action();
    });

    ClassSize->setAccessibleName(tr("# Students:"));
    students->setBuddy(ClassSize);
    UpDownArrows1->setAccessibleName(tr("# Students:"));
    UpDownArrows1->setAccessibleDescription(
        tr("Up and Down arrow keys step the number of students (10 - 99)"));
    connect(UpDownArrows1, &UpDownArrows::up, this, &Window1::UpDownArrows1_Up);
    connect(UpDownArrows1, &UpDownArrows::down, this, &Window1::UpDownArrows1_Down);
    connect(CribPrint, &QPushButton::clicked, this, &Window1::CribPrint_Action);

    CardSize->setAccessibleName(tr("# Game Cards:"));
    cards->setBuddy(CardSize);
    UpDownArrows2->setAccessibleName(tr("# Game Cards:"));
    UpDownArrows2->setAccessibleDescription(
        tr("Up and Down arrow keys step the number of game cards (1 - 99)"));
    connect(UpDownArrows2, &UpDownArrows::up, this, &Window1::UpDownArrows2_Up);
    connect(UpDownArrows2, &UpDownArrows::down, this, &Window1::UpDownArrows2_Down);
    connect(PrintGameCards, &QPushButton::clicked, this, &Window1::PrintGameCards_Action);

    // Each count is one stop of the keyboard order: its field, whose arrow keys (Up,
    // Down, Page Up, Page Down) work its arrows; the arrows take clicks only.
    for (const auto &[count, arrows] :
         {std::pair{ClassSize, UpDownArrows1}, std::pair{CardSize, UpDownArrows2}}) {
        arrows->setFocusPolicy(Qt::NoFocus);
        arrows->setKeysFrom(count);
    }

    // Keyboard order follows the window from top to bottom.
    setTabOrder(Tests, TestSelected);
    setTabOrder(TestSelected, RB1);
    setTabOrder(RB1, RB2);
    setTabOrder(RB2, ClassSize);
    setTabOrder(ClassSize, CribPrint);
    setTabOrder(CribPrint, CardSize);
    setTabOrder(CardSize, PrintGameCards);
}

void Window1::getIndex()
{
    QString error;
    const auto index = quillory::readIndex(quillory::libraryFolder(), nullptr, &error);
    if (!index) {
        m_dialogs.message(this, error);
        return;
    }
    Tests->setEntries(Tests->entries() + *index);
}

void Window1::takeTests(const quillory::TestIndex &entries)
{
    Tests->setEntries(entries);
    // Whatever was selected before, no test is loaded now.
    TestSelected->clear();
    Module1::CurrentTest.clear();
}

void Window1::Tests_Change()
{
    const int row = Tests->selectedRow();
    if (row < 0) {
        TestSelected->clear();
        Module1::CurrentTest.clear();
        return;
    }
    if (quillory::isDefaultTestRow(row)) {
        // The built-in test: no file is read.
        loadForCribs(DefaultTest, Tests->cell(0, 1));
        return;
    }
    getFileData();
}

void Window1::getFileData()
{
    const int row = Tests->selectedRow();
    if (row < 0)
        return;
    const quillory::TestIndexEntry entry = Tests->entries().at(row);
    QString error;
    const std::optional<quillory::QAPairs> pairs =
        quillory::loadTestForCribs(quillory::libraryFolder(), entry, &error);
    if (!pairs) {
        // A refused test changes nothing: the test loaded before stays printable.
        m_dialogs.message(this, error);
        return;
    }
    loadForCribs(*pairs, entry.name);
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

void Window1::UpDownArrows1_Up()
{
    stepCount(ClassSize, prefModule::NoStudents, +1, 99);
}

void Window1::UpDownArrows1_Down()
{
    stepCount(ClassSize, prefModule::NoStudents, -1, 10);
}

void Window1::UpDownArrows2_Up()
{
    stepCount(CardSize, prefModule::NoCards, +1, 99);
}

void Window1::UpDownArrows2_Down()
{
    stepCount(CardSize, prefModule::NoCards, -1, 1);
}

void Window1::CribPrint_Action()
{
    Module1::BatchSize = RB1->isChecked() ? 1 : quillory::leadingNumber(ClassSize->text());
    if (Module1::CurrentTest.isEmpty()) {
        m_dialogs.message(this, tr("First, select a test!"));
        return;
    }
    // The check and both cribs draw the same texts: each is shaped once.
    const quillory::SharedShaping shaping;
    // Characters no font has would print blank: the teacher hears of it first.
    if (const QString missing = quillory::missingGlyphWarning(Module1::CurrentTest, SelTest);
        !missing.isEmpty())
        m_dialogs.message(this, missing);
    // Each job goes out from its own print dialog as it is drawn.
    struct DialogJobs final : quillory::CribJobs
    {
        explicit DialogJobs(quillory::PrintDialog &dialog) : dialog(dialog) {}
        quillory::PrintDialog &teacherJob() override { return dialog; }
        quillory::PrintDialog &studentsJob() override { return dialog; }
        bool sentAsDrawn() const override { return true; }
        quillory::PrintDialog &dialog;
    } jobs(m_printDialog);
    const quillory::CribRunOutcome outcome = quillory::runCribPrint(SelTest, jobs);
    // A number that is not recorded would be printed again by a later run: nothing prints.
    if (outcome.failure != quillory::CribRunOutcome::Failure::None) {
        m_dialogs.message(this, tr("The cribs were not printed: the next test number "
                                   "could not be recorded, because %1.")
                                    .arg(outcome.error));
        return;
    }
    for (const QString &warning : outcome.warnings)
        m_dialogs.message(this, warning);
}

void Window1::PrintGameCards_Action()
{
    Module1::BatchSize = quillory::leadingNumber(CardSize->text());
    Module1::PrintGameCards(m_printDialog);
}

bool Window1::event(QEvent *event)
{
    // The window manager frames the window around the time it is first shown and
    // activated, and may place the frame or tell its size late; until it has settled, the
    // frame's corner may not be where it was put.
    switch (event->type()) {
    case QEvent::Show:
        if (m_placeAt && !m_shownFor.isValid()) {
            // Now with its menu bar: the whole window goes on the screen.
            if (const QPoint place = onScreenPlace(); place != *m_placeAt) {
                m_placeAt = place;
                if (!m_frame.framed(*this))
                    m_frame.moveCorner(*this, place);
            }
            m_shownFor.start();
            // Not every late step of the window manager reaches the window as an event.
            for (const int ms : {100, 300, 700, 1500, kPlaceSettleMs + 100})
                QTimer::singleShot(ms, this, [this] { keepPlace(); });
        }
        keepPlace();
        break;
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        keepPlace();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

QPoint Window1::onScreenPlace() const
{
    return quillory::visiblePosition({prefModule::Window1Left, prefModule::Window1Top},
                                     size().grownBy(m_frame.margins(*this)),
                                     quillory::availableScreenAreas());
}

void Window1::keepPlace()
{
    if (!m_placeAt)
        return;
    // From then on a move is the teacher's own.
    if (m_shownFor.isValid() && m_shownFor.elapsed() > kPlaceSettleMs) {
        m_placeAt.reset();
        return;
    }
    if (!m_frame.framed(*this) || !m_frame.knowsPlace())
        return;
    const QPoint target = *m_placeAt;
    const bool firstSight = !m_sawFrame;
    m_sawFrame = true;
    if (m_frame.corner(*this) == target)
        return;
    // The first time the frame is seen it goes where it belongs. After that only the
    // window manager's late slip is undone, the window's inside put where its frame
    // belongs; any other move is the teacher's. Nor is a window manager that will not
    // have it there fought for ever.
    if ((firstSight || geometry().topLeft() == target) && m_placeCorrections < 6) {
        ++m_placeCorrections;
        m_frame.moveCorner(*this, target);
    } else {
        m_placeAt.reset();
    }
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
    savePreferences();
    // Queued, so that a close arriving before the event loop has started still ends it.
    if (quit)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void Window1::savePreferences()
{
    // The frame's corner, where the window was put at the start. Where the window system
    // does not say where the window is, the place saved before is kept.
    const QPoint corner = m_frame.knowsPlace()
                              ? m_frame.corner(*this)
                              : QPoint(prefModule::Window1Left, prefModule::Window1Top);
    prefModule::savePrefs(corner.y(), corner.x(), ClassSize->text(), CardSize->text());
}
