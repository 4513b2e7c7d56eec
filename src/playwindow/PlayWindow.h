// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "games/RecordedGame.h"

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QSet>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace quillory {

class PlayBoard;
class PlayScaledText;

// The Play window: a recorded game's questions one at a time, large enough for a
// projector, with the answer and the number to mark on request, a board of the numbers
// revealed so far, and a check of a claimed win. Worked from the keyboard alone: keys a
// presenter remote sends, as presentation programs take them.
class PlayWindow final : public QMainWindow
{
    Q_OBJECT
public:
    // Shows the newest game recorded in the library folder.
    explicit PlayWindow(const QString &library, QWidget *parent = nullptr);
    ~PlayWindow() override;

    // Reads the list of games again, keeping the game being played; with none being
    // played, the newest is shown.
    void refreshGames();

    void next();
    void back();
    void revealAnswer();
    void toggleFullScreen();
    void leaveFullScreen();
    // Hides everything until a key is pressed or the window clicked.
    void blank();
    void unblank();
    // Opens "Check a claim" for the numbers called so far.
    void checkClaim();

    // The question shown, from 1; 0 when there is no game.
    int question() const { return m_game ? m_question : 0; }
    bool isBlanked() const;
    // The numbers called so far, in calling order: those of the questions shown.
    QList<int> calledSoFar() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void addKeys();
    void chooseGame(int index);
    void showQuestion();
    void pressFocusedControlOrNext(bool space);
    void holdMenuShortcuts(QWidget *menus);

    QString m_library;
    QList<RecordedGame> m_games;
    std::optional<RecordedGame> m_game;
    int m_question = 1;
    int m_reached = 1;            // the furthest question shown
    QSet<int> m_revealed;         // questions whose answer has been shown
    QWidget *m_chooser = nullptr; // the row with the list of games
    QRect m_beforeFullScreen;     // the window's geometry before full screen

    QComboBox *Games = nullptr;
    QLabel *TestTitle = nullptr;
    QLabel *QuestionNumber = nullptr;
    PlayScaledText *QuestionText = nullptr;
    PlayScaledText *AnswerText = nullptr;
    PlayScaledText *MarkNumber = nullptr;
    PlayBoard *Board = nullptr;
    QPushButton *Back = nullptr;
    QPushButton *Reveal = nullptr;
    QPushButton *Next = nullptr;
    QPushButton *CheckClaim = nullptr;
    QPushButton *FullScreen = nullptr;
    QWidget *BlankScreen = nullptr;
};

} // namespace quillory
