/*
 * Judges a board's cells against an answer grid. verdict compares one cell's text with its answer
 * digit, and tally counts the verdicts over all 81 cells. answerFor turns the board into plain
 * digits and lets answer::closest pick the grid. The report functions turn a tally into a
 * translated title and message for CHECK and DONE.
 */
#include "engine/judge.h"
#include "engine/answer.h"
#include "engine/cell.h"
#include <QCoreApplication>

namespace judge {

static int answerAt(const game::Grid &answer, int k) { return answer[cell::rowOf(k)][cell::columnOf(k)]; }

Verdict verdict(const QString &text, int answerDigit)
{
    if (text.isEmpty())
        return Verdict::Blank;
    // Any non-empty text other than the answer digit's text, including text of several characters,
    // is Wrong.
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
        // Wrong cells are not counted here; Tally::wrong derives them, so 60 right and 15 blanks
        // give 6 wrong.
        case Verdict::Wrong: break;
        }
    }
    return t;
}

game::Grid answerFor(const Board &board, const game::Grid &solution)
{
    answer::Board player;
    for (int k = 0; k < 81; ++k) {
        const QString &text = board.text[k];
        player.locked[k] = board.locked[k];
        // Only a single character 1..9 counts as an entry, turned into its digit by subtracting
        // cell::ZeroCode; empty or longer text gives 0.
        player.entry[k] = text.size() == 1 && text[0] >= u'1' && text[0] <= u'9' ? text[0].unicode() - cell::ZeroCode : 0;
    }
    return answer::closest(solution, player);
}

QString counted(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

// The reports are in the player's language, each count in its plural form.
static Report report(const Tally &t, const QString &incompleteTitle)
{
    // No mistakes gives the incomplete title with its blank count; one mistake and several get
    // separate messages, so each reads in its own number.
    switch (t.wrong()) {
    case 0:
        //: %n is the number of blanks.
        return {incompleteTitle, QCoreApplication::translate("Form2", "There are  %n blanks", nullptr, t.blanks)};
    case 1:
        return {QCoreApplication::translate("Form2", "The puzzle is incorrect."),
                QCoreApplication::translate("Form2", "You have made a mistake.")};
    default:
        return {QCoreApplication::translate("Form2", "The puzzle is incorrect."),
                //: %n is the number of mistakes, two or more.
                QCoreApplication::translate("Form2", "You have made %n mistakes.", nullptr, t.wrong())};
    }
}

Report checkReport(const Tally &t)
{
    // Only a board with all 81 cells correct gets this; no mistakes but some blanks falls through
    // to the incomplete report.
    if (t.right == 81)
        return {QCoreApplication::translate("Form2", "The puzzle is correct."),
                QCoreApplication::translate("Form2",
                                            "Every cell is filled in and correct. Press DONE to finish the puzzle.")};
    return report(t, QCoreApplication::translate("Form2", "The puzzle is incomplete"));
}

Report doneReport(const Tally &t)
{
    // There is no all-correct case here, so a tally with no mistakes always gets the incomplete
    // title with its blank count.
    return report(t, QCoreApplication::translate("Form2", "The puzzle is incomplete. "));
}

} // namespace judge
