/*
 * Every change to the current game goes through play_on, which first updates the undo stack as
 * asked and then installs and draws the game. Undo and redo replay a stack step through play_on
 * with Keep, so replaying never records a new step.
 */
#include "commands/current_game.h"
#include "engine/game_state.h"
#include "windows/board_window.h"

void play_on(model::Game next, Moves moves)
{
    switch (moves) {
    // The change is worked out against the game still installed, so it has to be recorded before
    // install.
    case Moves::Record: game::moves().record(undo::changes(game::current(), next)); break;
    case Moves::Keep: break;
    case Moves::Clear: game::moves().clear(); break;
    }
    game::install(std::move(next));
    if (Form2 *board = existingForm2())
        board->draw(game::current());
}

static int replay(const undo::Step *step, bool back)
{
    if (!step)
        return -1;
    play_on(undo::applied(game::current(), *step, back), Moves::Keep);
    return step->front().cell;
}

int undo_move() { return replay(game::moves().undo(), true); }
int redo_move() { return replay(game::moves().redo(), false); }
