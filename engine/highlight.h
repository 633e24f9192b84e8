#pragma once
#include "engine/play.h"
#include <QString>
#include <array>

// What the board may point out about the cells while a player looks for the next move.
// Clashes are judged by the rules alone: a digit that repeats in a row, column or box,
// whatever the solution holds.
namespace highlight {

enum Flag : quint8 {
    Unit = 1,      // in the focused cell's row, column or box
    SameDigit = 2, // holds the focused cell's digit
    Clash = 4,     // its digit repeats in its row, column or box
};

struct Shown {
    bool units = false;
    bool digits = false;
    bool clashes = false;
};

// The flags of every cell with the cell `focused` (-1 for none) and the highlights shown.
std::array<quint8, 81> flags(const play::Board &board, int focused, Shown shown);

// How cell k clashes, for a screen reader: "repeats the 4 in row 2 and box 1", or "".
QString clash(const play::Board &board, int k);

} // namespace highlight
