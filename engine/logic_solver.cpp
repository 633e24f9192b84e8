/*
 * Rates and grades puzzles with a ladder of techniques. nextStep tries each rung, easiest first,
 * and then chains by length, never going past the ladder's hardest rating. rate applies steps from
 * the givens until the board is solved or no step is found, keeping the hardest rating met. grade
 * maps that rating onto a band.
 */
#include "engine/logic_solver.h"
#include "engine/logic_techniques.h"

namespace logic {

namespace {

using namespace techniques;

struct Rung {
    int rating; // tenths: the technique's easiest case
    std::optional<Step> (*find)(const Position &);
};

// The ladder below the chains, easiest first.
const Rung rungs[] = {
    {10, fullHouse},
    {12, [](const Position &p) { return hiddenSingle(p, true); }},
    {15, [](const Position &p) { return hiddenSingle(p, false); }},
    {23, nakedSingle},
    {26, pointing},
    {28, claiming},
    {30, [](const Position &p) { return nakedSubset(p, 2); }},
    {32, [](const Position &p) { return fish(p, 2); }},
    {34, [](const Position &p) { return hiddenSubset(p, 2); }},
    {36, [](const Position &p) { return nakedSubset(p, 3); }},
    {38, [](const Position &p) { return fish(p, 3); }},
    {40, [](const Position &p) { return hiddenSubset(p, 3); }},
    {42, xyWing},
    {44, xyzWing},
    {50, [](const Position &p) { return nakedSubset(p, 4); }},
    {52, [](const Position &p) { return fish(p, 4); }},
    {54, [](const Position &p) { return hiddenSubset(p, 4); }},
    {65, simpleColouring},
};

} // namespace

std::optional<Step> nextStep(const Position &position, const Ladder &ladder)
{
    for (const Rung &rung : rungs) {
        // The rungs rise in rating, so once one is too hard every later rung is too. The function
        // returns here, and chains are not tried at all.
        if (rung.rating > ladder.hardest)
            return std::nullopt;
        if (auto step = rung.find(position))
            return step;
    }
    // Chains, shortest first, and of one length the simpler kinds first.
    for (int length = 4; length <= ladder.longestChain; length += 2)
        for (ChainKind kind : {ChainKind::X, ChainKind::XY, ChainKind::Alternating}) {
            const Technique t = kind == ChainKind::X    ? Technique::XChain
                                : kind == ChainKind::XY ? Technique::XYChain
                                                        : Technique::AlternatingChain;
            // Skipping rather than returning, because a chain's rating depends on both its kind
            // and its length.
            if (chainRating(t, length) > ladder.hardest)
                continue;
            if (auto step = chain(position, kind, length))
                return step;
        }
    return std::nullopt;
}

Rating rate(const Grid &givens, const Ladder &ladder)
{
    Rating r;
    Position p = Position::of(givens);
    // Ends when the board is solved or when no step is found. reached then shows the digits where
    // the rating stopped.
    while (!p.solved()) {
        const std::optional<Step> step = nextStep(p, ladder);
        if (!step)
            break;
        // Strictly greater, so among equal ratings the first technique met is kept.
        if (step->rating > r.hardest) {
            r.hardest = step->rating;
            r.technique = step->technique;
        }
        ++r.steps;
        p.apply(*step);
    }
    r.solved = p.solved();
    r.reached = p.digits;
    return r;
}

int lowestOf(Grade grade)
{
    // Indexed by Grade in order, the bands run Easy 0..23, Medium 26..34, Hard 36..44 and Expert
    // 50..99.
    static constexpr int lowest[] = {0, 26, 36, 50};
    return lowest[int(grade)];
}

int highestOf(Grade grade)
{
    static constexpr int highest[] = {23, 34, 44, 99};
    return highest[int(grade)];
}

Grade gradeOf(int rating)
{
    // Only the upper bounds decide, so 24 or 25 land in Medium. The xyWing rating of 42 is above
    // 34 but not above 44, so it grades Hard.
    return rating <= highestOf(Grade::Easy)     ? Grade::Easy
           : rating <= highestOf(Grade::Medium) ? Grade::Medium
           : rating <= highestOf(Grade::Hard)   ? Grade::Hard
                                                : Grade::Expert;
}

std::optional<Grade> grade(const Grid &givens)
{
    const Rating r = rate(givens);
    // A puzzle the ladder cannot finish gets no grade.
    if (!r.solved)
        return std::nullopt;
    return gradeOf(r.hardest);
}

} // namespace logic
