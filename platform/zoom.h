#pragma once
#include "platform/units.h"
#include <array>

// The size the player chose for the game's windows, for low vision and large screens.
// It is remembered from one run to the next; windows built from then on are laid out
// at it (units::zoomed()).
namespace zoom {

// The steps, in percent of the game's own size.
inline constexpr std::array<int, 7> Steps{100, 125, 150, 175, 200, 250, 300};

// The factor chosen, remembered in the settings; 100 when none was chosen.
int chosen();
// Chooses a factor (one of Steps) and remembers it.
void choose(int percent);
// Uses a factor for this run only, as if chosen, without remembering it.
void use(int percent);
// The largest factor the screen has room for: windows are laid out at no more than
// that, whatever was chosen. Not remembered: a larger screen takes the chosen one.
void limit(int percent);
// The factor windows are laid out at now: the chosen one within the screen's limit.
int inUse();

// The step before or after `percent`, or `percent` itself at either end.
int stepDown(int percent);
int stepUp(int percent);

} // namespace zoom
