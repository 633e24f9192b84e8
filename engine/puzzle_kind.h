#pragma once

// What kind of puzzle a game is, and where its givens lie. Every part of the game that
// depends on the kind of puzzle (laying the givens, telling a given from a hint in a
// saved game, rating a finished puzzle) asks here.
namespace puzzle {

enum class Kind {
    Classic, // a random grid under the fixed pattern of 30 givens
};

struct game_params {
    Kind kind = Kind::Classic;

    bool operator==(const game_params &) const = default;
};

// Whether the cell at (row, column), both 1..9, holds a given in puzzles of `params`.
bool is_given(const game_params &params, int row, int column);

} // namespace puzzle
