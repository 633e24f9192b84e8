#pragma once
#include "engine/logic_step.h"

// The logical solver: a ladder of techniques tried easiest first, and the rating of
// a puzzle by the hardest step the ladder needs. No step guesses or assumes that the
// puzzle has one answer, so every step holds for every completion of the board.
namespace logic {

struct Ladder {
    int hardest = 99;        // tenths: techniques rated above this are not tried
    int longestChain = 12;   // candidates in the longest chain tried
};

// The easiest step from a position, or nothing when no technique of the ladder applies.
std::optional<Step> nextStep(const Position &position, const Ladder &ladder = {});

// The easiest step from a board as its digits stand.
inline std::optional<Step> nextStep(const Grid &digits) { return nextStep(Position::of(digits)); }

struct Rating {
    bool solved = false;  // the ladder filled the grid: the puzzle has exactly one answer
    int hardest = 0;      // tenths: the rating of the hardest step taken
    Technique technique = Technique::FullHouse; // the hardest step's technique
    int steps = 0;
    Grid reached{};       // the digits when the ladder stopped
};

// Runs the ladder from the givens until the grid is full or no step applies.
Rating rate(const Grid &givens, const Ladder &ladder = {});

// A puzzle's grade is the rating of its hardest step:
//   Easy    up to 2.3, singles only;
//   Medium  2.6 to 3.4, from intersections to hidden pairs;
//   Hard    3.6 to 4.4, from naked triples to XYZ-wings;
//   Expert  5.0 and above, the quads, jellyfish and chains.
enum class Grade { Easy, Medium, Hard, Expert };

// The lowest and highest ratings (tenths) of a grade.
int lowestOf(Grade grade);
int highestOf(Grade grade);
Grade gradeOf(int rating);

// The grade of a puzzle, or nothing when the ladder cannot finish it.
std::optional<Grade> grade(const Grid &givens);

} // namespace logic
