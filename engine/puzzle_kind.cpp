#include "engine/puzzle_kind.h"
#include "engine/givens.h"

namespace puzzle {

bool is_given(const game_params &params, int row, int column)
{
    switch (params.kind) {
    case Kind::Classic: return ::is_given(row, column);
    }
    return false;
}

} // namespace puzzle
