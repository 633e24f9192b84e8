#include "engine/answer.h"
#include <algorithm>
#include <bit>
#include <cstdint>

namespace answer {
namespace {

// A branch-and-bound search over the open cells. Each step fills the open cell with
// the fewest digits left, trying the player's digit first, then the digit of
// `solution`, then the others. A branch is dropped when even its upper bound cannot
// beat the best completion found so far:
//
//   entries agreed on so far + for every row (column, box) the number of different
//   digits that its unfilled cells' entries could still get; the smallest of the
//   three sums.
//
// A row can take each digit once, so two entries with the same digit in one row count
// once; an entry whose digit its row, column or box already holds counts nothing.
// The bound never falls below what a branch can really reach, so dropping a branch
// never loses the best completion: a search that runs to its end is exact.
//
// The search also ends as soon as a full grid reaches the bound taken before the
// first step, which on a board that fits some completion comes early, the player's
// digits being tried first. Over thousands of generated puzzles with boards of every
// sort (see bench/bench_answer.cpp) no search took more than about 7,000 steps, a few
// milliseconds. Past `stepLimit` steps the search stops and keeps the best completion
// found so far: still a valid completion of the locked cells that agrees with at
// least as many entries as `solution` does, so every judgement made from it is by the
// rules; it may merely not be the closest of all to the board.
constexpr unsigned AllDigits = 0x3FE; // bits 1..9
constexpr unsigned bit(int d) { return 1u << d; }

struct Units {
    std::array<std::uint8_t, 81> row, column, box;
    constexpr Units() : row(), column(), box()
    {
        for (int k = 0; k < 81; ++k) {
            row[k] = std::uint8_t(k / 9);
            column[k] = std::uint8_t(k % 9);
            box[k] = std::uint8_t(k / 27 * 3 + k % 9 / 3);
        }
    }
};
constexpr Units units;

int digitOf(const game::Grid &g, int k) { return g[k / 9 + 1][k % 9 + 1]; }

bool isComplete(const game::Grid &g)
{
    std::array<unsigned, 9> rows{}, columns{}, boxes{};
    for (int k = 0; k < 81; ++k) {
        const int d = digitOf(g, k);
        if (d < 1 || d > 9)
            return false;
        rows[units.row[k]] |= bit(d);
        columns[units.column[k]] |= bit(d);
        boxes[units.box[k]] |= bit(d);
    }
    for (int u = 0; u < 9; ++u)
        if (rows[u] != AllDigits || columns[u] != AllDigits || boxes[u] != AllDigits)
            return false;
    return true;
}

class Finder {
public:
    Finder(const game::Grid &solution, const Board &board, long stepLimit)
        : solution(solution), board(board), stepLimit(stepLimit)
    {
    }

    Found run()
    {
        found.grid = solution;
        found.agreements = -1;
        if (!lockCells()) {
            found.agreements = agreementsOf(solution);
            return found;
        }
        int entries = 0;
        for (int k = 0; k < 81; ++k)
            entries += entry(k) != 0;
        if (isComplete(solution)) {
            found.agreements = agreementsOf(solution);
            if (found.agreements == entries)
                return found;
        }
        int open = 0;
        for (int k = 0; k < 81; ++k)
            if (grid[k] == 0)
                empties[open++] = std::uint8_t(k);
        step(0, open);
        found.exhaustive = !cut;
        found.nodes = nodes;
        if (found.agreements < 0)
            found.agreements = agreementsOf(solution);
        return found;
    }

private:
    int entry(int k) const
    {
        const int e = board.entry[k];
        return board.locked[k] || e < 1 || e > 9 ? 0 : e;
    }

    int agreementsOf(const game::Grid &g) const
    {
        int n = 0;
        for (int k = 0; k < 81; ++k)
            n += entry(k) != 0 && entry(k) == digitOf(g, k);
        return n;
    }

