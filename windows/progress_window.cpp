#include "windows/progress_window.h"
#include "engine/make_puzzle.h"
#include "platform/lazy_window.h"
#include "platform/units.h"
#include "windows/accessibility.h"
#include "windows/text_fit.h"
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>


namespace {

// Ends a wait once its window has been exposed.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow *window, QEventLoop &loop) : window_(window), loop_(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && window_->isExposed())
            loop_.quit();
        return false;
    }

private:
    QWindow *window_;
    QEventLoop &loop_;
};

} // namespace

Form5 &form5() { return platform::window<Form5>(); }

Form5::Form5()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Making Puzzle"));
    setFixedSize(units::zoomed().size(6120, 2055));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    status_bar = createLabel(tr("This could take from a while."), units::zoomed().rect(480, 360, 5295, 735));
    status_bar->setWordWrap(true);
    createLabel(tr("Progress:"), units::zoomed().rect(480, 1320, 1095, 375));
    Shape1 = new QWidget(this);
    // The bar only pictures the status line's progress.
    accessibility::decorative(*Shape1);
    Shape1->setAutoFillBackground(true);
    QPalette orange = Shape1->palette();
    orange.setColor(QPalette::Window, units::bgr(0x000080FF));
    Shape1->setPalette(orange);
    setBarWidth(1);
    // The status line shows each of the making's messages in turn.
    QStringList statuses{tr("I've solved it.  Now here's the puzzle.")};
    for (const char *status : making_statuses())
        statuses << tr(status);
    text_fit::fit(*status_bar, statuses);
    text_fit::fitAll(*this);
}

QLabel *Form5::createLabel(const QString &text, QRect place)
{
    auto *label = new QLabel(text, this);
    label->setGeometry(place);
    label->setFont(units::zoomed().font("Arial", 12));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void Form5::setBarWidth(int twips)
{
    barWidth_ = twips;
    Shape1->setGeometry(units::zoomed().rect(1680, 1320, twips, 375));
}

// The window the player made the puzzle from: the active one, or without a window
// manager to tell, the shown board or start window.
static QWidget *owningWindow(const QWidget *progress)
{
    if (QWidget *active = QApplication::activeWindow(); active && active != progress)
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != progress && w->isVisible() && w->inherits("QMainWindow"))
            return w;
    return nullptr;
}

void Form5::showCentred()
{
    QWidget *owner = owningWindow(this);
    const QRect around = owner ? owner->frameGeometry() : screen()->availableGeometry();
    move(around.center() - rect().center());
    // A window manager keeps a transient window above its owner; without one, a
    // window shown again keeps its old place in the stack, so it is raised as well.
    createWinId();
    if (owner && owner->windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    show();
    raise();
    waitUntilExposed();
}

// Puzzle making runs inside one event, and explicit repaints reach the screen only
// once the window system has exposed the window. The window system answers a show
// quickly, but only through the event loop, so wait for that answer here (for no
// user input, and not for long).
void Form5::waitUntilExposed()
{
    QWindow *window = windowHandle();
    if (!window || window->isExposed())
        return;
    QEventLoop loop;
    ExposeWatch watch(window, loop);
    QTimer::singleShot(250, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void Form5::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::white);
    p.drawRect(units::zoomed().rect(240, 240, 5655, 1695));
    p.drawRect(units::zoomed().rect(360, 1200, 5415, 615));
}
