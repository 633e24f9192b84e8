#pragma once
#include "engine/game.h"

// The one place that changes the game being played. A command works out the next game
// through the rules and hands it here; it is installed and drawn on the board.
enum class Moves {
    Record, // the change is one step the player can undo
    Keep,   // the undo stack stays as it is
    Clear,  // nothing before this can be undone
};

void play_on(model::Game next, Moves moves);
// A step of the undo stack taken back or again. Returns the step's first cell, or -1
// when there was none.
int undo_move();
int redo_move();
