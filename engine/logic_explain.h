#pragma once
#include "engine/logic_solver.h"

// Explaining the next step of a board as the player has it: first whether an entry
// is one no answer allows, then the easiest step of the ladder.
namespace logic {

// Which filled cells are the puzzle's own; the other filled cells are the player's.
using Givens = std::array<bool, 81>;

// The first of the player's entries that no completion of the puzzle allows: one that
// clashes with a digit in its row, column or box; else one that no completion of the
// givens holds; else the first, in cell order, after which the entries so far leave
// no completion. Nothing when the board can still be completed, or when the givens
// themselves have no completion (no entry is then to blame).
std::optional<int> wrongEntry(const Grid &digits, const Givens &givens);

// The candidates of the board's digits, less the ones the player has struck out of a
// cell's marks where no completion holds them. `marks` holds each cell's pencil marks;
// a cell without marks keeps all its candidates, and a struck mark that some
// completion still holds is kept.
Candidates soundCandidates(const Grid &digits, const Candidates &marks);

struct Explanation {
    enum class Kind { Step, WrongEntry, NoStep, Solved };
    Kind kind = Kind::NoStep;
    std::optional<Step> step; // Step: the easiest step
    int cell = -1;            // WrongEntry: the cell
};

// What to tell the player about the board: a wrong entry first, else the next step.
Explanation explain(const Grid &digits, const Givens &givens, const Candidates &marks = {});

} // namespace logic
