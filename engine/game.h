#pragma once
#include "engine/cell.h"
#include "engine/grid.h"
#include "engine/puzzle_kind.h"
#include <array>

// The game as a value: what every cell holds, the solution the board is judged
// against, the hints taken and the kind of puzzle. The rules (engine/play, marks,
// highlight) are functions from one such value to the next; the board window draws
// it, Save writes it and Open reads it back. Cells run row by row, as cell::index
// counts them.
namespace model {

enum class Kind : quint8 {
    Open,  // empty, for the player to fill
    Entry, // a digit the player typed
    Given, // laid with the puzzle
    Hint,  // revealed by HINT
};

struct Cell {
    int digit = 0;      // 1..9, or 0 for none
    Kind kind = Kind::Open;
    bool wrong = false; // marked as a mistake by CHECK (an open cell or an entry)
    quint16 marks = 0;  // pencil marks of an empty open cell: bit d set for the digit d, 1..9

    // Givens and hints: the player can neither type in them nor mark them.
    bool locked() const { return kind == Kind::Given || kind == Kind::Hint; }
    bool operator==(const Cell &) const = default;
};

using Cells = std::array<Cell, 81>;

struct Game {
    Cells cells{};
    game::Grid solution{};
    int hint_count = 0;
    // The hints the player took in this game (HINT), where hint_count, as the score
    // counts hints, also counts the given-coloured cells of a game opened from a file.
    int hints_taken = 0;
    puzzle::game_params params;
    // SOLVE showed the solution: play on this puzzle is over.
    bool revealed = false;
    // HINT found no empty cell left: a puzzle finished now was solved using hints.
    bool hints_ran_out = false;

    bool operator==(const Game &) const = default;
};

inline int solutionDigit(const game::Grid &solution, int k) { return solution[cell::rowOf(k)][cell::columnOf(k)]; }

// A new board for `solution`: the givens of its kind laid, every other cell open.
Game newGame(const game::Grid &solution, puzzle::game_params params = {});

// An open cell holding `digit` (0 empties it): an entry, which keeps no marks, or open again.
Cell entered(Cell c, int digit);

} // namespace model