    unsigned candidates(int k) const
    {
        return AllDigits & ~(rows[units.row[k]] | columns[units.column[k]] | boxes[units.box[k]]);
    }

    void place(int k, int d)
    {
        grid[k] = std::uint8_t(d);
        rows[units.row[k]] |= bit(d);
        columns[units.column[k]] |= bit(d);
        boxes[units.box[k]] |= bit(d);
    }

    void lift(int k, int d)
    {
        grid[k] = 0;
        rows[units.row[k]] &= ~bit(d);
        columns[units.column[k]] &= ~bit(d);
        boxes[units.box[k]] &= ~bit(d);
    }

    // Lays the locked cells' digits; false when they already break the rules.
    bool lockCells()
    {
        for (int k = 0; k < 81; ++k) {
            if (!board.locked[k])
                continue;
            const int d = digitOf(solution, k);
            if (d < 1 || d > 9 || !(candidates(k) & bit(d)))
                return false;
            place(k, d);
        }
        return true;
    }

    // Fills empties[0..open) in every way that can still beat the best found so far.
    void step(int agreed, int open)
    {
        if (++nodes > stepLimit) {
            cut = true;
            return;
        }
        if (open == 0) {
            if (agreed > found.agreements)
                keep(agreed);
            return;
        }

        int pick = 0, fewest = 10;
        unsigned pickDigits = 0;
        std::array<unsigned, 9> rowEntries{}, columnEntries{}, boxEntries{};
        for (int i = 0; i < open; ++i) {
            const int k = empties[i];
            const unsigned digits = candidates(k);
            const int n = std::popcount(digits);
            if (n == 0)
                return;
            if (n < fewest) {
                fewest = n;
                pick = i;
                pickDigits = digits;
            }
            const int e = entry(k);
            if (e != 0 && (digits & bit(e))) {
                rowEntries[units.row[k]] |= bit(e);
                columnEntries[units.column[k]] |= bit(e);
                boxEntries[units.box[k]] |= bit(e);
            }
        }
        int inRows = 0, inColumns = 0, inBoxes = 0;
        for (int u = 0; u < 9; ++u) {
            inRows += std::popcount(rowEntries[u]);
            inColumns += std::popcount(columnEntries[u]);
            inBoxes += std::popcount(boxEntries[u]);
        }
        const int bound = agreed + std::min({inRows, inColumns, inBoxes});
        if (nodes == 1)
            ceiling = bound;
        if (bound <= found.agreements)
            return;

        std::swap(empties[pick], empties[open - 1]);
        const int k = empties[open - 1];
        const int e = entry(k);
        std::array<int, 9> order{};
        int count = 0;
        for (int d : {e, digitOf(solution, k)})
            if (d >= 1 && d <= 9 && (pickDigits & bit(d))) {
                order[count++] = d;
                pickDigits &= ~bit(d);
            }
        for (int d = 1; d <= 9; ++d)
            if (pickDigits & bit(d))
                order[count++] = d;

        for (int i = 0; i < count && !cut && found.agreements < ceiling; ++i) {
            const int d = order[i];
            place(k, d);
            step(agreed + (d == e), open - 1);
            lift(k, d);
        }
    }

    void keep(int agreed)
    {
        found.agreements = agreed;
        for (int k = 0; k < 81; ++k)
            found.grid[k / 9 + 1][k % 9 + 1] = qint16(grid[k]);
    }

    const game::Grid &solution;
    const Board &board;
    const long stepLimit;
    std::array<std::uint8_t, 81> grid{};
    std::array<unsigned, 9> rows{}, columns{}, boxes{};
    std::array<std::uint8_t, 81> empties{};
    Found found;
    long nodes = 0;
    int ceiling = 81;
    bool cut = false;
};

} // namespace

Found search(const game::Grid &solution, const Board &board, long stepLimit)
{
    return Finder(solution, board, stepLimit).run();
}

} // namespace answer
