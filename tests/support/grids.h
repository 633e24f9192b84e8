#pragma once
#include "engine/givens.h"
#include "engine/game_state.h"
#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <utility>

// Grids for tests of puzzle making and the board.
namespace grids {

// A complete, valid solution grid, rows from the top, as a game's solution holds it.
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

// Visits the completions of the givens of `g`, each valid grid that keeps them, until
// `visit` returns true. Each step fills the cell with the fewest fitting digits; with
// `random`, its digits come in random order but for its digit of `g`, which comes last.
template <class Visit>
void completions(const game::Grid &g, std::mt19937 *random, Visit visit)
{
    game::Grid out{};
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            if (is_given(r, c))
                out[r][c] = g[r][c];
    const auto fits = [&out](int r, int c, int d) {
        const int top = (r - 1) / 3 * 3 + 1, left = (c - 1) / 3 * 3 + 1;
        for (int i = 0; i < 9; ++i)
            if (out[r][i + 1] == d || out[i + 1][c] == d || out[top + i / 3][left + i % 3] == d)
                return false;
        return true;
    };
    const auto fill = [&](auto &self) -> bool {
        int bestR = 0, bestC = 0, fewest = 10;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) {
                if (out[r][c])
                    continue;
                int n = 0;
                for (int d = 1; d <= 9; ++d)
                    n += fits(r, c, d);
                if (n < fewest) {
                    fewest = n;
                    bestR = r;
                    bestC = c;
                }
            }
        if (fewest == 10)
            return visit(std::as_const(out));
        const int r = bestR, c = bestC;
        std::array<int, 9> order{1, 2, 3, 4, 5, 6, 7, 8, 9};
        if (random) {
            std::swap(order[g[r][c] - 1], order[8]);
            std::shuffle(order.begin(), order.begin() + 8, *random);
        }
        for (int d : order) {
            if (!fits(r, c, d))
                continue;
            out[r][c] = qint16(d);
            if (self(self))
                return true;
        }
        out[r][c] = 0;
        return false;
    };
    fill(fill);
}

// A completion of the givens of `g` picked at random, unlike `g` wherever the givens
// allow. It is `g` itself only when the givens have no other completion.
inline game::Grid anotherCompletion(const game::Grid &g, std::mt19937 &random)
{
    game::Grid found{};
    completions(g, &random, [&found](const game::Grid &grid) {
        found = grid;
        return true;
    });
    return found;
}

} // namespace grids
