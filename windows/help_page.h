#pragma once
#include "platform/lazy_window.h"
#include "windows/click_label.h"
#include <QLabel>
#include <QWidget>
#include <initializer_list>

// A label with the help windows' look: white text on a transparent background,
// wrapped, from the top left.
ClickLabel *help_label(const QString &caption, const QFont &font, QWidget *parent);

// The common look of the rules, tutorial and history pages: a fixed window over the
// dark background of large digits, with the orange bar and its two circles at the
// bottom. The bar sits behind the page's "Return" label.
//
// From the keyboard: the page opens with the focus on its first text, Tab and Shift+Tab
// go round its texts and click areas, and Escape does what a click on "Return" does.
class HelpPage : public QWidget {
    Q_OBJECT
public:
    ~HelpPage() override;

    QRect Shape1; // the bar
    QRect Shape2; // the circle boxes left and right of it
    QRect Shape3;

protected:
    HelpPage(const QString &caption, int barLeft, int circleLeft, int circleRight);
    // Places are in twips, scaled with the page.
    QRect place(int left, int top, int width, int height) const;
    ClickLabel *addLabel(const QString &caption, const QFont &font, int left, int top, int width, int height);
    // A picture box; `border` gives it a single sunken edge inside its place, and
    // its picture then fills the contentsRect().
    QLabel *addPicture(int left, int top, int width, int height, bool border);
    void setReturn(ClickLabel *returnLabel);
    // Tab goes from each of these to the next.
    static void orderTabs(std::initializer_list<QWidget *> order);

    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    qreal scale_ = 1.0;
    ClickLabel *return_ = nullptr;
};

namespace help_font {
QFont heading(); // Arial Narrow 14.25
QFont link();    // Arial Narrow 12, for "back" and "forward"
QFont body();    // Arial 12
} // namespace help_font

// Shows window W, building it (and running its load) if it is not open; an open
// window is only brought to the front, so there is never a second copy.
template <class W>
W &show_help()
{
    auto &slot = platform::windowSlot<W>();
    // A window closed during this event is gone although it is not deleted yet.
    if (slot && !slot->testAttribute(Qt::WA_DeleteOnClose))
        slot = nullptr;
    if (W *open = slot.data()) {
        open->show();
        open->raise();
        open->activateWindow();
        return *open;
    }
    W &w = platform::window<W>();
    w.show();
    return w;
}

// Closes window W if it is open.
template <class W>
void close_help()
{
    W *w = platform::existingWindow<W>();
    if (w && w->isVisible())
        w->close();
}
