#pragma once
// Drives the real game on an X display as a player would: xdotool for the mouse and
// the keys, screenshots of the root window for what the screen shows.
#include "platform/units.h"
#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace e2e {

using units::twips;

// Client widths tell the game's windows apart: several share the caption "Sudoku Tessaro".
constexpr int StartWidth = twips(7785);
constexpr int StartHeight = twips(5400);
constexpr int BoardWidth = twips(11880);
constexpr int BoardHeight = twips(8250);
constexpr int IntroWidth = twips(4755);

// The scale factor the game is run with (QT_SCALE_FACTOR): screen pixels per game pixel.
void setScale(double factor);
// Twips as screen pixels at that scale.
int pixels(int twipsValue);

QString xdotool(const QStringList &arguments);

struct Window {
    QString id;
    QRect place; // on the screen, menu bar included
    // A point given in twips of the client area below the menu bar.
    QPoint at(int left, int top, int clientHeight) const;
};

// The shown window with this exact caption and, when given, this width in game pixels.
std::optional<Window> window(const QString &caption, int width = -1);
// The frame a window manager has put around the window (none without one).
QMargins frameExtents(const Window &window);
// The window's place with its frame.
QRect outerPlace(const Window &window);
QRect screenRect();
// The start window once the intro is over: the intro is clicked away as soon as it is
// on screen, as a player in a hurry does, so that a test does not wait out its clip.
std::optional<Window> startWindow();
bool anyGameWindowShown();

void click(QPoint onScreen);
void key(const QString &keys);
void type(const QString &text);

QImage screenshot();

// How the screen shows the board's cells, row by row: "G" for the given colour, "M" for
// the mistake colour, "." for white, "?" for anything else.
QString boardPicture(const Window &board);
// The 30 cells of the givens pattern as a board picture.
QString patternPicture();

// A window manager of the test's own (openbox) on the test's X display, with its own
// settings folder. It runs from construction until the object goes.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    // True once it manages the screen.
    bool managing() const;

private:
    QTemporaryDir home_;
    QProcess process_;
};

} // namespace e2e
