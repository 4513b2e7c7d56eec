// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "playwindow/PlayWindow.h"

#include "games/GamesFolder.h"
#include "playwindow/LocalNumber.h"
#include "playwindow/PlayBoard.h"
#include "playwindow/PlayClaimDialog.h"
#include "playwindow/PlayScaledText.h"
#include "playwindow/SteadyBox.h"
#include "playwindow/SteadyLabel.h"
#include "widgets/ControlMaker.h"
#include "widgets/NamedComboBox.h"
#include "widgets/ScreenFit.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace quillory {

namespace {

// Translated where they are shown.
const char *const kNoGame =
    QT_TRANSLATE_NOOP("quillory::PlayWindow", "No game has been printed yet.");
const char *const kNoGameHint = QT_TRANSLATE_NOOP(
    "quillory::PlayWindow", "Each game is kept here when Print Cribs prints its Teacher's Crib.");
// The size the window opens at where the screen has room for it.
constexpr QSize kOpeningSize(900, 600);

// Covers the whole window in black. Every key comes to it, none to the window's
// shortcuts, and any key or click ends it, as in presentation programs.
class BlankCover final : public QWidget
{
public:
    BlankCover(QWidget *parent, std::function<void()> end) : QWidget(parent), m_end(std::move(end))
    {
        setObjectName(QStringLiteral("BlankScreen"));
        setAccessibleName(QCoreApplication::translate("quillory::PlayWindow",
                                                      "Blank screen: press any key to go back"));
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        hide();
    }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();
            return true;
        case QEvent::KeyPress:
            // Modifier keys alone are part of a key still to come.
            if (!isModifier(static_cast<QKeyEvent *>(event)->key()))
                m_end();
            return true;
        case QEvent::MouseButtonPress:
            m_end();
            return true;
        default:
            return QWidget::event(event);
        }
    }

private:
    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
               key == Qt::Key_Meta || key == Qt::Key_AltGr;
    }
    std::function<void()> m_end;
};

QPushButton *button(const ControlMaker &make, const char *name, const QString &text,
                    const QString &keys)
{
    auto *b = make.button(text);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(text);
    b->setAccessibleDescription(keys);
    b->setToolTip(keys);
    // Reached with Tab; a click leaves the focus where it was, so that the keys go on
    // working as before.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QString gameEntry(const RecordedGame &game)
{
    //: An entry of the list of games: the test number, the test's name, when it was printed.
    return QCoreApplication::translate("quillory::PlayWindow", "Test Number %1: %2 (%3)")
        .arg(localNumber(game.testNo), game.testName,
             QLocale().toString(game.printed.toLocalTime(), QLocale::ShortFormat));
}

} // namespace

PlayWindow::PlayWindow(const QString &library, QWidget *parent)
    : QMainWindow(parent), m_library(library)
{
    setObjectName(QStringLiteral("PlayWindow"));
    setWindowTitle(tr("Play Game"));
    buildControls();
    addKeys();
    refreshGames();
    // As large as designed where the screen has room, never larger than the screen's
    // available area, in its middle.
    const QRect area = availableArea(*this);
    const QMargins frame = frameMargins(*this);
    resize(kOpeningSize.boundedTo(area.size().shrunkBy(frame)).expandedTo(minimumSizeHint()));
    move(wholeOn(area, area.center() - QRect(QPoint(), size().grownBy(frame)).center(),
                 size().grownBy(frame)));
    keepOnScreenWhenShown(this);
}

PlayWindow::~PlayWindow() = default;

void PlayWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("PlayClient"));
    setCentralWidget(client);

    m_chooser = new QWidget(client);
    auto *gameLabel = new QLabel(tr("&Game:"), m_chooser);
    Games = new NamedComboBox(tr("Game"), m_chooser);
    Games->setObjectName(QStringLiteral("Games"));
    Games->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Games->setMinimumContentsLength(16);
    gameLabel->setBuddy(Games);
    auto *chooserRow = new QHBoxLayout(m_chooser);
    chooserRow->setContentsMargins(0, 0, 0, 0);
    chooserRow->addWidget(gameLabel);
    chooserRow->addWidget(Games, 1);

    // The heading and the question's place: boxes that lay the window out again only when
    // a size changes, not for each new question.
    auto *heading = new SteadyBox(QBoxLayout::LeftToRight, client);
    const ControlMaker inHeading(heading);
    TestTitle = inHeading.label(u"");
    TestTitle->setObjectName(QStringLiteral("TestTitle"));
    // A label that measures each "Question N of 25" once.
    QuestionNumber = new SteadyLabel(heading);
    QuestionNumber->setTextFormat(Qt::PlainText);
    QuestionNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QuestionNumber->setObjectName(QStringLiteral("QuestionNumber"));
    for (QLabel *label : {TestTitle, QuestionNumber}) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        label->setFont(font);
    }
    TestTitle->setWordWrap(true);
    heading->addWidget(TestTitle, 1);
    heading->addWidget(QuestionNumber);

    // The question, then its answer and the number to mark; texts of up to 39 characters
    // fill the width.
    auto *stage = new SteadyBox(QBoxLayout::TopToBottom, client);
    QuestionText = new PlayScaledText(39, stage);
    QuestionText->setObjectName(QStringLiteral("QuestionText"));
    QuestionText->setAlignment(Qt::AlignCenter);
    QuestionText->setFocusPolicy(Qt::StrongFocus);
    AnswerText = new PlayScaledText(39, stage);
    AnswerText->setObjectName(QStringLiteral("AnswerText"));
    AnswerText->setAlignment(Qt::AlignCenter);
    MarkNumber = new PlayScaledText(24, stage);
    MarkNumber->setObjectName(QStringLiteral("MarkNumber"));
    MarkNumber->setAlignment(Qt::AlignCenter);
    QFont bold = MarkNumber->font();
    bold.setBold(true);
    MarkNumber->setFont(bold);
    stage->addWidget(QuestionText, 5);
    stage->addWidget(AnswerText, 2);
    stage->addWidget(MarkNumber, 2);
    stage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    Board = new PlayBoard(client);
    Board->setObjectName(QStringLiteral("Board"));

    // Each button's tooltip names the keys that do the same.
    const ControlMaker make(client);
    Back = button(make, "Back", tr("< Back"), tr("Left, Up, Page Up or Backspace"));
    //: The tooltip of Show Answer: the key that does the same, which stays A.
    Reveal = button(make, "Reveal", tr("Show Answer"), tr("A", "key"));
    Next = button(make, "Next", tr("Next >"), tr("Space, Right, Down, Page Down or Return"));
    //: The tooltip of Check a claim: the key that does the same, which stays C.
    CheckClaim = button(make, "CheckClaim", tr("Check a claim"), tr("C", "key"));
    FullScreen = button(make, "FullScreen", tr("Full Screen"), tr("F11 or F5; Escape leaves it"));
    connect(Back, &QPushButton::clicked, this, &PlayWindow::back);
    connect(Reveal, &QPushButton::clicked, this, &PlayWindow::revealAnswer);
    connect(Next, &QPushButton::clicked, this, &PlayWindow::next);
    connect(CheckClaim, &QPushButton::clicked, this, &PlayWindow::checkClaim);
    connect(FullScreen, &QPushButton::clicked, this, &PlayWindow::toggleFullScreen);
    connect(Games, &QComboBox::activated, this, &PlayWindow::chooseGame);

    auto *middle = new QHBoxLayout;
    middle->addWidget(stage, 3);
    middle->addWidget(Board, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Back);
    buttons->addWidget(Reveal);
    buttons->addWidget(Next);
    buttons->addStretch(1);
    buttons->addWidget(CheckClaim);
    buttons->addWidget(FullScreen);
    auto *layout = new QVBoxLayout(client);
    layout->addWidget(m_chooser);
    layout->addWidget(heading);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    setTabOrder(QuestionText, Games);
    setTabOrder(Games, Back);
    setTabOrder(Back, Reveal);
    setTabOrder(Reveal, Next);
    setTabOrder(Next, CheckClaim);
    setTabOrder(CheckClaim, FullScreen);

    BlankScreen = new BlankCover(this, [this] { unblank(); });
    // The keys work from the start: the focus is on the question, not on a control that
    // takes keys of its own.
    QuestionText->setFocus(Qt::OtherFocusReason);
}

void PlayWindow::addKeys()
{
    const auto keys = [this](std::initializer_list<QKeySequence> sequences,
                             const std::function<void()> &command) {
        auto *action = new QAction(this);
        action->setShortcuts(QList<QKeySequence>(sequences));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        addAction(action);
    };
    // Space and Return press a button that has the focus, as everywhere; otherwise they
    // go on, as a presenter remote does.
    keys({Qt::Key_Space}, [this] { pressFocusedControlOrNext(true); });
    keys({Qt::Key_Return, Qt::Key_Enter}, [this] { pressFocusedControlOrNext(false); });
    keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown}, [this] { next(); });
    keys({Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Backspace}, [this] { back(); });
    keys({Qt::Key_A}, [this] { revealAnswer(); });
    keys({Qt::Key_F11, Qt::Key_F5}, [this] { toggleFullScreen(); });
    keys({Qt::Key_Escape}, [this] { leaveFullScreen(); });
    keys({Qt::Key_B, Qt::Key_Period}, [this] { blank(); });
    keys({Qt::Key_C}, [this] { checkClaim(); });
}

void PlayWindow::refreshGames()
{
    m_games = listGames(m_library);
    Games->clear();
    int current = -1;
    for (int i = 0; i < m_games.size(); ++i) {
        Games->addItem(gameEntry(m_games.at(i)));
        if (m_game && m_games.at(i) == *m_game)
            current = i;
    }
    Games->setEnabled(!m_games.isEmpty());
    if (m_game) {
        Games->setCurrentIndex(current);
        return;
    }
    if (!m_games.isEmpty())
        chooseGame(0);
    else
        showQuestion();
}

void PlayWindow::chooseGame(int index)
{
    if (index < 0 || index >= m_games.size())
        return;
    m_game = m_games.at(index);
    Games->setCurrentIndex(index);
    m_question = 1;
    m_reached = 1;
    m_revealed.clear();
    showQuestion();
}

