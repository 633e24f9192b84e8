#pragma once
#include "engine/game_state.h"
#include <set>

// Grids for tests of puzzle making and the board.
namespace grids {

// A complete, valid solution grid, rows from the top, as game::solution holds it.
inline game::Grid known()
{
    static const char *const rows[9] = {
        "123456789", "456789123", "789123456", "231564897", "564897231",
        "897231564", "312645978", "645978312", "978312645",
    };
    game::Grid g{};
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            g[r][c] = qint16(rows[r - 1][c - 1] - '0');
    return g;
}

// Whether every row, column and 3x3 box holds each digit 1..9 once, and the border
// (index 0 and 10) is still 0.
template <class Grid>
bool isComplete(const Grid &g)
{
    for (int i = 0; i <= 10; ++i)
        if (g[0][i] || g[10][i] || g[i][0] || g[i][10])
            return false;
    for (int unit = 0; unit < 9; ++unit) {
        std::set<int> row, column, box;
        for (int n = 0; n < 9; ++n) {
            row.insert(g[unit + 1][n + 1]);
            column.insert(g[n + 1][unit + 1]);
            box.insert(g[unit / 3 * 3 + n / 3 + 1][unit % 3 * 3 + n % 3 + 1]);
        }
        const std::set<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        if (row != digits || column != digits || box != digits)
            return false;
    }
    return true;
}

} // namespace grids
