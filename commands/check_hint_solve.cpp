/*
 * Carries out CHECK, HINT and SOLVE: each gets the next game from engine/play and hands it to
 * play_on, which installs and draws it. CHECK and SOLVE pause the clock while their dialogs are up
 * and turn the timer on again afterwards, except when SOLVE goes ahead and stops the clock. HINT
 * leaves the clock alone.
 */
#include "commands/check_hint_solve.h"
#include "clock/game_clock.h"
#include "commands/current_game.h"
#include "commands/judge_reports.h"
#include "engine/game_state.h"
#include "engine/play.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "windows/board_window.h"
#include "windows/cell_words.h"

void check_but_Click(Form2 &board)
{
    board.pause_clock();
    const play::Judged checked = play::check(game::current());
    // Keep: the check is not a step of its own, and the moves before it stay undoable.
    play_on(checked.game, Moves::Keep);

    const judge::Report report = judge::checkReport(checked.tally);
    platform::ask(report.prompt, platform::OkCancel, report.title);
    // The offer comes only with at least one wrong entry; marking the mistakes then clears the
    // undo stack.
    if (checked.tally.wrong() >= 1
        && platform::ask(Form2::tr("Shall I show you where?"), platform::YesNo, Form2::tr("Mistakes"))
               == platform::Answer::Yes) {
        play_on(play::mark_mistakes(game::current()), Moves::Clear);
        board.tell(cell_words::markedWrong(game::current()));
    }
    board.timerOn();
}

// The hint is drawn from the random source re-seeded from the clock. With no empty
// cell left, HINT, CHECK and SOLVE have nothing more to do and go.
void hint_but_Click(Form2 &board)
{
    platform::randomize(platform::now());
    const play::Hinted hinted = play::hint(game::current(), platform::Service<platform::Random>::get());
    play_on(hinted.game, Moves::Clear);
    // A negative cell means there was no empty cell, and nothing is announced.
    if (hinted.cell >= 0)
        board.tell(cell_words::hinted(hinted.cell, hinted.game.cells[hinted.cell].digit));
}

void solve_but_Click(Form2 &board)
{
    board.pause_clock();
    // The board takes the closest answer before the question is asked, and a No leaves it that
    // way.
    play_on(play::with_closest_answer(game::current()), Moves::Keep);
    if (platform::ask(Form2::tr("Are you sure?"), platform::YesNo, Form2::tr("Solve the puzzle."))
        != platform::Answer::Yes) {
        board.timerOn();
        return;
    }
    solve_and_stop(board);
}

void solve_and_stop(Form2 &)
{
    // The clock stops before the solution is drawn, so no pause reading is left for a later
    // resume.
    game_clock::stop();
    play_on(play::Solve_it(game::current()), Moves::Clear);
}
