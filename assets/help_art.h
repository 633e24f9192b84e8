#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of the help pages, drawn in code. Sizes are in device-independent
// pixels; the pictures are drawn at the screen's device pixel ratio.
namespace art {

// Which cells of the solved grid are picked out.
enum class GridMarks { None, RegionRowColumn };

// The dark background shared by the help pages: large three-dimensional digits.
QPixmap helpBackground(QSize size);
// A solved grid: digits on orange cells between blue lines; RegionRowColumn picks
// out the top-left region, the fifth row and the fifth column.
QPixmap solvedGrid(QSize size, GridMarks marks);
// The start window's File menu, opened, in the player's language.
QPixmap startFileMenu(QSize size);
// The board's File menu, opened, in the player's language.
QPixmap boardFileMenu(QSize size);
// A new puzzle as the board shows it: orange givens and white empty cells.
QPixmap puzzleGrid(QSize size);
// The board's clock showing `reading`, orange on black.
QPixmap clockDisplay(QSize size, const QString &reading);
// The board's column of picture buttons on their backing picture, their words in the
// player's language.
QPixmap buttonColumn(QSize size);
// A head in profile, thinking of a grid.
QPixmap headInProfile(QSize size);

} // namespace art
