#pragma once
#include "engine/logic_step.h"

// The techniques of the logical solver, one finder each. A finder looks at a position
// and returns the first step of its kind that changes something, or nothing. The
// solver (logic_solver.h) tries them easiest first.
namespace logic::techniques {

std::optional<Step> fullHouse(const Position &p);
std::optional<Step> hiddenSingle(const Position &p, bool boxes);
std::optional<Step> nakedSingle(const Position &p);
std::optional<Step> pointing(const Position &p);
std::optional<Step> claiming(const Position &p);
std::optional<Step> nakedSubset(const Position &p, int size);
std::optional<Step> hiddenSubset(const Position &p, int size);
std::optional<Step> fish(const Position &p, int size);
std::optional<Step> xyWing(const Position &p);
std::optional<Step> xyzWing(const Position &p);
std::optional<Step> simpleColouring(const Position &p);

// The chains the search may build, each longer than the last only when no shorter
// one removes anything.
enum class ChainKind { X, XY, Alternating };
// `maxLength` bounds the candidates in a chain.
std::optional<Step> chain(const Position &p, ChainKind kind, int maxLength);

// The places of a digit in a unit, as a 9-bit mask over the unit's cells in order.
inline int places(const Position &p, int unit, int digit)
{
    int m = 0;
    for (int i = 0; i < 9; ++i)
        if (has(p.candidates[geometry.cells[unit][i]], digit))
            m |= 1 << i;
    return m;
}

// Whether a unit holds a digit already.
inline bool holds(const Position &p, int unit, int digit)
{
    for (int k : geometry.cells[unit])
        if (p.digits[k] == digit)
            return true;
    return false;
}

} // namespace logic::techniques
