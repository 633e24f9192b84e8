#include "engine/logic_techniques.h"

// Intersections: when a digit's places in one unit all lie where it meets a second
// unit, the digit is in that meeting and leaves the rest of the second unit. From a
// box into a row or column it is "pointing"; from a row or column into a box,
// "claiming".
namespace logic::techniques {

namespace {

// The one unit of kind `kind` that holds every cell of `cells`, or -1.
int sharedUnit(const std::vector<int> &cells, UnitKind kind)
{
    const int unit = geometry.units[cells.front()][kind];
    for (int k : cells)
        if (geometry.units[k][kind] != unit)
            return -1;
    return unit;
}

std::optional<Step> locked(const Position &p, Technique technique, int from, int to,
                           std::initializer_list<UnitKind> targets)
{
    for (int u = from; u < to; ++u)
        for (int d = 1; d <= 9; ++d) {
            std::vector<int> cells;
            for (int k : geometry.cells[u])
                if (has(p.candidates[k], d))
                    cells.push_back(k);
            if (cells.size() < 2)
                continue;
            for (UnitKind kind : targets) {
                const int other = sharedUnit(cells, kind);
                if (other < 0)
                    continue;
                Step s;
                for (int k : geometry.cells[other])
                    if (has(p.candidates[k], d) && geometry.units[k][kindOf(u)] != u)
                        s.removals.push_back({k, d});
                if (s.removals.empty())
                    continue;
                s.technique = technique;
                s.rating = baseRating(technique);
                s.units = {u, other};
                s.cells = cells;
                for (int k : cells)
                    s.causes.push_back({k, d});
                return s;
            }
        }
    return std::nullopt;
}

} // namespace

std::optional<Step> pointing(const Position &p) { return locked(p, Technique::Pointing, 18, 27, {Row, Column}); }

std::optional<Step> claiming(const Position &p) { return locked(p, Technique::Claiming, 0, 18, {Box}); }

} // namespace logic::techniques
