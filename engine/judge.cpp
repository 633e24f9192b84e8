#include "engine/judge.h"
#include "engine/answer.h"

namespace judge {

Verdict verdict(int digit, int answerDigit)
{
    if (!digit)
        return Verdict::Blank;
    return digit == answerDigit ? Verdict::Correct : Verdict::Wrong;
}

Verdict verdict(const model::Game &game, const game::Grid &answer, int k)
{
    return verdict(game.cells[k].digit, model::solutionDigit(answer, k));
}

Tally tally(const model::Game &game, const game::Grid &answer)
{
    Tally t;
    for (int k = 0; k < 81; ++k) {
        switch (verdict(game, answer, k)) {
        case Verdict::Correct: ++t.right; break;
        case Verdict::Blank: ++t.blanks; break;
        case Verdict::Wrong: break;
        }
    }
    return t;
}

game::Grid answerFor(const model::Game &game)
{
    answer::Board player;
    for (int k = 0; k < 81; ++k) {
        player.locked[k] = game.cells[k].locked();
        player.entry[k] = game.cells[k].digit;
    }
    return answer::closest(game.solution, player);
}

} // namespace judge
