#include "engine/generator.h"
#include "platform/clock.h"
#include "platform/random.h"

// A repeat is drawn again. The digits placed so far are kept as bits, which answers
// "is it in the list already" as scanning the list would, since the positions not
// yet filled hold no digit.
void Random_no(Candidates &list)
{
    platform::Random &source = platform::Service<platform::Random>::get();
    unsigned placed = 0;
    for (int p = 1; p <= 9; ++p) {
        int v = 0;
        do
            v = int(9 * source.next()) + 1;
        while (placed & (1u << v));
        placed |= 1u << v;
        list[p] = v;
    }
}

// The digits in the cell's row, column and box are gathered as bits first, so each
// candidate is tested with one look rather than against 27 cells.
void Choose(const Candidates &list, WorkGrid &grid, int x, int y)
{
    const int boxRow = (y - 1) / 3 * 3 + 1;
    const int boxColumn = (x - 1) / 3 * 3 + 1;
    unsigned used = 0;
    for (int i = 1; i <= 9; ++i)
        used |= 1u << grid[i][x] | 1u << grid[y][i];
    for (int r = boxRow; r < boxRow + 3; ++r)
        for (int c = boxColumn; c < boxColumn + 3; ++c)
            used |= 1u << grid[r][c];
    for (int n = 1; n <= 9; ++n) {
        const int d = list[n];
        if (!(used & (1u << d))) {
            grid[y][x] = d;
            return;
        }
    }
}

bool generate(game::Grid &solution)
{
    platform::randomize(platform::now());
    WorkGrid grid{};
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            Candidates list{};
            Random_no(list);
            Choose(list, grid, x, y);
            if (grid[y][x] == 0)
                return false;
        }
    }
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            solution[y][x] = qint16(grid[y][x]);
    return true;
}
