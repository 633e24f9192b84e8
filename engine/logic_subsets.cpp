/*
 * Searches the 27 units in order for naked and hidden subsets and returns the first one that
 * removes a candidate. Each search marks the eligible positions of a unit, walks their subsets of
 * the wanted size, checks that the union has exactly that size, and collects the removals.
 * subsetStep then builds the Step, whose causes are the subset's digits in its cells.
 */
#include "engine/logic_techniques.h"
#include <algorithm>

// Subsets. Naked: n cells of a unit whose candidates together are n digits hold those
// digits, which leave every other cell of each unit the n cells share. Hidden: n
// digits whose places in a unit together are n cells fill those cells, which keep no
// other candidate.
namespace logic::techniques {

namespace {

constexpr Technique nakedOf(int size)
{
    // Any size other than 2 or 3 maps to the quad.
    return size == 2 ? Technique::NakedPair : size == 3 ? Technique::NakedTriple : Technique::NakedQuad;
}

constexpr Technique hiddenOf(int size)
{
    return size == 2 ? Technique::HiddenPair : size == 3 ? Technique::HiddenTriple : Technique::HiddenQuad;
}

Step subsetStep(Technique t, std::vector<int> units, const Position &p, const std::vector<int> &cells, Mask digits)
{
    Step s;
    s.technique = t;
    s.rating = baseRating(t);
    s.units = std::move(units);
    s.cells = cells;
    // Only candidates that lie both in the cell and in the subset's digits are causes. For a
    // hidden subset, the cell's other candidates are the removals instead.
    for (int k : cells)
        for (int d = 1; d <= 9; ++d)
            if (has(p.candidates[k], d) && has(digits, d))
                s.causes.push_back({k, d});
    return s;
}

} // namespace

std::optional<Step> nakedSubset(const Position &p, int size)
{
    for (int u = 0; u < 27; ++u) {
        int eligible = 0;
        for (int i = 0; i < 9; ++i) {
            const Mask c = p.candidates[geometry.cells[u][i]];
            // Filled cells have no candidates, so they drop out here. A cell with more than `size`
            // candidates cannot belong to a subset of that size.
            if (c && count(c) <= size)
                eligible |= 1 << i;
        }
        // Submask walk: (chosen - 1) & eligible visits every non-empty subset of eligible in
        // descending order. For eligible 1011 this gives 1011, 1010, 1001, 1000, 0011, 0010, 0001.
        for (int chosen = eligible; chosen; chosen = (chosen - 1) & eligible) {
            if (__builtin_popcount(chosen) != size)
                continue;
            std::vector<int> cells;
            Mask digits = 0;
            for (int i = 0; i < 9; ++i)
                if (chosen & (1 << i)) {
                    cells.push_back(geometry.cells[u][i]);
                    digits |= p.candidates[cells.back()];
                }
            // The cells' candidates must come to exactly `size` digits. For example, cells holding
            // 12, 23 and 13 unite to 123, a naked triple.
            if (count(digits) != size)
                continue;
            std::vector<int> shared;
            // A unit of one kind is kept only when every chosen cell is in it. The subset can
            // therefore clear a line and a box at once.
            for (int kind = 0; kind < 3; ++kind) {
                const int unit = geometry.units[cells.front()][kind];
                bool all = true;
                for (int k : cells)
                    all = all && geometry.units[k][kind] == unit;
                if (all)
                    shared.push_back(unit);
            }
            std::vector<CellDigit> removals;
            for (int unit : shared)
                for (int k : geometry.cells[unit]) {
                    bool inside = false;
                    for (int c : cells)
                        inside = inside || c == k;
                    const Mask hit = Mask(p.candidates[k] & digits);
                    if (inside || !hit)
                        continue;
                    for (int d = 1; d <= 9; ++d)
                        if (has(hit, d) && std::find(removals.begin(), removals.end(), CellDigit{k, d}) == removals.end())
                            removals.push_back({k, d});
                }
            // A subset that removes nothing is passed over so that the search goes on to the next
            // one.
            if (removals.empty())
                continue;
            Step s = subsetStep(nakedOf(size), shared, p, cells, digits);
            s.removals = std::move(removals);
            return s;
        }
    }
    return std::nullopt;
}

std::optional<Step> hiddenSubset(const Position &p, int size)
{
    for (int u = 0; u < 27; ++u) {
        std::array<int, 10> where{};
        Mask eligible = 0;
        for (int d = 1; d <= 9; ++d) {
            where[d] = places(p, u, d);
            if (where[d] && __builtin_popcount(where[d]) <= size)
                eligible |= bit(d);
        }
        for (Mask chosen = eligible; chosen; chosen = Mask((chosen - 1) & eligible)) {
            if (count(chosen) != size)
                continue;
            int cellsMask = 0;
            for (int d = 1; d <= 9; ++d)
                if (has(chosen, d))
                    cellsMask |= where[d];
            // The chosen digits' places must together cover exactly `size` cells.
            if (__builtin_popcount(cellsMask) != size)
                continue;
            std::vector<int> cells;
            std::vector<CellDigit> removals;
            for (int i = 0; i < 9; ++i)
                if (cellsMask & (1 << i)) {
                    const int k = geometry.cells[u][i];
                    cells.push_back(k);
                    for (int d = 1; d <= 9; ++d)
                        if (has(p.candidates[k], d) && !has(chosen, d))
                            removals.push_back({k, d});
                }
            if (removals.empty())
                continue;
            Step s = subsetStep(hiddenOf(size), {u}, p, cells, chosen);
            s.removals = std::move(removals);
            return s;
        }
    }
    return std::nullopt;
}

} // namespace logic::techniques
