#pragma once
#include "platform/units.h"
#include "windows/paint_stamps.h"
#include <QWidget>
#include <vector>

class Form2;

// The board window's own surface: the box lines and frames are drawn on it, and a mouse
// move over it (not over a working control) brings the player back to the board. It is
// at least the board's size at 100 %; a larger surface shows its own colour around the board.
// A click on a given (which takes no clicks of its own) reaches the board through it.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(Form2 *board);
    // The board is drawn at `scale`, its top-left corner at `origin`.
    void showAt(const units::Scale &scale, QPoint origin);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Form2 *board_;
    units::Scale scale_;
    QPoint origin_;
    std::vector<stamps::Frame> frames_; // drawn at framesPercent_, framesScreen_ device pixels to a pixel
    int framesPercent_ = 0;
    qreal framesScreen_ = 0;
};
