/*
 * Sizes and centres the game's windows on their screen's available area, allowing for the frame a
 * window manager adds. centre_on_screen first centres by an expected frame, then a one-shot event
 * filter centres again once the real frame exists; fitOnScreen wraps an oversized main window's
 * central widget in a scroll area first.
 */
#include "platform/screen_fit.h"
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QtMath>

namespace platform {

namespace {

QRect availableArea(const QWidget &window)
{
    const QScreen *screen = window.screen();
    // A window with no screen gives an empty area, so centring is skipped and fitOnScreen's room
    // comes out empty.
    return screen ? screen->availableGeometry() : QRect();
}

// Places a window's frame of the given size in the middle of the area; a window
// larger than the area keeps its title bar on the screen.
void centreFrame(QWidget &window, QSize frameSize)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    // The extra pixel balances QRect::center rounding down: area 1920x1080 at the origin, frame
    // 800x600 gives x = 959 - 400 + 1 = 560, leaving 560 on each side.
    QPoint topLeft = area.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2) + QPoint(1, 1);
    topLeft.setX(qMax(topLeft.x(), area.left()));
    topLeft.setY(qMax(topLeft.y(), area.top()));
    window.move(topLeft);
}

// The real frame is known once the window manager has framed the shown window: the
// window is centred again by it, once.
class CentreByRealFrame : public QObject {
public:
    explicit CentreByRealFrame(QWidget &window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        // A frame differing from the geometry shows the window manager has framed the window.
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && window->isVisible()
            && window->frameGeometry() != window->geometry()) {
            // The filter is removed before re-centring, since centreFrame's own move would fire it
            // again; deleteLater because this runs inside its own eventFilter.
            window->removeEventFilter(this);
            deleteLater();
            centreFrame(*window, window->frameGeometry().size());
        }
        return false;
    }
};

} // namespace

int inGamePixels(int desktopPixels)
{
    bool set = false;
    const qreal gameScale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    // With QT_SCALE_FACTOR 1.5, 4 desktop pixels give ceil(2.67) = 3; an unset, unparsable or
    // non-positive factor leaves the length unchanged.
    return set && gameScale > 0 ? qCeil(desktopPixels / gameScale) : desktopPixels;
}

QMargins expectedFrame(const QWidget &window)
{
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    const int border = inGamePixels(4);
    const int titleBar = inGamePixels(QFontMetrics(titleBarFont()).height() + 16);
    return {border, titleBar + border, border, border};
}

QFont titleBarFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return font;
}

QSize clientRoom(const QWidget &window)
{
    const QMargins frame = expectedFrame(window);
    return availableArea(window).size().shrunkBy(frame);
}

void centre_on_screen(QWidget &window)
{
    centreFrame(window, window.size().grownBy(expectedFrame(window)));
    if (!(window.windowFlags() & Qt::FramelessWindowHint))
        new CentreByRealFrame(window);
}

void fitOnScreen(QMainWindow &window)
{
    const QSize room = clientRoom(window);
    const QSize whole = window.size();
    // Empty room means no known screen; the window is then left unwrapped.
    if (!room.isEmpty() && (whole.width() > room.width() || whole.height() > room.height())) {
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setAlignment(Qt::AlignCenter);
        scroll->setWidget(window.takeCentralWidget());
        window.setCentralWidget(scroll);
        // A window over the room in one direction shrinks only in that one.
        window.setFixedSize(whole.boundedTo(room));
    }
    centre_on_screen(window);
}

} // namespace platform
