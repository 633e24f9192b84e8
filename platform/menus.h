#pragma once
#include <QApplication>
#include <QMenuBar>

namespace platform {

// A window's menu bar keeps the desktop's own font and colours, whatever the window
// itself uses. Every colour is marked as set, so none is inherited from the window.
// A disabled window only stops taking input, so its bar keeps the enabled colours.
inline void useDesktopLook(QMenuBar *bar)
{
    QPalette palette = QApplication::palette(bar);
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setBrush(QPalette::Disabled, QPalette::ColorRole(role),
                         palette.brush(QPalette::Active, QPalette::ColorRole(role)));
    palette.setResolveMask(~QPalette::ResolveMask(0));
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    QFont font = QApplication::font(bar);
    font.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(font);
}

} // namespace platform
