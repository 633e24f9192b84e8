#pragma once
#include "engine/logic_solver.h"
#include <optional>
#include <random>

// Making a puzzle of a chosen grade: a random complete grid, then givens taken away
// in pairs that a half turn of the board swaps (the centre alone), as long as the
// puzzle keeps exactly one answer and the ladder can still finish it within the
// grade. A puzzle that ends up easier than its grade is thrown away and another made.
// Everything comes from `random`, so one generator state always makes one puzzle.
namespace logic {

struct Puzzle {
    Grid givens{};   // 0 for an open cell
    Grid solution{};
    Grade grade = Grade::Easy;
    int rating = 0;  // tenths: the hardest step's rating
    Technique hardest = Technique::FullHouse;
};

// Attempts before giving up; far more than any grade has needed.
inline constexpr int MakingAttempts = 1000;

std::optional<Puzzle> makePuzzle(Grade grade, std::mt19937_64 &random, int attempts = MakingAttempts);

// Whether the givens look the same after a half turn of the board.
bool halfTurnSymmetric(const Grid &givens);

} // namespace logic
