#pragma once
#include "engine/logic_board.h"
#include <optional>
#include <vector>

// One step of human-style logic, and the position it is taken from.
//
// Ratings are on the Sudoku Explainer scale that players know, held in tenths so that
// they compare exactly: 23 is 2.3. A chain's rating is its technique's base rating
// plus a tenth for each time its length passes 4, 6, 8, 12, 16 or 24 candidates.
namespace logic {

// The techniques of the ladder, easiest first.
enum class Technique {
    FullHouse,        // 1.0: the last empty cell of a unit
    HiddenSingleBox,  // 1.2: the only cell of a box left for a digit
    HiddenSingleLine, // 1.5: the only cell of a row or column left for a digit
    NakedSingle,      // 2.3: the only digit left for a cell
    Pointing,         // 2.6: a box's cells for a digit all in one row or column
    Claiming,         // 2.8: a row's or column's cells for a digit all in one box
    NakedPair,        // 3.0
    XWing,            // 3.2
    HiddenPair,       // 3.4
    NakedTriple,      // 3.6
    Swordfish,        // 3.8
    HiddenTriple,     // 4.0
    XYWing,           // 4.2
    XYZWing,          // 4.4
    NakedQuad,        // 5.0
    Jellyfish,        // 5.2
    HiddenQuad,       // 5.4
    SimpleColouring,  // 6.5: the two colours of a digit's chain of conjugate pairs
    XChain,           // 6.6 and up: one digit, strong and weak links in turn
    XYChain,          // 6.7 and up: two-digit cells linked by a shared digit
    AlternatingChain, // 7.0 and up: any strong and weak links in turn
};

// The rating of a technique's easiest case, in tenths.
int baseRating(Technique technique);
// A chain technique's rating for a chain of `length` candidates, in tenths.
int chainRating(Technique technique, int length);

// A step: where to look, what causes it and what it does. A step places one digit or
// removes one or more candidates, never both.
struct Step {
    Technique technique = Technique::FullHouse;
    int rating = 0;                   // in tenths
    std::vector<int> units;           // where to look: the units (0..26) the step works in
    std::vector<int> cells;           // where to look: the cells it works on
    // The candidates that cause it. A chain's come in chain order, its links strong
    // and weak in turn, the first strong; simple colouring's come one colour first.
    std::vector<CellDigit> causes;
    int firstColour = 0; // simple colouring: causes[0, firstColour) have the first colour
    std::optional<CellDigit> placement;
    std::vector<CellDigit> removals;
};

// Digits and the candidates of the empty cells. A filled cell has no candidates. The
// candidates are those the digits allow, less what steps of this solve removed.
struct Position {
    Grid digits{};
    Candidates candidates{};

    // The position of a board from its digits alone.
    static Position of(const Grid &digits);

    // Writes a digit into an empty cell and takes it off its peers' candidates.
    void place(int k, int digit);
    void apply(const Step &step);
    bool solved() const;
};

} // namespace logic
