/*
 * Answers whether a cell holds a given. Classic puzzles use the fixed pattern, while graded and
 * daily puzzles look up their stored givens.
 */
#include "engine/puzzle_kind.h"
#include "engine/givens.h"

namespace puzzle {

bool is_given(const game_params &params, int row, int column)
{
    switch (params.kind) {
    case Kind::Classic: return ::is_given(row, column);
    case Kind::Graded:
    // Row-major index: (1, 1) gives 0 and (9, 9) gives 80.
    case Kind::Daily: return params.givens[(row - 1) * 9 + column - 1];
    }
    return false;
}

} // namespace puzzle