void PlayWindow::showQuestion()
{
    const bool playing = m_game.has_value();
    for (QWidget *w : {static_cast<QWidget *>(Back), static_cast<QWidget *>(Reveal),
                       static_cast<QWidget *>(Next), static_cast<QWidget *>(CheckClaim)})
        w->setEnabled(playing);
    if (!playing) {
        TestTitle->clear();
        QuestionNumber->clear();
        QuestionText->setText(tr(kNoGame));
        AnswerText->setText(tr(kNoGameHint));
        MarkNumber->clear();
        Board->light({});
        return;
    }
    TestTitle->setText(tr("%1, Test Number %2").arg(m_game->testName, localNumber(m_game->testNo)));
    QuestionNumber->setText(
        tr("Question %1 of %2").arg(localNumber(m_question), localNumber(kGameRows)));
    QuestionText->setText(m_game->question(m_question));
    const bool revealed = m_revealed.contains(m_question);
    AnswerText->setText(revealed ? m_game->answer(m_question) : QString());
    //: The number the students mark on their cards for the question shown.
    MarkNumber->setText(revealed ? tr("Mark %1").arg(localNumber(m_game->numberToMark(m_question)))
                                 : QString());
    Back->setEnabled(m_question > 1);
    Next->setEnabled(m_question < kGameRows);
    Reveal->setEnabled(!revealed);
    QSet<int> lit;
    for (const int q : std::as_const(m_revealed))
        lit.insert(m_game->numberToMark(q));
    Board->light(lit);
}

void PlayWindow::next()
{
    if (!m_game || m_question >= kGameRows)
        return;
    ++m_question;
    m_reached = qMax(m_reached, m_question);
    showQuestion();
}

void PlayWindow::back()
{
    if (!m_game || m_question <= 1)
        return;
    --m_question;
    showQuestion();
}

void PlayWindow::revealAnswer()
{
    if (!m_game)
        return;
    m_revealed.insert(m_question);
    showQuestion();
}

void PlayWindow::pressFocusedControlOrNext(bool space)
{
    QWidget *focused = focusWidget();
    if (auto *pressed = qobject_cast<QPushButton *>(focused)) {
        if (pressed->isEnabled())
            pressed->click();
    } else if (focused == Games) {
        // Space opens the list of games. Return is left alone: the Return that chooses a
        // game in the open list comes here too, once the list has closed.
        if (space)
            Games->showPopup();
    } else {
        next();
    }
}

void PlayWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        leaveFullScreen();
        return;
    }
    m_beforeFullScreen = geometry();
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void PlayWindow::leaveFullScreen()
{
    if (!isFullScreen())
        return;
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    // The size and place it had; window managers give back a size of their own.
    if (m_beforeFullScreen.isValid() && !isMaximized()) {
        setGeometry(m_beforeFullScreen);
        const QRect before = m_beforeFullScreen;
        // And again once the window manager has done with it.
        for (const int ms : {100, 400})
            QTimer::singleShot(ms, this, [this, before] {
                if (!isFullScreen() && !isMaximized() && geometry() != before)
                    setGeometry(before);
            });
    }
}

void PlayWindow::blank()
{
    BlankScreen->setGeometry(rect());
    BlankScreen->show();
    BlankScreen->raise();
    BlankScreen->setFocus(Qt::OtherFocusReason);
}

void PlayWindow::unblank()
{
    BlankScreen->hide();
    QuestionText->setFocus(Qt::OtherFocusReason);
}

bool PlayWindow::isBlanked() const
{
    return BlankScreen->isVisible();
}

QList<int> PlayWindow::calledSoFar() const
{
    return m_game ? m_game->calledNumbers().mid(0, m_reached) : QList<int>();
}

void PlayWindow::checkClaim()
{
    if (!m_game)
        return;
    auto *dialog = new PlayClaimDialog(calledSoFar(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void PlayWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Full screen shows the game alone, for the class.
        const bool full = isFullScreen();
        if (QWidget *menus = menuWidget()) {
            // The menus' shortcuts work without the menu bar: the window holds them too.
            if (full)
                holdMenuShortcuts(menus);
            menus->setVisible(!full);
        }
        m_chooser->setVisible(!full);
        FullScreen->setText(full ? tr("Leave Full Screen") : tr("Full Screen"));
        FullScreen->setAccessibleName(FullScreen->text());
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Games printed while the window was in the background join the list.
        refreshGames();
    }
}

void PlayWindow::holdMenuShortcuts(QWidget *menus)
{
    const std::function<void(const QList<QAction *> &)> hold =
        [this, &hold](const QList<QAction *> &items) {
            for (QAction *item : items) {
                if (QMenu *sub = item->menu())
                    hold(sub->actions());
                else if (!item->shortcuts().isEmpty() && !actions().contains(item))
                    addAction(item);
            }
        };
    hold(menus->actions());
}

void PlayWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (BlankScreen->isVisible())
        BlankScreen->setGeometry(rect());
}

} // namespace quillory
