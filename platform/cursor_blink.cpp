/*
 * Keeps one application-wide filter that restarts a single-shot idle timer on each key, click,
 * wheel turn or touch. When the timer fires, the flash time drops to 0, and the flash time read at
 * construction returns with the next input. blinking_ makes both switches act only on a change.
 */
#include "platform/cursor_blink.h"
#include <QApplication>
#include <QStyleHints>

namespace platform {

CursorBlink &CursorBlink::install()
{
    static CursorBlink *instance = new CursorBlink;
    return *instance;
}

CursorBlink::CursorBlink() : QObject(qApp), flashTime_(QApplication::cursorFlashTime())
{
    idle_.setSingleShot(true);
    idle_.setInterval(IdleMs);
    connect(&idle_, &QTimer::timeout, this, &CursorBlink::stopBlinking);
    qApp->installEventFilter(this);
    idle_.start();
}

void CursorBlink::stopBlinking()
{
    idle_.stop();
    if (!blinking_)
        return;
    blinking_ = false;
    // A flash time of 0 shows the cursor without blinking; text fields follow the
    // change at once.
    QApplication::setCursorFlashTime(0);
}

void CursorBlink::startBlinking()
{
    idle_.start();
    if (blinking_)
        return;
    blinking_ = true;
    QApplication::setCursorFlashTime(flashTime_);
}

bool CursorBlink::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        startBlinking();
        break;
    default:
        break;
    }
    // No event is swallowed; each goes on to its target.
    return QObject::eventFilter(watched, event);
}

} // namespace platform
