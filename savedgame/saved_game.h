#pragma once
#include "engine/game.h"
#include "savedgame/game_file.h"

// A game and the record a game file holds, each way. A cell's code is its digit, plus 10
// for a given or a hint or plus 20 for an entry marked wrong; givens and hints hold no
// marks. The game file's reader has checked a record whole before it becomes a game, so
// that nothing changes for a file that is not a saved game; what it holds is then taken
// as it comes, a given that the solution does not have, or one with no digit, included.
namespace saved_game {

game_file::GameRecord record(const model::Game &game, long long seconds);

// The game a record holds. Its given-coded cells that the puzzle's pattern lays are
// givens, the others hints, and every one of them counts as a hint in the score; the
// hints the player took are the ones the file's own count says.
model::Game opened(const game_file::GameRecord &record);

} // namespace saved_game
