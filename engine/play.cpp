#include "engine/play.h"
#include "platform/clock.h"
#include "platform/random.h"
#include <cmath>

namespace play {

static int solutionDigit(int k) { return game::solution[cell::rowOf(k)][cell::columnOf(k)]; }

judge::Board judged(const Board &board)
{
    judge::Board seen;
    for (int k = 0; k < 81; ++k) {
        seen.text[k] = board[k].text;
        seen.locked[k] = !board[k].enabled && board[k].back == cell::Given;
    }
    return seen;
}

void take_closest_answer(const Board &board) { game::solution = judge::answerFor(judged(board), game::solution); }

judge::Tally check(Board &board)
{
    take_closest_answer(board);
    const judge::Board seen = judged(board);
    for (int k = 0; k < 81; ++k) {
        Cell &c = board[k];
        if (c.enabled && c.back == cell::Black
            && judge::verdict(seen, game::solution, k) == judge::Verdict::Correct) {
            c.back = cell::White;
            c.fore = cell::Black;
        }
    }
    return judge::tally(seen, game::solution);
}

void mark_mistakes(Board &board)
{
    const judge::Board seen = judged(board);
    for (int k = 0; k < 81; ++k) {
        Cell &c = board[k];
        if (c.enabled)
            c.back = judge::verdict(seen, game::solution, k) == judge::Verdict::Wrong ? cell::Mistake : cell::White;
    }
}

// Every press counts as a hint, even when there is nothing left to fill. The sweep
// draws a number at every cell, filled or not, and the first empty cell to draw 50
// gets the hint; sweeps go on until one does.
int hint(Board &board)
{
    ++game::hint_count;
    take_closest_answer(board);
    platform::randomize(platform::now());
    const auto empty = [&board](int k) { return board[k].text.isEmpty(); };
    bool anyEmpty = false;
    for (int k = 0; k < 81; ++k)
        anyEmpty = anyEmpty || empty(k);
    if (!anyEmpty)
        return -1;
    int chosen = -1;
    while (chosen < 0)
        for (int k = 0; k < 81; ++k)
            if (int(std::floor(100 * platform::rnd())) == 50 && chosen < 0 && empty(k))
                chosen = k;

    Cell &c = board[chosen];
    c.enabled = false;
    c.text = cell::digit(solutionDigit(chosen));
    c.back = cell::Given;
    c.marks = 0;
    return chosen;
}

void Solve_it(Board &board)
{
    for (int k = 0; k < 81; ++k)
        board[k] = {cell::digit(solutionDigit(k)), cell::Given, cell::White, false};
}

judge::Tally done(const Board &board)
{
    take_closest_answer(board);
    return judge::tally(judged(board), game::solution);
}

void show_mistakes(Board &board, const std::array<std::array<QString, 10>, 10> &table)
{
    for (int k = 0; k < 81; ++k) {
        Cell &c = board[k];
        if (table[cell::rowOf(k)][cell::columnOf(k)].trimmed().toInt() != 0 && !c.text.isEmpty()) {
            c.back = cell::Black;
            c.fore = cell::White;
        }
    }
}

} // namespace play
