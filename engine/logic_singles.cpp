/*
 * Finds placements of single digits: full houses, hidden singles in boxes or in rows and columns,
 * and naked singles. Each function returns the first it meets, in unit or cell order, as a Step
 * built by placing. That Step holds the placement, its cell and one cause.
 */
#include "engine/logic_techniques.h"

// Singles: a digit placed because its cell or its unit leaves no other choice.
namespace logic::techniques {

namespace {

Step placing(Technique t, int unit, int k, int digit)
{
    Step s;
    s.technique = t;
    s.rating = baseRating(t);
    // A unit of -1, as nakedSingle passes, leaves the step with no units.
    if (unit >= 0)
        s.units = {unit};
    s.cells = {k};
    s.causes = {{k, digit}};
    s.placement = CellDigit{k, digit};
    return s;
}

} // namespace

std::optional<Step> fullHouse(const Position &p)
{
    for (int u = 0; u < 27; ++u) {
        int empty = -1, empties = 0;
        Mask present = 0;
        for (int k : geometry.cells[u]) {
            if (p.digits[k])
                present |= bit(p.digits[k]);
            else {
                empty = k;
                ++empties;
            }
        }
        const Mask missing = Mask(All & ~present);
        // A full house needs exactly one empty cell, one missing digit and that digit still a
        // candidate there. A row holding 1..8 with 9 among the empty cell's candidates places 9. A
        // row with a repeated digit misses two digits and gives nothing.
        if (empties == 1 && count(missing) == 1 && (p.candidates[empty] & missing))
            return placing(Technique::FullHouse, u, empty, firstDigit(missing));
    }
    return std::nullopt;
}

std::optional<Step> hiddenSingle(const Position &p, bool boxes)
{
    const int from = boxes ? 18 : 0, to = boxes ? 27 : 18;
    for (int u = from; u < to; ++u)
        for (int d = 1; d <= 9; ++d) {
            const int m = places(p, u, d);
            // m holds the digit's places in the unit by position; m & (m - 1) is zero only when
            // exactly one bit is set.
            if (m && (m & (m - 1)) == 0)
                return placing(boxes ? Technique::HiddenSingleBox : Technique::HiddenSingleLine, u,
                               geometry.cells[u][__builtin_ctz(m)], d);
        }
    return std::nullopt;
}

std::optional<Step> nakedSingle(const Position &p)
{
    // An empty cell with no candidates at all never counts as a single.
    for (int k = 0; k < 81; ++k)
        if (p.digits[k] == 0 && count(p.candidates[k]) == 1)
            return placing(Technique::NakedSingle, -1, k, firstDigit(p.candidates[k]));
    return std::nullopt;
}

} // namespace logic::techniques
