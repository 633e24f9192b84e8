#pragma once
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// The game's pictures, drawn in code. Sizes are in device-independent pixels; the
// pictures are drawn at a device pixel ratio, by default the screen's, so that
// they stay sharp on high-DPI screens.
namespace art {

// The screen's device pixel ratio (1 without a GUI application).
qreal screenRatio();

// A picture button: its word in orange-yellow capitals on a dark red plate.
QPixmap buttonWord(const QString &word, QSize size, qreal ratio = screenRatio());
// The lettering buttonWord draws `word` in on a plate of `size`, sized in device pixels.
QFont buttonFont(const QString &word, QSize size, qreal ratio = screenRatio());
// The product logo: "Sudoku Tessaro" in large decorative gold letters on a
// transparent ground; it suits wide (board panel) and taller (about box) sizes.
QPixmap logo(QSize size, qreal ratio = screenRatio());
// The backing plate behind the board's button column.
QPixmap menuBack(QSize size, qreal ratio = screenRatio());
// The start window's scene, with the "Start" lettering inside startArea.
QPixmap startScene(QSize size, QRect startArea, qreal ratio = screenRatio());

// The intro clip lasts IntroSeconds; the video player reports that position at its
// end. introFrame draws frame index of count frames spread evenly over the clip, at
// size in pixels. The clip's frames are a little
// larger than the intro's 303 x 237 video area: video frames need even sizes.
constexpr double IntroSeconds = 12.2;
constexpr int IntroFramesPerSecond = 25;
constexpr int IntroFrameCount = 305;
static_assert(IntroFrameCount == int(IntroFramesPerSecond * IntroSeconds + 0.5), "the frames fill the clip");
constexpr QSize IntroFrameSize(304, 238);
QImage introFrame(int index, int count, QSize size);

} // namespace art
