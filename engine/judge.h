#pragma once
#include "engine/game_state.h"
#include <QString>
#include <array>

// Judging the board against an answer grid, shared by CHECK and DONE. A cell is
// correct when its text is its answer digit, blank when it is "", and wrong
// otherwise; givens and hints always hold their digit, so they count as correct.
namespace judge {

// What the board shows: each cell's text, and whether it is locked (a given or a
// hint: given colour and disabled). Cells run row by row, as cell::index does.
struct Board {
    std::array<QString, 81> text;
    std::array<bool, 81> locked{};
};

enum class Verdict { Correct, Blank, Wrong };

Verdict verdict(const QString &text, int answerDigit);
Verdict verdict(const Board &board, const game::Grid &answer, int k);

// One pass over the board: R correct cells, B blanks, M = 81 - R - B wrong entries.
struct Tally {
    int right = 0;
    int blanks = 0;
    int wrong() const { return 81 - right - blanks; }
};

Tally tally(const Board &board, const game::Grid &answer);

// The grid a board is judged against: the completion of its givens and hints that
// agrees with the most entries, `solution` itself among equally good ones.
game::Grid answerFor(const Board &board, const game::Grid &solution);

// A count as the messages write it: a blank before a number that is not negative.
QString counted(int n);

struct Report {
    QString title;
    QString prompt;
};

// The report CHECK shows for a tally (a board with no wrong entry and no blank gets
// "all correct, press DONE"); DONE's reports differ only in the title of the
// incomplete board.
Report checkReport(const Tally &t);
Report doneReport(const Tally &t);

} // namespace judge
