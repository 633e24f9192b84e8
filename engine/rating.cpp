#include "engine/rating.h"
#include "platform/random.h"
#include <bitset>
#include <cmath>

namespace rating {
namespace {

// The cells the rating knows at the start, row by row (1..9; 0 ends a row): both
// diagonals, row 5 and column 5, less (5, 6), (6, 5) and (6, 4).
constexpr int known[9][9] = {
    {1, 5, 9}, {2, 5, 8}, {3, 5, 7}, {4, 5, 6}, {1, 2, 3, 4, 5, 7, 8, 9}, {6}, {3, 5, 7}, {2, 5, 8}, {1, 5, 9},
};

// The sweep visits the boxes from the centre outwards: the centre, top and bottom
// centre, middle left and right, then the corners. Each box is named by its first
// row and first column.
constexpr int boxFirsts[3] = {1, 4, 7};
constexpr int boxColumn[9] = {2, 2, 2, 1, 3, 1, 3, 1, 3};
constexpr int boxRow[9] = {2, 1, 3, 2, 2, 1, 1, 3, 3};

} // namespace

int candidate_total(const game::Grid &solution)
{
    int grid[10][10] = {};
    for (int row = 1; row <= 9; ++row)
        for (int column : known[row - 1])
            if (column)
                grid[row][column] = solution[row][column];

    int total = 0;
    for (int step = 0; step < 9; ++step) {
        const int top = boxFirsts[boxRow[step] - 1], left = boxFirsts[boxColumn[step] - 1];
        for (int row = top; row < top + 3; ++row) {
            for (int column = left; column < left + 3; ++column) {
                if (grid[row][column])
                    continue;
                // Only the row and the column rule out digits; the box is not consulted.
                std::bitset<10> seen;
                for (int i = 1; i <= 9; ++i) {
                    seen.set(grid[row][i]);
                    seen.set(grid[i][column]);
                }
                for (int d = 9; d >= 1; --d) {
                    if (seen[d])
                        continue;
                    if (!grid[row][column])
                        grid[row][column] = d;
                    ++total;
                }
            }
        }
    }
    return total;
}

double difficulty_of(int total) { return std::min(std::abs(total - 80) * 5 / 100.0, 0.99); }

double rate_difficulty(const game::Grid &solution) { return difficulty_of(candidate_total(solution)); }

double rate_difficulty(const model::Game &game)
{
    // Every kind is rated from its solution alone, so that scores compare across kinds.
    return rate_difficulty(game.solution);
}

int compute_score(double difficulty, int hints, double elapsed, platform::Random &random)
{
    const double base = hints > 80 ? 0.0 : 8000 - (60.0 * hints + elapsed);
    const double x = base / 1000 * difficulty * 2;
    double s = 150 - std::abs(200 - x) / 3;
    if (s > 99)
        s = std::floor(50 * random.next()) + 40;
    // Play so long that s falls below zero scores 0: longer play never scores more.
    return std::max(0, int(std::floor(s)));
}

} // namespace rating
