#pragma once
#include <QLabel>

// A picture box: a label that shows its picture exactly as drawn, also while its
// window is disabled (a disabled window only stops taking input; it does not fade
// or recolour its artwork).
class PictureBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
