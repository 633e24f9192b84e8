#pragma once
#include "engine/game.h"
#include <array>

// What the board may point out about the cells while a player looks for the next move.
// Clashes are judged by the rules alone: a digit that repeats in a row, column or box,
// whatever the solution holds.
namespace highlight {

enum Flag : quint8 {
    Unit = 1,      // in the focused cell's row, column or box
    SameDigit = 2, // holds the focused cell's digit, or the digit the player picked
    Clash = 4,     // its digit repeats in its row, column or box
};

struct Shown {
    bool units = false;
    bool digits = false;
    bool clashes = false;
    int digit = 0; // the digit 1..9 the player picked to see everywhere; 0: the focused cell's

    bool any() const { return units || digits || clashes; }
};

// The flags of every cell with the cell `focused` (-1 for none) and the highlights shown.
std::array<quint8, 81> flags(const model::Game &game, int focused, Shown shown);

// Where cell k's digit repeats: in its row, its column, its box (each may be false).
struct Repeats {
    bool row = false;
    bool column = false;
    bool box = false;

    bool any() const { return row || column || box; }
};

Repeats repeats(const model::Game &game, int k);

} // namespace highlight
