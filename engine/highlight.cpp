/*
 * Computes per-cell highlight flags for the board: the focused cell's row, column and box, cells
 * holding the focused or chosen digit, and cells whose digit repeats in one of its units.
 */
#include "engine/highlight.h"

namespace highlight {

namespace {

bool sharesUnit(int k, int j)
{
    return cell::rowOf(k) == cell::rowOf(j) || cell::columnOf(k) == cell::columnOf(j) || cell::boxOf(k) == cell::boxOf(j);
}

} // namespace

Repeats repeats(const model::Game &game, int k)
{
    Repeats found;
    const int d = game.cells[k].digit;
    // An empty cell repeats nothing.
    if (!d)
        return found;
    for (int j = 0; j < 81; ++j)
        if (j != k && game.cells[j].digit == d) {
            found.row = found.row || cell::rowOf(k) == cell::rowOf(j);
            found.column = found.column || cell::columnOf(k) == cell::columnOf(j);
            found.box = found.box || cell::boxOf(k) == cell::boxOf(j);
        }
    return found;
}

std::array<quint8, 81> flags(const model::Game &game, int focused, Shown shown)
{
    std::array<quint8, 81> out{};
    // A digit chosen in `shown` wins over the focused cell's; with no focus (a negative index) and
    // none chosen, no digit is highlighted.
    const int focusedDigit = shown.digit ? shown.digit : focused >= 0 ? game.cells[focused].digit : 0;
    for (int k = 0; k < 81; ++k) {
        if (shown.units && focused >= 0 && k != focused && sharesUnit(k, focused))
            out[k] |= Unit;
        if (shown.digits && focusedDigit && game.cells[k].digit == focusedDigit)
            out[k] |= SameDigit;
        // Each cell rescans the whole board, so clash flags take 81 by 81 comparisons per call.
        if (shown.clashes && repeats(game, k).any())
            out[k] |= Clash;
    }
    return out;
}

} // namespace highlight
