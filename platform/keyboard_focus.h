#pragma once

class QWidget;

namespace platform {

// Gives the keyboard back to `window` once a dialog over it has closed: the window is
// raised and activated and, under X11, takes the input focus itself. Some window
// managers (openbox among them) leave the keyboard with no window when a dialog closes
// in a certain way, which would leave a keyboard-only player unable to reach the game.
void giveKeyboardBack(QWidget &window);

} // namespace platform
