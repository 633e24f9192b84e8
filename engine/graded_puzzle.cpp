#include "engine/graded_puzzle.h"
#include "engine/answer_count.h"

namespace logic {

namespace {

// Whether the givens still make a puzzle of at most the grade's rating: the ladder,
// held to the grade, finishes it (which also proves it has one answer). Expert
// puzzles are first checked for one answer by the exact count, which is quicker than
// the whole ladder failing.
bool keeps(const Grid &givens, Grade grade)
{
    if (grade == Grade::Expert)
        return countCompletions(givens, 2) == 1;
    return rate(givens, {.hardest = highestOf(grade)}).solved;
}

std::optional<Puzzle> attempt(Grade grade, std::mt19937_64 &random)
{
    Puzzle p;
    p.solution = randomGrid(random);
    p.givens = p.solution;
    // Cell k and its partner 80 - k go together; cell 40 is its own partner.
    std::array<int, 41> order;
    for (int i = 0; i < 41; ++i)
        order[i] = i;
    for (int i = 40; i > 0; --i)
        std::swap(order[i], order[below(random, std::uint64_t(i + 1))]);
    for (int k : order) {
        p.givens[k] = p.givens[80 - k] = 0;
        if (!keeps(p.givens, grade)) {
            p.givens[k] = p.solution[k];
            p.givens[80 - k] = p.solution[80 - k];
        }
    }
    const Rating r = rate(p.givens, {.hardest = highestOf(grade)});
    if (!r.solved || r.hardest < lowestOf(grade))
        return std::nullopt;
    p.grade = grade;
    p.rating = r.hardest;
    p.hardest = r.technique;
    return p;
}

} // namespace

std::optional<Puzzle> makePuzzle(Grade grade, std::mt19937_64 &random, int attempts)
{
    for (int i = 0; i < attempts; ++i)
        if (std::optional<Puzzle> p = attempt(grade, random))
            return p;
    return std::nullopt;
}

bool halfTurnSymmetric(const Grid &givens)
{
    for (int k = 0; k < 81; ++k)
        if ((givens[k] == 0) != (givens[80 - k] == 0))
            return false;
    return true;
}

} // namespace logic
