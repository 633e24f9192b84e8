#pragma once
#include <QWidget>

class Form2;

// The board window's own surface: the box lines and frames are drawn on it, and a mouse
// move over it (not over a working control) brings the player back to the board.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(Form2 *board);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Form2 *board_;
};
