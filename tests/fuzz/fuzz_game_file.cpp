// Arbitrary bytes for the game file reader. It must never crash, and whatever it takes
// for a game, its pencil marks and its puzzle's section included, must be one the
// writer writes and the reader reads back unchanged.
#include "savedgame/game_file.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const game_file::ReadResult read = game_file::read(bytes);
    if (!read.game) {
        if (!read.problem.text || read.problem.english().empty())
            std::abort();
        return 0;
    }
    const game_file::GameRecord &game = *read.game;
    for (int digit : game.solution)
        if (digit < 1 || digit > 9)
            std::abort();
    for (int k = 0; k < 81; ++k) {
        if (game.codes[k] < 0 || game.codes[k] > 29)
            std::abort();
        // Marks are digits 1..9, never on a given, and none come with a damaged section.
        if ((game.marks[k] & ~0x3FE) || (game.marks[k] && game.codes[k] >= 10 && game.codes[k] <= 19)
            || (game.marks[k] && !game.marks_problem.empty()))
            std::abort();
    }
    // A puzzle's givens are all given-coded, and none come with a damaged section.
    if (game.puzzle && !game.puzzle_problem.empty())
        std::abort();
    if (game.puzzle)
        for (int k = 0; k < 81; ++k)
            if (game.puzzle->givens[k] && (game.codes[k] < 10 || game.codes[k] > 19))
                std::abort();
    if (game.seconds < 0 || game.seconds > game_file::max_seconds)
        std::abort();
    game_file::GameRecord written = game;
    written.marks_problem = {};
    written.puzzle_problem = {};
    const game_file::ReadResult again = game_file::read(game_file::write(game));
    if (!again.game || !(*again.game == written) || again.layout != game_file::Layout::Current)
        std::abort();
    return 0;
}
