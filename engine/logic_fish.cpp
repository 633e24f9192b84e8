#include "engine/logic_techniques.h"

// Fish: n rows in which a digit's places all lie in the same n columns put the digit
// once in each of those columns, so it leaves the columns' other cells; the same with
// rows and columns swapped. Two lines make an X-wing, three a swordfish, four a
// jellyfish.
namespace logic::techniques {

namespace {

constexpr Technique fishOf(int size)
{
    return size == 2 ? Technique::XWing : size == 3 ? Technique::Swordfish : Technique::Jellyfish;
}

// Base lines are rows 0..8 (cover units columns 9..17) when `byRows`, else the other way.
std::optional<Step> fishFrom(const Position &p, int size, int digit, bool byRows)
{
    const int baseFirst = byRows ? 0 : 9, coverFirst = byRows ? 9 : 0;
    std::array<int, 9> where{};
    int eligible = 0;
    for (int i = 0; i < 9; ++i) {
        where[i] = places(p, baseFirst + i, digit);
        const int n = __builtin_popcount(where[i]);
        if (n >= 2 && n <= size)
            eligible |= 1 << i;
    }
    for (int chosen = eligible; chosen; chosen = (chosen - 1) & eligible) {
        if (__builtin_popcount(chosen) != size)
            continue;
        int covers = 0;
        for (int i = 0; i < 9; ++i)
            if (chosen & (1 << i))
                covers |= where[i];
        if (__builtin_popcount(covers) != size)
            continue;
        Step s;
        for (int j = 0; j < 9; ++j) {
            if (!(covers & (1 << j)))
                continue;
            for (int i = 0; i < 9; ++i) {
                const int k = geometry.cells[coverFirst + j][i];
                if (!has(p.candidates[k], digit))
                    continue;
                if (chosen & (1 << i))
                    s.causes.push_back({k, digit});
                else
                    s.removals.push_back({k, digit});
            }
        }
        if (s.removals.empty())
            continue;
        s.technique = fishOf(size);
        s.rating = baseRating(s.technique);
        for (int i = 0; i < 9; ++i)
            if (chosen & (1 << i))
                s.units.push_back(baseFirst + i);
        for (int j = 0; j < 9; ++j)
            if (covers & (1 << j))
                s.units.push_back(coverFirst + j);
        for (const CellDigit &c : s.causes)
            s.cells.push_back(c.cell);
        return s;
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> fish(const Position &p, int size)
{
    for (int d = 1; d <= 9; ++d)
        for (bool byRows : {true, false})
            if (auto s = fishFrom(p, size, d, byRows))
                return s;
    return std::nullopt;
}

} // namespace logic::techniques
