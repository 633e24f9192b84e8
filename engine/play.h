#pragma once
#include "engine/cell.h"
#include "engine/game_state.h"
#include "engine/judge.h"
#include <QString>
#include <array>

// CHECK, HINT, SOLVE and DONE over a board held as plain values, so that they run
// and are tested without a window. The board window is read into a play::Board, the
// rule runs, and the board is written back: the cells stay the only record of play.
namespace play {

// One cell as the board window shows it.
struct Cell {
    QString text;
    quint32 back = cell::White;
    quint32 fore = cell::Black;
    bool enabled = true;
    quint16 marks = 0; // pencil marks: bit d set for the digit d, 1..9

    bool operator==(const Cell &) const = default;
};

using Board = std::array<Cell, 81>;

// The digit 1..9 a cell holds, or 0 when it holds none.
inline int digitOf(const Cell &c)
{
    const int d = c.text.toInt();
    return d >= 1 && d <= 9 ? d : 0;
}

// What the judge sees: the texts, and which cells are givens or hints.
judge::Board judged(const Board &board);

// A puzzle usually has several completions; the player is judged against the one
// that agrees with the most entries, so that a board heading for any of them is right
// as far as it goes. From here on it is the solution that Save and the worksheet see.
void take_closest_answer(const Board &board);

// CHECK's count, after the closest answer is taken. An entry that show_mistakes had
// turned white on black and that is now correct looks open again.
judge::Tally check(Board &board);

// CHECK's "Shall I show you where?": every open cell on the mistake colour where it is
// wrong, white elsewhere.
void mark_mistakes(Board &board);

// HINT: counts a hint, takes the closest answer and fills one empty cell with its
// digit as a locked given. Returns the cell, or -1 when no cell was empty.
int hint(Board &board);

// SOLVE and the solution shown after DONE: every cell holds the solution's digit,
// white on the given colour, locked.
void Solve_it(Board &board);

// DONE's count, after the closest answer is taken: 81 right cells finish the puzzle.
judge::Tally done(const Board &board);

// Marks in white on black every filled cell whose table entry is not "0".
void show_mistakes(Board &board, const std::array<std::array<QString, 10>, 10> &table);

} // namespace play
