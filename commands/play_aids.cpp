#include "commands/play_aids.h"
#include "commands/current_game.h"
#include "engine/game_state.h"
#include "engine/marks.h"
#include "windows/board_window.h"
#include <QAction>

// An entry in an open cell, with the marks it clears from its row, column and box when
// the player wants them cleared, as one step.
void entry_requested(Form2 &board, int index, int digit)
{
    const model::Game &now = game::current();
    if (now.cells[index].locked() || now.cells[index].digit == digit)
        return;
    model::Game next = now;
    next.cells[index] = model::entered(next.cells[index], digit);
    if (board.RemoveMarksOnEntry->isChecked())
        next = marks::removedFromPeers(std::move(next), index);
    play_on(std::move(next), Moves::Record);
}

void mark_toggled(Form2 &, int index, int digit)
{
    play_on(marks::toggled(game::current(), index, digit), Moves::Record);
}

void Undo_Click(Form2 &board) { board.focusCell(undo_move()); }
void Redo_Click(Form2 &board) { board.focusCell(redo_move()); }
void FillMarks_Click(Form2 &) { play_on(marks::filledCandidates(game::current()), Moves::Record); }
void ClearMarks_Click(Form2 &) { play_on(marks::cleared(game::current()), Moves::Record); }
