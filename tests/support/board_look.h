#pragma once
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include <array>

// What the board shows of each cell, read off its fields: what the player sees, to
// compare with what the game holds.
namespace look {

struct Cell {
    QString text;
    quint32 back = cell::White;
    quint32 fore = cell::Black;
    bool enabled = true;
    quint16 marks = 0;

    bool operator==(const Cell &) const = default;
};

using Board = std::array<Cell, 81>;

inline Board read(const Form2 &form)
{
    Board board;
    for (int k = 0; k < 81; ++k) {
        const BoardCell &c = *form.Number[k];
        board[k] = {c.text(), cell::backColor(c), cell::foreColor(c), c.isEnabled(), c.marks()};
    }
    return board;
}

} // namespace look
