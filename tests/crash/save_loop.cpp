// The crash test's child: saves games n, n+1, n+2, ... to one file until it is killed.
// Usage: save_loop FILE N
#include "crash_games.h"
#include "savedgame/game_storage.h"
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    // Tells the test that saving begins, so that its kills land among the saves.
    std::puts("saving");
    std::fflush(stdout);
    for (long long n = std::atoll(argv[2]);; ++n) {
        const QString why = game_storage::save(path, crash_game(n));
        if (!why.isEmpty()) {
            std::fprintf(stderr, "save_loop: %s\n", qPrintable(why));
            return 1;
        }
    }
}
