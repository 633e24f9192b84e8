#pragma once
#include "engine/game.h"
#include <array>

// Pencil marks: the digits a player notes in an empty open cell; an entry clears them. A
// cell's marks are a set of the digits 1..9, held as bits (bit d for digit d).
namespace marks {

inline constexpr quint16 All = 0x3FE; // the digits 1..9

constexpr quint16 bit(int digit) { return quint16(1u << digit); }
constexpr bool has(quint16 set, int digit) { return set & bit(digit); }

// The 20 cells that share a row, a column or a box with cell k.
const std::array<int, 20> &peers(int k);

// Switches one mark of an empty open cell on or off; givens, hints and entries hold none.
model::Game toggled(model::Game game, int k, int digit);

// The entry in cell k takes its digit off the marks of the cell's row, column and box.
model::Game removedFromPeers(model::Game game, int k);

// The digits that no entry, given or hint of cell k's row, column and box holds.
quint16 candidates(const model::Game &game, int k);

// Every open, empty cell's marks set to its candidates.
model::Game filledCandidates(model::Game game);
model::Game cleared(model::Game game);

} // namespace marks
