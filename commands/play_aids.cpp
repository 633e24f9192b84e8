#include "commands/play_aids.h"
#include "engine/game_state.h"
#include "engine/marks.h"
#include "windows/board_reading.h"
#include "windows/board_window.h"
#include <QAction>

namespace {

// Makes a change to the board's entries and marks, from `now` on, as one step that can
// be undone back to `before`.
template <class Change>
void step(Form2 &board, const play::Board &before, play::Board now, Change change)
{
    change(now);
    game::moves.record(marks::changes(before, now));
    play::write(board, now);
}

template <class Change>
void step(Form2 &board, Change change)
{
    const play::Board now = play::read(board);
    step(board, now, now, change);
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
    const play::Board now = play::read(board);
    play::Board was = now;
    was[index].text = before;
    step(board, was, now, [&](play::Board &cells) {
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
