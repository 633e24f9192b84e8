#pragma once
#include "engine/game.h"
#include "engine/judge.h"

namespace platform {
class Random;
}

// CHECK, HINT, SOLVE and DONE: each takes a game and gives the next one, with what it
// found, so that they run and are tested without a window.
//
// A puzzle usually has several completions; the player is judged against the one that
// agrees with the most entries, so that a board heading for any of them is right as far
// as it goes. CHECK, HINT, SOLVE and DONE first take that answer as the game's solution:
// from there on it is the solution that Save and the worksheet see.
namespace play {

model::Game with_closest_answer(model::Game game);

struct Judged {
    model::Game game; // with the closest answer taken
    judge::Tally tally;
};

// CHECK's count.
Judged check(const model::Game &game);

// CHECK's "Shall I show you where?": every wrong entry marked, every other mark gone.
model::Game mark_mistakes(model::Game game);

struct Hinted {
    model::Game game;
    int cell = -1; // the cell filled, or -1 when no cell was empty
};

// HINT: counts a hint, takes the closest answer and fills one empty cell with its digit
// as a hint. With no empty cell left, nothing is filled and the game remembers that the
// hints ran out.
Hinted hint(const model::Game &game, platform::Random &random);

// SOLVE and the solution shown after DONE: every cell holds the solution's digit and
// play on the puzzle is over.
model::Game Solve_it(model::Game game);

// DONE's count: 81 right cells finish the puzzle.
Judged done(const model::Game &game);

// Whether a finished game goes into the records: only when the player filled some of
// it. A board SOLVE showed, or one whose every cell came given or as a hint (a shown
// solution saved and opened again), is no record.
bool earns_record(const model::Game &game);

} // namespace play
