#pragma once
#include "engine/graded_game.h"
#include <QMenu>
#include <array>

class QAction;
class QActionGroup;

// Play > Puzzle on the board and File > Puzzle on the start window: which puzzle Start,
// New Game, NEW PUZZLE and "play again" make, one radio item for each. The choice is
// remembered from one run to the next and shared by both windows' menus.
class PuzzleMenu : public QMenu {
    Q_OBJECT
public:
    explicit PuzzleMenu(QWidget *parent);

    // The items, in the order of puzzle::Choice.
    std::array<QAction *, 6> items{};

    // The player's remembered choice; Classic until one is made.
    static puzzle::Choice chosen();
    static void choose(puzzle::Choice choice);

signals:
    // The player picked an item.
    void choiceMade(puzzle::Choice choice);

private:
    void showChoice();
    QActionGroup *group_ = nullptr;
};
