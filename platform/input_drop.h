#pragma once
#include <QObject>

namespace platform {

// While one lives, the program takes no input: keys and clicks are dropped. Those
// that arrived meanwhile and still wait in the window system's queue are drained into
// the drop when it ends, so none of them reaches what is on screen afterwards.
class InputDrop : public QObject {
public:
    InputDrop();
    ~InputDrop() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace platform
