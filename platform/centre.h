#pragma once
#include <QScreen>
#include <QWidget>

namespace platform {

// Puts a window, with the frame a window manager adds to it, in the middle of its
// screen's available area (the screen less its panels), as every window of the game
// opens. The real frame is known only once the window is shown and framed; then the
// window is centred again by it.
void centre_on_screen(QWidget &window);

} // namespace platform
