/*
 * Builds a fresh board from a solution and puzzle kind, and gives the cell that typing a digit
 * leaves.
 */
#include "engine/game.h"

namespace model {

Game newGame(const game::Grid &solution, puzzle::game_params params)
{
    Game g;
    g.solution = solution;
    g.params = params;
    for (int k = 0; k < 81; ++k)
        if (puzzle::is_given(params, cell::rowOf(k), cell::columnOf(k)))
            g.cells[k] = {solutionDigit(solution, k), Kind::Given, false, 0};
    return g;
}

Cell entered(Cell c, int digit)
{
    c.digit = digit;
    c.kind = digit ? Kind::Entry : Kind::Open;
    // Typing a digit drops the cell's pencil marks, while emptying it with 0 keeps them.
    if (digit)
        c.marks = 0;
    return c;
}

} // namespace model
