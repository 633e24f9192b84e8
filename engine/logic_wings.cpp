#include "engine/logic_techniques.h"

// Wings: a pivot cell and two pincer cells it sees. XY-wing: the pivot holds xy and
// the pincers xz and yz; whichever digit the pivot takes, one pincer is z, so z
// leaves every cell that sees both pincers. XYZ-wing: the pivot holds xyz and the
// pincers xz and yz; one of the three is z, so z leaves every cell that sees all three.
namespace logic::techniques {

namespace {

std::optional<Step> wing(const Position &p, bool withZInPivot)
{
    const int pivotSize = withZInPivot ? 3 : 2;
    for (int k = 0; k < 81; ++k) {
        const Mask pivot = p.candidates[k];
        if (count(pivot) != pivotSize)
            continue;
        for (int ia = 0; ia < 20; ++ia) {
            const int a = geometry.peers[k][ia];
            const Mask ca = p.candidates[a];
            if (count(ca) != 2 || count(Mask(ca & pivot)) != (withZInPivot ? 2 : 1))
                continue;
            for (int ib = ia + 1; ib < 20; ++ib) {
                const int b = geometry.peers[k][ib];
                const Mask cb = p.candidates[b];
                if (count(cb) != 2 || cb == ca)
                    continue;
                const Mask z = Mask(ca & cb);
                if (count(z) != 1)
                    continue;
                if (withZInPivot ? (Mask(ca | cb) != pivot) : (Mask((ca | cb) & ~z) != pivot || (pivot & z)))
                    continue;
                const int digit = firstDigit(z);
                Step s;
                for (int t = 0; t < 81; ++t)
                    if (t != k && t != a && t != b && has(p.candidates[t], digit) && sees(t, a) && sees(t, b) &&
                        (!withZInPivot || sees(t, k)))
                        s.removals.push_back({t, digit});
                if (s.removals.empty())
                    continue;
                s.technique = withZInPivot ? Technique::XYZWing : Technique::XYWing;
                s.rating = baseRating(s.technique);
                s.cells = {k, a, b};
                for (int c : s.cells)
                    for (int d = 1; d <= 9; ++d)
                        if (has(p.candidates[c], d))
                            s.causes.push_back({c, d});
                return s;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> xyWing(const Position &p) { return wing(p, false); }

std::optional<Step> xyzWing(const Position &p) { return wing(p, true); }

} // namespace logic::techniques
