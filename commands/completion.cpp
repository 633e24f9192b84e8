#include "commands/completion.h"
#include "commands/check_hint_solve.h"
#include "commands/closing.h"
#include "commands/new_game.h"
#include "commands/records.h"
#include "engine/game_state.h"
#include "engine/play.h"
#include "engine/rating.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "windows/board_reading.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include "windows/picture_button.h"
#include "windows/start_window.h"
#include <cmath>

namespace {

constexpr int AnimationPasses = 20;
constexpr int PassMilliseconds = 40; // about one frame: each pass is seen

} // namespace

void Done_but_Click(Form2 &board)
{
    board.pause_clock();
    board.timerOn();
    const judge::Tally tally = play::done(play::read(board));
    if (tally.right == 81) {
        finish_puzzle(board);
        return;
    }

    const judge::Report report = judge::doneReport(tally);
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
    compute_score();

    // The whole animation runs inside this one event, so each pass is painted at once.
    for (int pass = 0; pass < AnimationPasses; ++pass) {
        for (BoardCell *c : board.Number) {
            cell::setBackColor(*c, quint32(std::floor(65000 * platform::rnd())));
            c->setEnabled(false);
        }
        board.repaint();
        platform::sleep(PassMilliseconds);
    }
    board.show_clock();
    record_finished_game();

    const QString prompt = board.hint_but->isHidden()
        ? Form2::tr("Puzzle was solved using hints. Play again?")
        //: %1 is the score, with a blank before it.
        : Form2::tr("You are a certifiable genius. You scored:%1 out of 100.\rWould you like to play again?")
              .arg(judge::counted(game::score));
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

void compute_score()
{
    game::difficulty = rating::rate_difficulty(game::solution);
    const double elapsed = game::elapsed_base + (platform::now() - game::start_time);
    game::score = rating::compute_score(game::difficulty, game::hint_count, elapsed,
                                        platform::Service<platform::Random>::get());
}
