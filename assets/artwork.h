#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// The game's pictures, drawn in code. Sizes are in device-independent pixels; the
// pictures are drawn at the screen's device pixel ratio so they stay sharp.
namespace art {

// A picture button: its word in orange-yellow capitals on dark red.
QPixmap buttonWord(const QString &word, QSize size);
// The product logo: "Sudoku Tessaro" in large decorative letters.
QPixmap logo(QSize size);
// The backing picture behind the board's button column.
QPixmap menuBack(QSize size);
// The start window's scene, with the "Start" lettering inside startArea.
QPixmap startScene(QSize size, QRect startArea);

} // namespace art
