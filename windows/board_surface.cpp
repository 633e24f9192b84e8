#include "windows/board_surface.h"
#include "platform/units.h"
#include "windows/board_cell.h"
#include "windows/board_window.h"
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr quint32 BoardBlue = 0x00C00000;
constexpr int BoardWidth = 11880; // twips at the game's own size
constexpr int BoardHeight = 8250;

} // namespace

BoardSurface::BoardSurface(Form2 *board) : QWidget(board), board_(board)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, units::bgr(BoardBlue));
    setPalette(p);
    setMinimumSize(units::twipsSize(BoardWidth, BoardHeight));
}

void BoardSurface::showAt(const units::Scale &scale, QPoint origin)
{
    scale_ = scale;
    origin_ = origin;
    update();
}

QSize BoardSurface::sizeHint() const { return scale_.size(BoardWidth, BoardHeight); }

void BoardSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    board_->fitContent();
}

void BoardSurface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.translate(origin_);
    const units::Scale &z = scale_;
    p.setPen(QPen(Qt::white, z.pixels(1)));
    for (int row : {240, 2760, 5280})
        for (int column : {240, 2760, 5280})
            p.drawRect(z.rect(column, row, 2535, 2535));
    p.setPen(QPen(Qt::black, z.pixels(4)));
    p.drawRect(z.rect(120, 120, 7815, 7815));
    p.setPen(QPen(Qt::black, z.pixels(4), Qt::DashLine));
    p.drawRect(z.rect(7920, 120, 3855, 7815));
    p.setPen(QPen(Qt::black, z.pixels(2)));
    p.drawRect(z.rect(8040, 240, 3615, 7575));
}

void BoardSurface::mousePressEvent(QMouseEvent *event)
{
    if (const auto *c = qobject_cast<const BoardCell *>(childAt(event->position().toPoint())); c && c->isGiven())
        board_->givenClicked(c->index());
    QWidget::mousePressEvent(event);
}

void BoardSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QWidget *under = childAt(event->position().toPoint());
    if (!under || !under->isEnabled())
        board_->surfaceMouseMove();
}
