#pragma once
#include <array>

// What kind of puzzle a game is, and where its givens lie. Every part of the game that
// depends on the kind of puzzle (laying the givens, telling a given from a hint in a
// saved game, rating a finished puzzle) asks here.
namespace puzzle {

enum class Kind {
    Classic, // a random grid under the fixed pattern of 30 givens
    Graded,  // a puzzle of one answer made for a chosen grade
    Daily,   // the graded puzzle of a date, the same for every player
};

// The grades of graded and daily puzzles, as logic::Grade counts them.
enum class Grade { Easy, Medium, Hard, Expert };

struct game_params {
    Kind kind = Kind::Classic;
    Grade grade = Grade::Easy;     // graded and daily puzzles
    int date = 0;                  // daily puzzles: the date as yyyymmdd
    std::array<bool, 81> givens{}; // graded and daily puzzles: the cells of the givens

    bool operator==(const game_params &) const = default;
};

// Whether the cell at (row, column), both 1..9, holds a given in puzzles of `params`.
bool is_given(const game_params &params, int row, int column);

} // namespace puzzle
