#pragma once
#include "engine/game.h"

// Judging the board against an answer grid, shared by CHECK and DONE. A cell is
// correct when it holds its answer digit, blank when it holds none, and wrong
// otherwise; givens and hints always hold their digit, so they count as correct.
namespace judge {

enum class Verdict { Correct, Blank, Wrong };

Verdict verdict(int digit, int answerDigit);
Verdict verdict(const model::Game &game, const game::Grid &answer, int k);

// One pass over the board: R correct cells, B blanks, M = 81 - R - B wrong entries.
struct Tally {
    int right = 0;
    int blanks = 0;
    int wrong() const { return 81 - right - blanks; }
};

Tally tally(const model::Game &game, const game::Grid &answer);

// The grid a board is judged against: the completion of its givens and hints that
// agrees with the most entries, the game's own solution among equally good ones.
game::Grid answerFor(const model::Game &game);

} // namespace judge
