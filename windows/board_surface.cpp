#include "windows/board_surface.h"
#include "platform/units.h"
#include "windows/board_window.h"
#include <QMouseEvent>
#include <QPainter>

using units::twipsRect;

namespace {

constexpr quint32 BoardBlue = 0x00C00000;

} // namespace

BoardSurface::BoardSurface(Form2 *board) : QWidget(board), board_(board)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, units::bgr(BoardBlue));
    setPalette(p);
    setFixedSize(units::twipsSize(11880, 8250));
}

void BoardSurface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::white, 1));
    for (int row : {240, 2760, 5280})
        for (int column : {240, 2760, 5280})
            p.drawRect(twipsRect(column, row, 2535, 2535));
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(twipsRect(120, 120, 7815, 7815));
    p.setPen(QPen(Qt::black, 4, Qt::DashLine));
    p.drawRect(twipsRect(7920, 120, 3855, 7815));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(twipsRect(8040, 240, 3615, 7575));
}

void BoardSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QWidget *under = childAt(event->position().toPoint());
    if (!under || !under->isEnabled())
        board_->surfaceMouseMove();
}
