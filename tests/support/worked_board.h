#pragma once
#include "commands/current_game.h"
#include "engine/cell.h"
#include "engine/game_state.h"
#include "engine/givens.h"
#include "windows/board_window.h"
#include <QList>
#include <QStringList>

// A known solution grid and ways to put entries on a board laid from it.
namespace worked {

inline game::Grid grid(const QStringList &rows)
{
    game::Grid g{};
    for (int row = 1; row <= 9; ++row)
        for (int column = 1; column <= 9; ++column)
            g[row][column] = qint16(rows[row - 1][column - 1].digitValue());
    return g;
}

// Each row is the one above shifted by three, or by one at a band's edge.
inline const QStringList rows = {"123456789", "456789123", "789123456", "234567891", "567891234",
                                 "891234567", "345678912", "678912345", "912345678"};

// Another completion of the same 30 givens: rows 7 to 9 swap 3 with 6 in places.
inline const QStringList alternative = {"123456789", "456789123", "789123456", "234567891", "567891234",
                                        "891234567", "645378912", "378912645", "912645378"};

inline int digitAt(const game::Grid &g, int k) { return g[cell::rowOf(k)][cell::columnOf(k)]; }
inline QString textAt(const game::Grid &g, int k) { return cell::digit(digitAt(g, k)); }
// A digit that is wrong for open cell k in every completion of the givens of
// `solution`: the digit of a given in its box (every box holds one).
inline int wrongAt(const game::Grid &solution, int k)
{
    const int top = (cell::rowOf(k) - 1) / 3 * 3 + 1, left = (cell::columnOf(k) - 1) / 3 * 3 + 1;
    for (int i = 0; i < 9; ++i)
        if (is_given(top + i / 3, left + i % 3))
            return solution[top + i / 3][left + i % 3];
    return 0;
}
// The same for the game being played, as a cell's text.
inline QString wrongAt(int k) { return cell::digit(wrongAt(game::current().solution, k)); }

// The game being played with `change` made to it, drawn on the board when there is one.
template <class Change>
void changeGame(Change change)
{
    model::Game g = game::current();
    change(g);
    play_on(std::move(g), Moves::Keep);
}

// The cells a player can type in, in cell order.
inline QList<int> openCells(const Form2 &board)
{
    QList<int> open;
    for (int k = 0; k < 81; ++k)
        if (board.Number[k]->isEnabled())
            open.append(k);
    return open;
}

// Marks cell k as wrong, as CHECK's marking leaves a cell.
inline void markWrong(int k) { changeGame([k](model::Game &g) { g.cells[k].wrong = true; }); }

// Fills every open cell with its digit of `g`.
inline void fill(Form2 &board, const game::Grid &g)
{
    for (int k : openCells(board))
        board.Number[k]->setText(textAt(g, k));
}

// Fills the open cells from game::current().solution, then makes the first `blanks` of them
// empty and the last `wrong` of them wrong.
inline void enter(Form2 &board, int wrong, int blanks)
{
    const QList<int> open = openCells(board);
    fill(board, game::current().solution);
    for (int i = 0; i < blanks; ++i)
        board.Number[open[i]]->setText("");
    for (int i = open.size() - wrong; i < open.size(); ++i)
        board.Number[open[i]]->setText(wrongAt(open[i]));
}

} // namespace worked
