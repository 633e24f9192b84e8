#pragma once
#include <QtGlobal>

class QPainter;
class QWidget;

// The play aids drawn over a board cell: its pencil marks (while it holds no digit) and
// the highlights (highlight::Flag), in black or white, whichever stands out more from
// the cell's background.
namespace cell_painting {

void paintAids(QPainter &p, const QWidget &cell, quint8 highlights, quint16 marks);

} // namespace cell_painting
