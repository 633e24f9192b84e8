#include "commands/play_aids.h"
#include "engine/game_state.h"
#include "engine/marks.h"
#include "windows/board_reading.h"
#include "windows/board_window.h"
#include <QAction>

namespace {

// Makes a change to the board's entries and marks as one step that can be undone.
template <class Change>
void step(Form2 &board, play::Board before, Change change)
{
    play::Board after = play::read(board);
    change(after);
    game::moves.record(marks::changes(before, after));
    play::write(board, after);
}

template <class Change>
void step(Form2 &board, Change change)
{
    step(board, play::read(board), change);
}

// Takes a step of the history back or again, and puts the keyboard on its cell.
void replay(Form2 &board, const history::Step *taken, bool back)
{
    if (!taken)
        return;
    play::Board cells = play::read(board);
    marks::apply(cells, *taken, back);
    play::write(board, cells);
    if (BoardCell *c = board.Number[taken->front().cell]; c->isEnabled())
        c->setFocus(Qt::OtherFocusReason);
}

} // namespace

// The entry is already on the board; what it held before is the step's start.
void entry_edited(Form2 &board, int index, const QString &before)
{
    play::Board was = play::read(board);
    was[index].text = before;
    step(board, was, [&](play::Board &cells) {
        if (board.RemoveMarksOnEntry->isChecked())
            marks::removeFromPeers(cells, index);
    });
}

void mark_toggled(Form2 &board, int index, int digit)
{
    step(board, [&](play::Board &cells) { marks::toggle(cells, index, digit); });
}

void Undo_Click(Form2 &board) { replay(board, game::moves.undo(), true); }
void Redo_Click(Form2 &board) { replay(board, game::moves.redo(), false); }
void FillMarks_Click(Form2 &board) { step(board, &marks::fillCandidates); }
void ClearMarks_Click(Form2 &board) { step(board, &marks::clearAll); }
