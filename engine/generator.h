#pragma once
#include "engine/grid.h"
#include <array>

// Making a solution grid: a greedy random fill, row by row, without backtracking.
// Most attempts meet a cell with no fitting digit and are thrown away whole.

// Candidate list: positions 1..9 hold a permutation of 1..9 (position 0 is unused).
using Candidates = std::array<int, 10>;
// Working grid indexed [row][column], 1..9; 0 is an empty cell.
using WorkGrid = std::array<std::array<int, 11>, 11>;

// Fills positions 1..9 with a random order of the digits; they must not hold a digit yet.
void Random_no(Candidates &list);
// Writes into (row y, column x) the first candidate that clashes with nothing in its
// row, column or box, or leaves the cell 0.
void Choose(const Candidates &list, WorkGrid &grid, int x, int y);
// One attempt, re-seeded from the clock. On success the grid goes into `solution`,
// which a failed attempt leaves as it was.
bool generate(game::Grid &solution);
