// The crash test's child: saves games n, n+1, n+2, ... to one file until it is killed,
// or COUNT games when a count is given, after saying the clock of the game the file
// holds ("opened 12", or "not opened").
// Usage: save_loop FILE N [COUNT]
// Exit status: 0 once every game is saved; when a save fails, 1 if the file was left
// as it was, 3 if it was written part of the way; 2 for a wrong command line.
#include "crash_games.h"
#include "savedgame/game_storage.h"
#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4)
        return 2;
    const QString path = QFile::decodeName(argv[1]);
    const long long first = std::atoll(argv[2]);
    const long long count = argc == 4 ? std::atoll(argv[3]) : -1;
    // Tells the test that saving begins, so that its kills land among the saves.
    std::puts("saving");
    if (count >= 0) {
        const game_storage::Loaded loaded = game_storage::load(path);
        std::printf(loaded.game ? "opened %lld\n" : "not opened\n", loaded.game ? loaded.game->seconds : 0);
    }
    std::fflush(stdout);
    for (long long n = first; count < 0 || n < first + count; ++n) {
        const game_storage::Saved saved = game_storage::save(path, crash_game(n));
        if (!saved.problem.isEmpty()) {
            std::fprintf(stderr, "save_loop: %s\n", qPrintable(saved.problem));
            return saved.fileChanged ? 3 : 1;
        }
    }
    return 0;
}
