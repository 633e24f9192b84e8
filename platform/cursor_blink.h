#pragma once
#include <QObject>
#include <QTimer>

namespace platform {

// The text cursor blinks only while the player is at work: after IdleMs without a
// key or a click it stays lit and still, and the next key or click starts the blink
// again. A blink wakes the program twice a second, which a waiting game should not.
class CursorBlink : public QObject {
public:
    static constexpr int IdleMs = 10000;

    // Watches the whole application's input; the first call starts it.
    static CursorBlink &install();
    bool blinking() const { return blinking_; }
    // What the idle timer does when it runs out.
    void stopBlinking();
    const QTimer &idleTimer() const { return idle_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CursorBlink();
    void startBlinking();

    QTimer idle_;
    int flashTime_;
    bool blinking_ = true;
};

} // namespace platform
