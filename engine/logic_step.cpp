/*
 * Turns techniques into ratings in tenths and keeps a Position's digits and candidates in step as
 * steps are applied. Position::of works the candidates out from the digits once, and place and
 * apply only narrow them afterwards.
 */
#include "engine/logic_step.h"

namespace logic {

int baseRating(Technique technique)
{
    // Indexed by the Technique's position in its enum, so these 21 entries must keep the enum's
    // order.
    static constexpr int ratings[] = {10, 12, 15, 23, 26, 28, 30, 32, 34, 36, 38,
                                      40, 42, 44, 50, 52, 54, 65, 66, 67, 70};
    return ratings[int(technique)];
}

int chainRating(Technique technique, int length)
{
    int rating = baseRating(technique);
    // Each threshold the length strictly exceeds adds one tenth. An X-chain (66) of 10 candidates
    // passes 4, 6 and 8 and rates 69, while a length of exactly 8 adds only two.
    for (int step : {4, 6, 8, 12, 16, 24})
        rating += length > step;
    return rating;
}

Position Position::of(const Grid &digits)
{
    Position p;
    p.digits = digits;
    for (int k = 0; k < 81; ++k)
        p.candidates[k] = digits[k] ? 0 : freeDigits(digits, k);
    return p;
}

void Position::place(int k, int digit)
{
    digits[k] = digit;
    candidates[k] = 0;
    for (int p : geometry.peers[k])
        candidates[p] &= Mask(~bit(digit));
}

void Position::apply(const Step &step)
{
    if (step.placement)
        place(step.placement->cell, step.placement->digit);
    // Removals are applied after the placement, each clearing one bit.
    for (const CellDigit &r : step.removals)
        candidates[r.cell] &= Mask(~bit(r.digit));
}

bool Position::solved() const
{
    for (int d : digits)
        if (d == 0)
            return false;
    return true;
}

} // namespace logic
