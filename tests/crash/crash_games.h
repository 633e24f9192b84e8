#pragma once
#include "savedgame/game_file.h"

// The n-th game the crash test's child saves. Each one differs from the last in its time
// and its digits. An odd game holds pencil marks in its empty cells and the even game
// after it holds none in lines of the same length, so that the new game written over
// the old one without the old one's tail cut off still reads as a whole game.
inline game_file::GameRecord crash_game(long long n)
{
    game_file::GameRecord g;
    const long long givens = (n + 1) / 2 % 82;
    for (int k = 0; k < 81; ++k) {
        g.solution[k] = int((k + n) % 9) + 1;
        g.codes[k] = k < givens ? 10 + g.solution[k] : (k % 3 == 0 ? 0 : g.solution[k]);
        if (n % 2 == 1 && g.codes[k] == 0)
            g.marks[k] = 1 << (1 + (k + n) % 9) | 1 << (1 + (k + 4 * n) % 9);
    }
    g.seconds = n;
    return g;
}
