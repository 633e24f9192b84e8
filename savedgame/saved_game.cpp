/*
 * Converts between a game in play and the record a game file holds, cell by cell over all 81
 * cells; opened reverses record, telling givens from hints by the puzzle's pattern.
 */
#include "savedgame/saved_game.h"
#include <QtGlobal>

namespace saved_game {

game_file::GameRecord record(const model::Game &game, long long seconds)
{
    game_file::GameRecord r;
    r.seconds = seconds;
    r.hints_taken = game.hints_taken;
    for (int k = 0; k < 81; ++k) {
        const model::Cell &c = game.cells[k];
        r.solution[k] = model::solutionDigit(game.solution, k);
        // A locked 7 becomes 17, a wrong entry 4 becomes 24, an empty open cell 0.
        r.codes[k] = c.digit + (c.locked() ? 10 : c.wrong ? 20 : 0);
        // Only open empty cells keep their marks.
        r.marks[k] = c.locked() || c.digit ? 0 : c.marks;
    }
    if (game.params.kind != puzzle::Kind::Classic)
        r.puzzle = game_file::PuzzleSection{game.params.kind == puzzle::Kind::Daily ? 2 : 1,
                                            int(game.params.grade) + 1, game.params.date, game.params.givens};
    return r;
}

model::Game opened(const game_file::GameRecord &record)
{
    model::Game g;
    g.hints_taken = record.hints_taken;
    if (const std::optional<game_file::PuzzleSection> &p = record.puzzle)
        g.params = {p->kind == 2 ? puzzle::Kind::Daily : puzzle::Kind::Graded, puzzle::Grade(p->grade - 1), p->date,
                    p->givens};
    for (int k = 0; k < 81; ++k)
        g.solution[cell::rowOf(k)][cell::columnOf(k)] = qint16(record.solution[k]);
    for (int k = 0; k < 81; ++k) {
        const int code = record.codes[k];
        model::Cell &c = g.cells[k];
        c.digit = code % 10;
        // Codes 10 to 19 count as hints whether given or not, so hint_count includes the givens.
        if (code >= 10 && code <= 19) {
            c.kind = puzzle::is_given(g.params, cell::rowOf(k), cell::columnOf(k)) ? model::Kind::Given
                                                                                   : model::Kind::Hint;
            ++g.hint_count;
        } else {
            c.kind = c.digit ? model::Kind::Entry : model::Kind::Open;
            c.wrong = code >= 20;
            c.marks = c.digit ? 0 : quint16(record.marks[k]);
        }
    }
    return g;
}

} // namespace saved_game
