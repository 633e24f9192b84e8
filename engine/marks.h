#pragma once
#include "engine/history.h"
#include "engine/play.h"
#include <QString>
#include <array>

// Pencil marks: the digits a player notes in an open cell besides its one entry. A
// cell's marks are a set of the digits 1..9, held as bits (bit d for digit d).
namespace marks {

inline constexpr quint16 All = 0x3FE; // the digits 1..9

constexpr quint16 bit(int digit) { return quint16(1u << digit); }
constexpr bool has(quint16 set, int digit) { return set & bit(digit); }

// What a screen reader says of a cell's marks: "marks 2, 5, 7", or "" for none.
QString spoken(quint16 set);

// The 20 cells that share a row, a column or a box with cell k.
std::array<int, 20> peers(int k);

// Whether a cell takes marks: open (enabled) cells only; givens and hints hold none.
inline bool open(const play::Cell &c) { return c.enabled; }

// Switches one mark of an open cell on or off.
void toggle(play::Board &board, int k, int digit);

// The entry just made in cell k takes its digit off the marks of the cell's row,
// column and box.
void removeFromPeers(play::Board &board, int k);

// The digits that no entry, given or hint of cell k's row, column and box holds.
quint16 candidates(const play::Board &board, int k);

// Every open, empty cell's marks set to its candidates.
void fillCandidates(play::Board &board);
void clearAll(play::Board &board);

// What changed in the entries and marks from one board to the other: one step of the history.
history::Step changes(const play::Board &before, const play::Board &after);
// Takes a step back (undo) or again (redo) on the board.
void apply(play::Board &board, const history::Step &step, bool back);

} // namespace marks
