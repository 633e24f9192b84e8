#include "platform/keyboard_focus.h"
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace platform {

void giveKeyboardBack(QWidget &window)
{
    if (!window.isVisible() || window.isMinimized())
        return;
    window.raise();
    window.activateWindow();
    // Activation is a request the window manager may let pass; the input focus is the
    // window system's own, and is taken at once.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        xcb_connection_t *connection = x11->connection();
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
}

} // namespace platform
