/*
 * Keeps the game clock in the shared game state: start_time is the origin of the running part,
 * elapsed_base the seconds carried in, paused_elapsed the running part held at a pause, and
 * clock_paused the flag. resume, settle and hold restore what pause stored, so pause must come
 * first.
 */
#include "clock/game_clock.h"
#include "engine/game_state.h"
#include <cmath>

namespace game_clock {

// With elapsed_base 100, start_time 50 and now 62.7, the reading is 100 + floor(12.7) = 112.
qint64 reading(double now) { return game::elapsed_base + qint64(std::floor(now - game::start_time)); }

double untilNextSecond(double now)
{
    const double running = now - game::start_time;
    // For a running part of 12.7 s this gives 13 − 12.7 = 0.3 s.
    return std::floor(running) + 1.0 - running;
}

void pause(double now)
{
    game::clock_paused = true;
    game::paused_elapsed = now - game::start_time;
}

void resume(double now)
{
    game::clock_paused = false;
    game::start_time = now - game::paused_elapsed;
    game::paused_elapsed = 0;
}

void settle(double now)
{
    // A held part of zero counts as no pause, so start_time stays as it is.
    if (game::paused_elapsed != 0) {
        game::start_time = now - game::paused_elapsed;
        game::paused_elapsed = 0;
    }
}

void reset(double now, qint64 base)
{
    game::start_time = now;
    game::paused_elapsed = 0;
    game::elapsed_base = base;
    game::clock_paused = false;
}

void start(double now) { game::start_time = now; }

void forgetPause()
{
    game::paused_elapsed = 0;
    game::clock_paused = false;
}

void stop()
{
    game::clock_paused = true;
    game::paused_elapsed = 0;
}

void hold(double now) { game::start_time = now - game::paused_elapsed; }

} // namespace game_clock
