#include "engine/answer_count.h"
#include <optional>

namespace logic {

namespace {

// A depth-first search that fills, at each step, the empty cell with the fewest
// digits left; rows, columns and boxes keep the digits they hold as bit masks.
class Search {
public:
    // False when the digits already clash.
    bool load(const Grid &digits)
    {
        grid = digits;
        for (int k = 0; k < 81; ++k) {
            const int d = digits[k];
            if (d == 0)
                continue;
            if (d < 1 || d > 9 || !has(free(k), d))
                return false;
            mark(k, d);
        }
        return true;
    }

    // Runs until `found` returns true for a completion, or every branch is done.
    template <class Found>
    bool run(Found &found, std::mt19937_64 *random = nullptr)
    {
        int best = -1, fewest = 10;
        Mask bestDigits = 0;
        for (int k = 0; k < 81; ++k) {
            if (grid[k])
                continue;
            const Mask digits = free(k);
            const int n = count(digits);
            if (n < fewest) {
                fewest = n;
                best = k;
                bestDigits = digits;
                if (n <= 1)
                    break;
            }
        }
        if (best < 0)
            return found(grid);
        while (bestDigits) {
            int d = firstDigit(bestDigits);
            if (random) {
                for (std::uint64_t skip = below(*random, std::uint64_t(count(bestDigits))); skip; --skip)
                    d = firstDigit(Mask(bestDigits & ~(bit(d + 1) - 1)));
            }
            bestDigits = Mask(bestDigits & ~bit(d));
            grid[best] = d;
            mark(best, d);
            const bool stop = run(found, random);
            unmark(best, d);
            grid[best] = 0;
            if (stop)
                return true;
        }
        return false;
    }

private:
    Mask free(int k) const { return Mask(All & ~(rows[rowOf(k)] | columns[columnOf(k)] | boxes[boxOf(k)])); }
    void mark(int k, int d)
    {
        rows[rowOf(k)] |= bit(d);
        columns[columnOf(k)] |= bit(d);
        boxes[boxOf(k)] |= bit(d);
    }
    void unmark(int k, int d)
    {
        rows[rowOf(k)] &= Mask(~bit(d));
        columns[columnOf(k)] &= Mask(~bit(d));
        boxes[boxOf(k)] &= Mask(~bit(d));
    }

    Grid grid{};
    std::array<Mask, 9> rows{}, columns{}, boxes{};
};

} // namespace

int countCompletions(const Grid &digits, int limit)
{
    Search search;
    if (!search.load(digits))
        return 0;
    int n = 0;
    auto found = [&](const Grid &) { return ++n >= limit; };
    search.run(found);
    return n;
}

std::optional<Grid> completion(const Grid &digits)
{
    Search search;
    std::optional<Grid> out;
    if (!search.load(digits))
        return out;
    auto found = [&](const Grid &g) {
        out = g;
        return true;
    };
    search.run(found);
    return out;
}

bool allows(Grid digits, int k, int digit)
{
    digits[k] = digit;
    return countCompletions(digits, 1) > 0;
}

Grid randomGrid(std::mt19937_64 &random)
{
    Search search;
    search.load(Grid{});
    Grid out{};
    auto found = [&](const Grid &g) {
        out = g;
        return true;
    };
    search.run(found, &random);
    return out;
}

std::uint64_t below(std::mt19937_64 &random, std::uint64_t n)
{
    // The largest multiple of n that the generator's range holds; draws above it are
    // drawn again so that every value is equally likely.
    const std::uint64_t limit = ~std::uint64_t(0) - ~std::uint64_t(0) % n;
    std::uint64_t x;
    do
        x = random();
    while (x >= limit);
    return x % n;
}

} // namespace logic
