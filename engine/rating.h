#pragma once
#include "engine/game.h"

namespace platform {
class Random;
}

// Rating a finished puzzle and scoring the player. Both are plain functions of their
// arguments; the completion feeds them the game.
namespace rating {

// The candidate total of one greedy sweep over a grid that knows only the rating's
// own 30 cells of `solution`: for every empty cell the sweep meets, the number of
// digits its row and column still allow; the highest of them is written in.
int candidate_total(const game::Grid &solution);

// 0.05 for every unit between the total and 80, at most 0.99.
double difficulty_of(int total);

// The difficulty of the puzzle whose solution is `solution`, from 0 to 0.99.
double rate_difficulty(const game::Grid &solution);
// The difficulty of a game's puzzle, as its kind rates it.
double rate_difficulty(const model::Game &game);

// The score out of 100 for a puzzle of `difficulty` finished in `elapsed` seconds
// with `hints` hints. A value off the scale is replaced by a random one from 40 to 89.
int compute_score(double difficulty, int hints, double elapsed, platform::Random &random);

} // namespace rating
