#include "engine/play.h"
#include "platform/random.h"
#include <algorithm>
#include <cmath>

namespace play {

model::Game with_closest_answer(model::Game game)
{
    game.solution = judge::answerFor(game);
    return game;
}

Judged check(const model::Game &game)
{
    Judged judged{with_closest_answer(game), {}};
    judged.tally = judge::tally(judged.game, judged.game.solution);
    return judged;
}

model::Game mark_mistakes(model::Game game)
{
    for (int k = 0; k < 81; ++k) {
        model::Cell &c = game.cells[k];
        if (!c.locked())
            c.wrong = judge::verdict(game, game.solution, k) == judge::Verdict::Wrong;
    }
    return game;
}

// Every press counts as a hint, even when there is nothing left to fill. The sweep
// draws a number at every cell, filled or not, and the first empty cell to draw 50
// gets the hint; sweeps go on until one does.
Hinted hint(const model::Game &game, platform::Random &random)
{
    Hinted hinted{with_closest_answer(game), -1};
    model::Game &g = hinted.game;
    ++g.hint_count;
    ++g.hints_taken;
    const auto empty = [&g](int k) { return g.cells[k].digit == 0; };
    bool anyEmpty = false;
    for (int k = 0; k < 81; ++k)
        anyEmpty = anyEmpty || empty(k);
    if (!anyEmpty) {
        g.hints_ran_out = true;
        return hinted;
    }
    int chosen = -1;
    while (chosen < 0)
        for (int k = 0; k < 81; ++k)
            if (int(std::floor(100 * random.next())) == 50 && chosen < 0 && empty(k))
                chosen = k;
    g.cells[chosen] = {model::solutionDigit(g.solution, chosen), model::Kind::Hint, false, 0};
    hinted.cell = chosen;
    return hinted;
}

model::Game Solve_it(model::Game game)
{
    for (int k = 0; k < 81; ++k) {
        model::Cell &c = game.cells[k];
        c = {model::solutionDigit(game.solution, k), c.kind == model::Kind::Given ? c.kind : model::Kind::Hint, false, 0};
    }
    game.revealed = true;
    return game;
}

Judged done(const model::Game &game) { return check(game); }

bool earns_record(const model::Game &game)
{
    return !game.revealed
        && std::any_of(game.cells.begin(), game.cells.end(), [](const model::Cell &c) { return !c.locked(); });
}

} // namespace play
