#pragma once
#include "engine/grid.h"
#include <array>

// The answer a board is judged against. Most puzzles have more than one completion
// of their givens, and a player may be heading for any of them; the fair answer is
// the completion closest to what the player has typed.
namespace answer {

// The player's side of the board, cells row by row as cell::index counts them.
// A locked cell (a given or a hint) keeps its digit of `solution`; entry[k] is the
// digit an open cell holds, 0 when it is blank.
struct Board {
    std::array<bool, 81> locked{};
    std::array<int, 81> entry{};
};

struct Found {
    game::Grid grid{};
    int agreements = 0;     // entries of the board that `grid` has
    bool exhaustive = true; // the search ran to its end: no completion agrees with more
    long nodes = 0;         // search steps taken
};

// The search stops after this many steps (see answer.cpp), about 6 ms on one core;
// the hardest boards met so far needed about a third of it.
inline constexpr long StepLimit = 20000;

// A valid completion of the locked cells of `solution` that agrees with as many
// entries as possible. Among equally good completions `solution` itself is kept.
// When no completion turns up (the locked cells break the rules, or `solution` is no
// valid grid and the search is cut before it completes one), `solution` comes back
// unchanged.
Found search(const game::Grid &solution, const Board &board, long stepLimit = StepLimit);

inline game::Grid closest(const game::Grid &solution, const Board &board) { return search(solution, board).grid; }

} // namespace answer
