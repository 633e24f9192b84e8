#pragma once
#include <QScreen>
#include <QWidget>

namespace platform {

// Puts a window in the middle of its screen's available area (the screen less its
// panels), as every window of the game opens.
inline void centre_on_screen(QWidget &window)
{
    if (const QScreen *s = window.screen())
        window.move(s->availableGeometry().center() - window.rect().center());
}

} // namespace platform
