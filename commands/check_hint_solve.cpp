#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "windows/board_reading.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include "windows/picture_button.h"
#include <cmath>

// A puzzle usually has several completions; the player is judged against the one
// that agrees with the most entries, so that a board heading for any of them is right
// as far as it goes. From here on it is the solution that Save and the worksheet see.
void Form2::take_closest_answer() { game::solution = judge::answerFor(judge::read(*this), game::solution); }

void Form2::check_but_Click()
{
    pause_clock();
    take_closest_answer();
    const judge::Board board = judge::read(*this);
    const judge::Tally tally = judge::tally(board, game::solution);

    // A corrected entry that show_mistakes had turned white on black looks open again.
    for (int k = 0; k < 81; ++k) {
        BoardCell &c = *Number[k];
        if (c.isEnabled() && cell::backColor(c) == cell::Black
            && judge::verdict(board, game::solution, k) == judge::Verdict::Correct) {
            cell::setBackColor(c, cell::White);
            cell::setForeColor(c, cell::Black);
        }
    }

    const judge::Report report = judge::checkReport(tally);
    platform::ask(report.prompt, platform::OkCancel, report.title);
    if (tally.wrong() >= 1
        && platform::ask("Shall I show you where?", platform::YesNo, "Mistakes") == platform::Answer::Yes) {
        for (int k = 0; k < 81; ++k) {
            BoardCell &c = *Number[k];
            if (!c.isEnabled())
                continue;
            const bool wrong = judge::verdict(board, game::solution, k) == judge::Verdict::Wrong;
            cell::setBackColor(c, wrong ? cell::Mistake : cell::White);
        }
    }
    timerOn();
}

// Every press counts as a hint, even when there is nothing left to fill. The sweep
// draws a number at every cell, filled or not, and the first empty cell to draw 50
// gets the hint; sweeps go on until one does.
void Form2::hint_but_Click()
{
    ++game::hint_count;
    take_closest_answer();
    platform::randomize(platform::now());
    const auto empty = [this](int k) { return Number[k]->text().isEmpty(); };
    bool anyEmpty = false;
    for (int k = 0; k < 81; ++k)
        anyEmpty = anyEmpty || empty(k);
    if (!anyEmpty) {
        hint_but->hide();
        check_but->hide();
        solve_but->hide();
        return;
    }
    int chosen = -1;
    while (chosen < 0)
        for (int k = 0; k < 81; ++k)
            if (int(std::floor(100 * platform::rnd())) == 50 && chosen < 0 && empty(k))
                chosen = k;

    BoardCell &c = *Number[chosen];
    c.setEnabled(false);
    c.setText(cell::digit(game::solution[cell::rowOf(chosen)][cell::columnOf(chosen)]));
    cell::setBackColor(c, cell::Given);
}

void Form2::solve_but_Click()
{
    pause_clock();
    take_closest_answer();
    if (platform::ask("Are you sure?", platform::YesNo, "Solve the puzzle.") != platform::Answer::Yes) {
        timerOn();
        return;
    }
    solve_and_stop();
}

// Shows the solution and ends play on this puzzle: the clock stops for good (no
// pause reading is left to resume from) and only NEW PUZZLE and QUIT remain.
void Form2::solve_and_stop()
{
    game::clock_paused = true;
    game::paused_elapsed = 0;
    Solve_it();
    for (PictureButton *b : {Done_but, hint_but, check_but, solve_but}) {
        b->setEnabled(false);
        b->hide();
    }
}

void Form2::Solve_it()
{
    for (int k = 0; k < 81; ++k) {
        BoardCell &c = *Number[k];
        cell::setBackColor(c, cell::Given);
        cell::setForeColor(c, cell::White);
        c.setEnabled(false);
        c.setText(cell::digit(game::solution[cell::rowOf(k)][cell::columnOf(k)]));
    }
}

// Marks in white on black every filled cell whose table entry is not "0".
void Form2::show_mistakes(const std::array<std::array<QString, 10>, 10> &table)
{
    for (int k = 0; k < 81; ++k) {
        BoardCell &c = *Number[k];
        if (table[cell::rowOf(k)][cell::columnOf(k)].trimmed().toInt() != 0 && !c.text().isEmpty()) {
            cell::setBackColor(c, cell::Black);
            cell::setForeColor(c, cell::White);
        }
    }
}
