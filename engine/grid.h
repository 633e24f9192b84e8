#pragma once
#include <QtGlobal>
#include <array>

namespace game {

// A solution grid, grid[row][column], rows and columns 1..9 from the top left. Index 0
// and 10 in either dimension are never written and read 0.
using Grid = std::array<std::array<qint16, 11>, 11>;

} // namespace game
