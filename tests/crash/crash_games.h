#pragma once
#include "savedgame/game_file.h"

// The n-th game the crash test's child saves: each one differs from the last in its
// time, its digits and its length, so a file mixed from two saves cannot pass as either.
inline game_file::GameRecord crash_game(long long n)
{
    game_file::GameRecord g;
    for (int k = 0; k < 81; ++k) {
        g.solution[k] = int((k + n) % 9) + 1;
        g.codes[k] = k < n % 82 ? 10 + g.solution[k] : (k % 3 == 0 ? 0 : g.solution[k]);
    }
    g.seconds = n;
    return g;
}
