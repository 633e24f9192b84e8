#pragma once
#include <QFont>
#include <QMargins>
#include <QSize>

class QMainWindow;
class QWidget;

// Every window fits the screen's available area (the screen less its panels), with
// the frame a window manager puts around it.
namespace platform {

// A length the window manager draws (a frame, a title bar) in the game's pixels,
// rounded up: QT_SCALE_FACTOR enlarges the game's windows but not what the window
// manager draws around them, where a desktop's own scaling enlarges both alike.
int inGamePixels(int desktopPixels);
// The frame expected around a window, in the game's pixels: a title bar and thin
// borders, none for a frameless window. The real frame is known only once the window
// is shown, so this errs on the generous side.
QMargins expectedFrame(const QWidget &window);
// The largest client size the window can have on its screen, frame included.
QSize clientRoom(const QWidget &window);
// The font a window manager's title bar shows a title in: the desktop's title font,
// bold. Its metrics are desktop pixels.
QFont titleBarFont();
// Puts a window, with the frame a window manager adds to it, in the middle of its
// screen's available area (the screen less its panels), as every window of the game
// opens. The real frame is known only once the window is shown and framed; then the
// window is centred again by it.
void centre_on_screen(QWidget &window);
// A main window larger than its room shows its central widget in scroll bars, so
// every control stays reachable; one that fits is left as it is. Then it is centred.
void fitOnScreen(QMainWindow &window);

} // namespace platform
