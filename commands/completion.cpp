/*
 * Ends a puzzle on DONE. play::done judges the board, and 81 right cells lead to finish_puzzle,
 * which scores the game, animates the board, keeps a record where one is earned and asks what
 * comes next. Any other board gets a report and the offer of the solution or a new puzzle.
 * compute_score reads the shared clock state directly.
 */
#include "commands/completion.h"
#include "commands/check_hint_solve.h"
#include "commands/closing.h"
#include "commands/current_game.h"
#include "commands/judge_reports.h"
#include "commands/new_game.h"
#include "commands/records.h"
#include "engine/game_state.h"
#include "engine/play.h"
#include "engine/rating.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "windows/board_window.h"
#include "windows/start_window.h"
#include <cmath>

namespace {

// Twenty passes of 40 ms make the animation last about 800 ms, plus painting.
constexpr int AnimationPasses = 20;
constexpr int PassMilliseconds = 40; // about one frame: each pass is seen

} // namespace

void Done_but_Click(Form2 &board)
{
    board.pause_clock();
    board.timerOn();
    const play::Judged judged = play::done(game::current());
    play_on(judged.game, Moves::Keep);
    // Only all 81 cells right finishes; any wrong or empty cell leads to the report below.
    if (judged.tally.right == 81) {
        finish_puzzle(board);
        return;
    }

    const judge::Report report = judge::doneReport(judged.tally);
    platform::ask(report.prompt, platform::OkCancel, report.title);
    if (platform::ask(Form2::tr("Shall I solve it?"), platform::YesNo, Form2::tr("Puzzle solution"))
        == platform::Answer::Yes) {
        solve_and_stop(board);
        return;
    }
    if (platform::ask(Form2::tr("New Puzzle?"), platform::YesNo, Form2::tr("New Puzzle")) == platform::Answer::Yes)
        newpuzzle_but_Click(board);
}

void finish_puzzle(Form2 &board)
{
    // The score is taken before the animation, so its 800 ms or so is not counted in the elapsed
    // time.
    const Score score = compute_score();

    // The whole animation runs inside this one event, so each pass is painted at once.
    for (int pass = 0; pass < AnimationPasses; ++pass) {
        std::array<quint32, 81> colours{};
        for (quint32 &colour : colours)
            colour = quint32(std::floor(65000 * platform::rnd()));
        board.flash(colours);
        board.repaint();
        platform::sleep(PassMilliseconds);
    }
    board.show_clock();
    if (play::earns_record(game::current()))
        record_finished_game(score.difficulty, score.score);

    // A game whose hints ran out gets no score in its prompt.
    const QString prompt = game::current().hints_ran_out
        ? Form2::tr("Puzzle was solved using hints. Play again?")
        //: %1 is the score, with a blank before it.
        : Form2::tr("You are a certifiable genius. You scored:%1 out of 100.\rWould you like to play again?")
              .arg(judge::counted(score.score));
    if (platform::ask(prompt, platform::YesNo, Form2::tr("The puzzle has been solved")) == platform::Answer::Yes) {
        board.setEnabled(false);
        newpuzzle_but_Click(board);
        return;
    }
    if (platform::ask(Form2::tr("Would you like to quit?"), platform::YesNo, Form2::tr("Quit")) == platform::Answer::Yes
        && quit_command()) {
        board.close();
        return;
    }
    // Back to the start window, so that a window always remains.
    board.close();
    Form1 &start = form1();
    start.show();
    start.setEnabled(true);
}

Score compute_score()
{
    const model::Game &g = game::current();
    const double difficulty = rating::rate_difficulty(g);
    // This is not floored as game_clock::reading is: elapsed_base 100, start_time 50 and now 62.7
    // give 112.7.
    const double elapsed = game::elapsed_base + (platform::now() - game::start_time);
    return {difficulty, rating::compute_score(difficulty, g.hint_count, elapsed,
                                              platform::Service<platform::Random>::get())};
}
