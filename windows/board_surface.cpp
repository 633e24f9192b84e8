/*
 * Paints the board window's backdrop with its box lines and frames, and hands mouse events on to
 * the window. showAt() sets the scale and origin the painting uses, and each resize asks the
 * window to fit its content again. A press on a given is reported, and a move over bare backdrop
 * or a disabled child counts as the player being back.
 */
#include "windows/board_surface.h"
#include "platform/units.h"
#include "windows/board_cell.h"
#include "windows/board_window.h"
#include "windows/paint_stamps.h"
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

// The box lines and the frames, drawn once for each size step and screen scale.
void BoardSurface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.translate(origin_);
    const qreal screen = p.deviceTransform().m11();
    // Frames are rebuilt only when none exist yet or when the size step or the painter's device
    // scale has changed since they were made; otherwise the stored ones are drawn again.
    if (frames_.empty() || framesPercent_ != scale_.percent || framesScreen_ != screen) {
        const units::Scale &z = scale_;
        frames_.clear();
        // Nine white box outlines of 2535 twips, starting at 240, 2760 and 5280 in each direction
        // (2520 apart), then the grid's black frame, the dashed frame to its right and the frame
        // inside that.
        for (int row : {240, 2760, 5280})
            for (int column : {240, 2760, 5280})
                frames_.push_back(stamps::frame(z.rect(column, row, 2535, 2535), QPen(Qt::white, z.pixels(1)), screen));
        frames_.push_back(stamps::frame(z.rect(120, 120, 7815, 7815), QPen(Qt::black, z.pixels(4)), screen));
        frames_.push_back(stamps::frame(z.rect(7920, 120, 3855, 7815), QPen(Qt::black, z.pixels(4), Qt::DashLine), screen));
        frames_.push_back(stamps::frame(z.rect(8040, 240, 3615, 7575), QPen(Qt::black, z.pixels(2)), screen));
        framesPercent_ = scale_.percent;
        framesScreen_ = screen;
    }
    for (const stamps::Frame &frame : frames_)
        stamps::draw(p, frame);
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
    // Enabled children take their own moves, so only the backdrop or a given reaches this.
    if (!under || !under->isEnabled())
        board_->surfaceMouseMove();
}
