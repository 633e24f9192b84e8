#include "windows/board_reading.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"

namespace judge {

Board read(const Form2 &form)
{
    Board board;
    for (int k = 0; k < 81; ++k) {
        const BoardCell &c = *form.Number[k];
        board.text[k] = c.text();
        board.locked[k] = !c.isEnabled() && cell::backColor(c) == cell::Given;
    }
    return board;
}

} // namespace judge
