#pragma once
#include "engine/graded_game.h"
#include <optional>

// One graded puzzle made ahead, on a thread of the lowest priority, for the grade the
// player chose, so that NEW PUZZLE can lay it at once. The thread makes one puzzle and
// ends; taking that puzzle starts the next one.
namespace puzzle_ahead {

// Starts making a puzzle of `choice`'s grade unless one is ready or on its way. Classic
// and daily choices need none.
void prepare(puzzle::Choice choice);

// The puzzle made ahead for `choice`, taken, or nothing when none is ready yet.
std::optional<model::Game> take(puzzle::Choice choice);

// Whether a puzzle for `choice` is ready.
bool ready(puzzle::Choice choice);

// A seed for a puzzle's generator from the game's random source; the GUI thread's alone.
std::uint64_t freshSeed();

// Stops the thread at its next attempt and forgets what it made: when the program ends,
// and between tests.
void stop();

} // namespace puzzle_ahead
