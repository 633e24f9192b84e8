#pragma once

// The fixed pattern of 30 givens laid over every puzzle: both diagonals, row 5 and
// column 5, less row 4 column 5, row 5 column 6 and row 6 column 4. Rows and columns
// count 1..9 from the top left.
constexpr bool is_given(int row, int column)
{
    if (row == 6 && column == 4)
        return false;
    return row == column || row + column == 10 || (row == 5 && column != 6) || (column == 5 && row != 4);
}
