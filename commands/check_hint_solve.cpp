#include "commands/check_hint_solve.h"
#include "clock/game_clock.h"
#include "engine/game_state.h"
#include "engine/play.h"
#include "platform/message_box.h"
#include "windows/board_reading.h"
#include "windows/board_window.h"
#include "windows/picture_button.h"

void check_but_Click(Form2 &board)
{
    board.pause_clock();
    play::Board cells = play::read(board);
    const judge::Tally tally = play::check(cells);
    play::write(board, cells);

    const judge::Report report = judge::checkReport(tally);
    platform::ask(report.prompt, platform::OkCancel, report.title);
    if (tally.wrong() >= 1
        && platform::ask(Form2::tr("Shall I show you where?"), platform::YesNo, Form2::tr("Mistakes"))
               == platform::Answer::Yes) {
        play::mark_mistakes(cells);
        play::write(board, cells);
        game::moves.clear();
    }
    board.timerOn();
}

// With no empty cell left, HINT, CHECK and SOLVE have nothing more to do and go.
void hint_but_Click(Form2 &board)
{
    play::Board cells = play::read(board);
    game::moves.clear();
    if (play::hint(cells) < 0) {
        board.hint_but->hide();
        board.check_but->hide();
        board.solve_but->hide();
        return;
    }
    play::write(board, cells);
}

void solve_but_Click(Form2 &board)
{
    board.pause_clock();
    play::take_closest_answer(play::read(board));
    if (platform::ask(Form2::tr("Are you sure?"), platform::YesNo, Form2::tr("Solve the puzzle."))
        != platform::Answer::Yes) {
        board.timerOn();
        return;
    }
    solve_and_stop(board);
}

void solve_and_stop(Form2 &board)
{
    game_clock::stop();
    game::moves.clear();
    play::Board cells = play::read(board);
    play::Solve_it(cells);
    play::write(board, cells);
    board.hideActionButtons();
}
