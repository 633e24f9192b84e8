#include "commands/new_game.h"
#include "clock/game_clock.h"
#include "commands/current_game.h"
#include "commands/open_save.h"
#include "commands/puzzle_ahead.h"
#include "engine/game_state.h"
#include "engine/make_puzzle.h"
#include "platform/clock.h"
#include "platform/input_drop.h"
#include "windows/board_window.h"
#include "windows/progress_window.h"
#include "windows/puzzle_menu.h"
#include "windows/start_window.h"
#include <QLabel>

static constexpr double BarRefreshSeconds = 0.016;

namespace {

// Shows the board with a new game, and hides the start window.
void lay(model::Game game)
{
    forget_game_name();
    play_on(std::move(game), Moves::Clear);
    form2().show();
    if (Form1 *start = existingForm1()) {
        start->repaint();
        start->hide();
    }
}

// The graded or daily puzzle the player chose: the one made ahead when it is ready,
// otherwise made now behind the progress window, its bar growing with each attempt.
model::Game chosenPuzzle(puzzle::Choice choice)
{
    if (std::optional<model::Game> ready = puzzle_ahead::take(choice))
        return *ready;
    Form5 &progress = form5();
    progress.setBarWidth(1);
    progress.status_bar->setText(PuzzleMenu::tr("Making the puzzle you chose."));
    progress.showCentred();
    progress.repaint();
    std::optional<model::Game> made;
    if (choice == puzzle::Choice::Daily) {
        const QDate today = platform::currentDateTime().date();
        made = puzzle::dailyGame({today.year(), today.month(), today.day()});
    } else {
        std::mt19937_64 random(puzzle_ahead::freshSeed());
        for (int attempt = 0; !made && attempt < logic::MakingAttempts; ++attempt) {
            made = puzzle::gradedGame(choice, random, 1);
            progress.setBarWidth(std::min(4000, 40 * (attempt + 1)));
            progress.Shape1->repaint();
        }
    }
    progress.setBarWidth(4000);
    progress.status_bar->setText(Form5::tr("I've solved it.  Now here's the puzzle."));
    progress.hide();
    return made ? *made : model::newGame(make_solution([](int) {}).solution);
}

} // namespace

// Everything runs inside one event, so the progress window is repainted explicitly.
void Make_puzzle()
{
    const puzzle::Choice choice = PuzzleMenu::chosen();
    if (choice != puzzle::Choice::Classic) {
        lay(chosenPuzzle(choice));
        // The next one is made while this one is played.
        puzzle_ahead::prepare(choice);
        return;
    }
    Form5 &progress = form5();
    progress.setBarWidth(1);
    progress.showCentred();
    progress.repaint();
    double barShownAt = platform::now();
    const Made made = make_solution([&](int count) {
        if (const char *text = making_status(count)) {
            progress.status_bar->setText(Form5::tr(text));
            progress.status_bar->repaint();
        }
        if (progress.barWidth() < 3995) {
            progress.setBarWidth(5 * count);
            // Attempts follow each other within microseconds and each grows the bar
            // by a third of a pixel: repainting it more often than a screen refreshes
            // would only slow the making down.
            if (const double now = platform::now(); now - barShownAt >= BarRefreshSeconds) {
                progress.Shape1->repaint();
                barShownAt = now;
            }
        }
    });
    if (progress.barWidth() < 4000)
        for (int i = made.attempts - 1; i <= 800; ++i)
            progress.setBarWidth(5 * i);
    progress.status_bar->setText(Form5::tr("I've solved it.  Now here's the puzzle."));
    progress.hide();
    lay(model::newGame(made.solution));
}

// A board still open (a game opened from here stays on screen in front of this
// window) makes and lays out the new puzzle itself, as its NEW PUZZLE does.
void Start_Click(Form1 &start)
{
    start.setEnabled(false);
    if (Form2 *board = existingForm2()) {
        newpuzzle_but_Click(*board);
    } else {
        const platform::InputDrop drop;
        Make_puzzle();
    }
}

// Keys and clicks that come while the puzzle is made and laid out are dropped: they
// were meant for the board that is going away.
void newpuzzle_but_Click(Form2 &board)
{
    const platform::InputDrop drop;
    board.pause_clock();
    board.repaint();
    Make_puzzle();
    board.startClock();
    board.setEnabled(true);
    board.resetClock();
}

void NewGame_Click(Form2 &board)
{
    game_clock::forgetPause();
    newpuzzle_but_Click(board);
    game_clock::start(platform::now());
}

// The same givens again, every other cell open; the hints taken still count.
void Restart_Click(Form2 &board)
{
    const model::Game &now = game::current();
    model::Game again = model::newGame(now.solution, now.params);
    again.hint_count = now.hint_count;
    again.hints_taken = now.hints_taken;
    board.resetClock();
    play_on(std::move(again), Moves::Clear);
    board.startClock();
}
