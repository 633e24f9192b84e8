#pragma once
#include <QtGlobal>

class QPainter;
class QWidget;

// The play aids drawn over a board cell: its pencil marks (while it holds no digit) and
// the highlights (highlight::Flag), in black or white, whichever stands out more from
// the cell's background.
namespace cell_painting {

void paintAids(QPainter &p, const QWidget &cell, quint8 highlights, quint16 marks);

// What Explain a Step draws over a cell, each with a shape of its own so that no colour
// is needed to tell them apart: corner brackets where to look, a ring round each
// candidate that causes the step, a cross over each one it removes and a square round
// the digit it places. Bit d of a set stands for the digit d.
struct Teaching {
    bool look = false;
    quint16 causes = 0;
    quint16 removals = 0;
    quint16 places = 0;

    bool any() const { return look || causes || removals || places; }
    bool operator==(const Teaching &) const = default;
};

// The candidates named by `teaching` are drawn even where the player has not marked them.
void paintTeaching(QPainter &p, const QWidget &cell, const Teaching &teaching, quint16 marks);

} // namespace cell_painting
