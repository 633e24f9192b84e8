#include "engine/logic_techniques.h"

// Simple colouring. The conjugate pairs of a digit (the two only places of the digit
// in some unit) join cells into chains whose cells take two colours in turn: one
// colour holds the digit throughout, the other nowhere. When two cells of one colour
// see each other, that colour is the false one and the digit leaves all its cells.
// Otherwise a cell that sees both colours cannot hold the digit.
namespace logic::techniques {

namespace {

std::optional<Step> colourStep(const Position &p, int digit, const std::vector<int> &cells,
                               const std::array<int, 81> &colour)
{
    std::vector<int> first, second;
    for (int k : cells)
        (colour[k] == 1 ? first : second).push_back(k);
    Step s;
    for (const auto *side : {&first, &second}) {
        bool clash = false;
        for (std::size_t i = 0; i < side->size() && !clash; ++i)
            for (std::size_t j = i + 1; j < side->size() && !clash; ++j)
                clash = sees((*side)[i], (*side)[j]);
        if (clash) {
            for (int k : *side)
                s.removals.push_back({k, digit});
            break;
        }
    }
    if (s.removals.empty())
        for (int k = 0; k < 81; ++k) {
            if (colour[k] || !has(p.candidates[k], digit))
                continue;
            bool seesFirst = false, seesSecond = false;
            for (int c : first)
                seesFirst = seesFirst || sees(k, c);
            for (int c : second)
                seesSecond = seesSecond || sees(k, c);
            if (seesFirst && seesSecond)
                s.removals.push_back({k, digit});
        }
    if (s.removals.empty())
        return std::nullopt;
    s.technique = Technique::SimpleColouring;
    s.rating = baseRating(s.technique);
    for (int k : first)
        s.causes.push_back({k, digit});
    s.firstColour = int(first.size());
    for (int k : second)
        s.causes.push_back({k, digit});
    s.cells = first;
    s.cells.insert(s.cells.end(), second.begin(), second.end());
    return s;
}

} // namespace

std::optional<Step> simpleColouring(const Position &p)
{
    for (int d = 1; d <= 9; ++d) {
        std::array<std::vector<int>, 81> links;
        for (int u = 0; u < 27; ++u) {
            const int m = places(p, u, d);
            if (__builtin_popcount(m) != 2)
                continue;
            const int a = geometry.cells[u][__builtin_ctz(m)], b = geometry.cells[u][31 - __builtin_clz(m)];
            links[a].push_back(b);
            links[b].push_back(a);
        }
        std::array<bool, 81> seen{};
        for (int start = 0; start < 81; ++start) {
            if (seen[start] || links[start].empty())
                continue;
            // The chain through `start`, coloured 1 and 2 in turn; 0 for cells outside it.
            std::array<int, 81> colour{};
            std::vector<int> cells{start};
            colour[start] = 1;
            seen[start] = true;
            for (std::size_t i = 0; i < cells.size(); ++i)
                for (int next : links[cells[i]])
                    if (!colour[next]) {
                        colour[next] = 3 - colour[cells[i]];
                        seen[next] = true;
                        cells.push_back(next);
                    }
            if (cells.size() < 3)
                continue;
            if (auto s = colourStep(p, d, cells, colour))
                return s;
        }
    }
    return std::nullopt;
}

} // namespace logic::techniques
