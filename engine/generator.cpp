#include "engine/generator.h"
#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include <algorithm>

void Random_no(Candidates &list)
{
    for (int p = 1; p <= 9; ++p) {
        int v = 0;
        do
            v = int(9 * platform::rnd()) + 1;
        while (std::find(list.begin() + 1, list.end(), v) != list.end());
        list[p] = v;
    }
}

void Choose(const Candidates &list, WorkGrid &grid, int x, int y)
{
    const int boxRow = (y - 1) / 3 * 3 + 1;
    const int boxColumn = (x - 1) / 3 * 3 + 1;
    for (int n = 1; n <= 9; ++n) {
        const int d = list[n];
        bool clash = false;
        for (int i = 1; i <= 9 && !clash; ++i)
            clash = grid[i][x] == d || grid[y][i] == d;
        for (int r = boxRow; r < boxRow + 3 && !clash; ++r)
            for (int c = boxColumn; c < boxColumn + 3 && !clash; ++c)
                clash = grid[r][c] == d;
        if (!clash) {
            grid[y][x] = d;
            return;
        }
    }
}

bool generate()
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
            game::solution[y][x] = qint16(grid[y][x]);
    return true;
}
