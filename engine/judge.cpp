#include "engine/judge.h"
#include "engine/cell.h"
#include <bitset>

namespace judge {

static int answerAt(const game::Grid &answer, int k) { return answer[cell::rowOf(k)][cell::columnOf(k)]; }

Verdict verdict(const QString &text, int answerDigit)
{
    if (text.isEmpty())
        return Verdict::Blank;
    return text == cell::digit(answerDigit) ? Verdict::Correct : Verdict::Wrong;
}

Verdict verdict(const Board &board, const game::Grid &answer, int k)
{
    return verdict(board.text[k], answerAt(answer, k));
}

Tally tally(const Board &board, const game::Grid &answer)
{
    Tally t;
    for (int k = 0; k < 81; ++k) {
        switch (verdict(board, answer, k)) {
        case Verdict::Correct: ++t.right; break;
        case Verdict::Blank: ++t.blanks; break;
        case Verdict::Wrong: break;
        }
    }
    return t;
}

std::optional<game::Grid> completion(const Board &board, const game::Grid &solution)
{
    game::Grid grid{};
    for (int k = 0; k < 81; ++k) {
        const QString &text = board.text[k];
        if (text.size() != 1 || text[0] < u'1' || text[0] > u'9')
            return std::nullopt;
        const int value = text[0].unicode() - 48;
        if (board.locked[k] && value != answerAt(solution, k))
            return std::nullopt;
        grid[cell::rowOf(k)][cell::columnOf(k)] = qint16(value);
    }
    // Row, column and box i each see every digit once.
    for (int i = 0; i < 9; ++i) {
        std::bitset<10> row, column, box;
        for (int j = 0; j < 9; ++j) {
            row.set(grid[i + 1][j + 1]);
            column.set(grid[j + 1][i + 1]);
            box.set(grid[3 * (i / 3) + j / 3 + 1][3 * (i % 3) + j % 3 + 1]);
        }
        if (row.count() != 9 || column.count() != 9 || box.count() != 9)
            return std::nullopt;
    }
    return grid;
}

game::Grid answerFor(const Board &board, const game::Grid &solution)
{
    if (tally(board, solution).right == 81)
        return solution;
    return completion(board, solution).value_or(solution);
}

QString counted(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

static Report report(const Tally &t, const QString &incompleteTitle)
{
    switch (t.wrong()) {
    case 0: return {incompleteTitle, "There are " + counted(t.blanks) + " blanks"};
    case 1: return {"The puzzle is incorrect.", "You have made a mistake."};
    default: return {"The puzzle is incorrect.", "You have made" + counted(t.wrong()) + " mistakes."};
    }
}

Report checkReport(const Tally &t)
{
    if (t.right == 81)
        return {"The puzzle is correct.", "Every cell is filled in and correct. Press DONE to finish the puzzle."};
    return report(t, "The puzzle is incomplete");
}

Report doneReport(const Tally &t) { return report(t, "The puzzle is incomplete. "); }

} // namespace judge
