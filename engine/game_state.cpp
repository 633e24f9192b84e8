/*
 * Holds the one current game and its undo stack in file-local variables, reached only through
 * current(), install() and moves(); reset() returns every program-wide value to its start.
 */
#include "engine/game_state.h"
#include "platform/native_names.h"

namespace game {

namespace {

model::Game currentGame;
undo::Stack undoStack;

} // namespace

const model::Game &current() { return currentGame; }
void install(model::Game game) { currentGame = std::move(game); }
undo::Stack &moves() { return undoStack; }

void reset()
{
    start_time = paused_elapsed = 0;
    elapsed_base = 0;
    clock_paused = false;
    game_name.clear();
    game_path.clear();
    last_folder.clear();
    print_puzzle = print_solution = false;
    print_title.clear();
    print_number.clear();
    currentGame = {};
    undoStack.clear();
    platform::keepPickedEntry({});
}

} // namespace game
