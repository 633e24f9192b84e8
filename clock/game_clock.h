#pragma once
#include <QtGlobal>

// The game clock's rules over the game state. `now` is a reading of the clock's
// time source in seconds; the board window wires these to its label and timer.
namespace game_clock {

// Whole seconds the clock shows: elapsed_base + floor(now - start_time).
qint64 reading(double now);
// Seconds until the reading next changes, for scheduling the next tick.
double untilNextSecond(double now);
// Paused: remember the running part; the label shows " Paused ".
void pause(double now);
// Running again from the reading at the pause; the time spent paused is not counted.
void resume(double now);
// Puts the reading at the last pause back as the clock's value without restarting it.
void settle(double now);
// A new board: the clock runs from `base` seconds.
void reset(double now, qint64 base = 0);
// The givens are on the board: the running part counts from now.
void start(double now);
// New Game: whatever pause there was is forgotten.
void forgetPause();
// The solution is shown: the clock stops for good, with no pause reading to resume from.
void stop();
// Saving: the clock's origin moves so that it reads what it read at the last pause.
void hold(double now);

// In English; the board shows it translated.
inline constexpr char pausedText[] = QT_TRANSLATE_NOOP("Form2", " Paused ");

} // namespace game_clock
