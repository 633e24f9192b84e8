/*
 * Swallows every input event for as long as an InputDrop lives, through a filter on the
 * application object; isInput decides which event types count as input.
 */
#include "platform/input_drop.h"
#include <QCoreApplication>
#include <QEvent>

namespace platform {

static bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

InputDrop::InputDrop() { QCoreApplication::instance()->installEventFilter(this); }

InputDrop::~InputDrop()
{
    // Pending events are processed before the filter is removed, so any input among them is
    // dropped too.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputDrop::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true stops an input event; other events pass unchanged.
    return isInput(event->type()) || QObject::eventFilter(watched, event);
}

} // namespace platform
