#pragma once
#include "engine/logic_board.h"
#include <optional>
#include <random>

// Counting the completions of a board by an exact search over bit masks, and filling
// an empty grid at random.
namespace logic {

// The number of valid completions of `digits`, counted up to `limit`. A board whose
// digits already clash has none.
int countCompletions(const Grid &digits, int limit = 2);

// The first completion the search meets, or nothing when there is none.
std::optional<Grid> completion(const Grid &digits);

// Whether some completion of `digits` holds `digit` in the empty cell k.
bool allows(Grid digits, int k, int digit);

// A complete valid grid drawn with `random`; the same sequence gives the same grid.
Grid randomGrid(std::mt19937_64 &random);

// A value in [0, n) drawn from `random` by rejection, so that the values, unlike a
// library distribution's, are fixed by the generator's own sequence.
std::uint64_t below(std::mt19937_64 &random, std::uint64_t n);

} // namespace logic
