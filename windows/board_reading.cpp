/*
 * Turns the board window's 81 cells into a play::Board of plain values and back: write() compares
 * exactly the fields read() takes, so a board read and written again changes nothing.
 */
#include "windows/board_reading.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"

namespace play {

Board read(const Form2 &form)
{
    Board board;
    for (int k = 0; k < 81; ++k) {
        const BoardCell &c = *form.Number[k];
        board[k] = {c.text(), cell::backColor(c), cell::foreColor(c), c.isEnabled(), c.marks()};
    }
    return board;
}

void write(Form2 &form, const Board &board)
{
    for (int k = 0; k < 81; ++k) {
        BoardCell &c = *form.Number[k];
        const Cell &to = board[k];
        // Each property is set only when it differs from the board's value, so an unchanged cell
        // is left alone.
        if (c.isEnabled() != to.enabled)
            c.setEnabled(to.enabled);
        if (c.text() != to.text)
            c.setText(to.text);
        if (cell::backColor(c) != to.back)
            cell::setBackColor(c, to.back);
        if (cell::foreColor(c) != to.fore)
            cell::setForeColor(c, to.fore);
        c.setMarks(to.marks);
    }
}

} // namespace play
