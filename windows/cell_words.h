#pragma once
#include "engine/game.h"
#include "engine/highlight.h"
#include <QString>

// What a screen reader says of the board's cells, in the player's language.
namespace cell_words {

// A cell's name: "row 3, column 5: given 7", "row 1, column 2: empty",
// "row 4, column 4: 6, marked wrong".
QString name(int k, const model::Cell &c);

// A cell's marks: "marks 2, 5, 7", or "" for none.
QString marks(quint16 set);

// How cell k's digit clashes: "repeats the 4 in row 2 and box 1", or "" for no clash.
QString clash(int k, int digit, const highlight::Repeats &repeats);

// F9's reading of the givens that share cell k's row (group 0), column (1) or region (2):
// "Row 6 givens: column 5: 3, column 6: 8".
QString givens(const model::Game &game, int k, int group);

// What HINT filled: "Hint: row 3, column 5: 7".
QString hinted(int k, int digit);

// The cells CHECK marked wrong: "Marked wrong: row 1, column 2: 7; row 4, column 5: 3".
QString markedWrong(const model::Game &game);

} // namespace cell_words
