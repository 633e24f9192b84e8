#pragma once
#include "platform/units.h"
#include <QFrame>
#include <array>

class QToolButton;

// The small 3 x 3 pad of digits that a right-click on an open cell opens beside it.
// Each button switches one pencil mark of that cell; Escape or a click elsewhere
// closes the pad.
class MarkPicker : public QFrame {
    Q_OBJECT
public:
    explicit MarkPicker(QWidget *parent);
    // Opens beside `cell`, for the board cell `index`, showing its marks.
    void open(QWidget *cell, int index, quint16 marks);
    // The marks of the cell shown, once they changed.
    void showMarks(quint16 marks);
    int cell() const { return cell_; }
    // The pad's digits and buttons at the board's size factor.
    void setScale(const units::Scale &scale);

signals:
    void markToggled(int index, int digit);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::array<QToolButton *, 9> buttons_{};
    QFont digits_;
    int cell_ = -1;
};
