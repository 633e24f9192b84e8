#include "windows/help_page.h"
#include "assets/help_art.h"
#include "platform/picture_box.h"
#include "platform/screen_fit.h"
#include "platform/units.h"
#include "windows/text_fit.h"
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>


namespace {

constexpr quint32 BarOrange = 0x000080FF;

// The background is drawn once for the help pages open at one time, and let go with
// the last of them.
QPixmap &sharedBackground()
{
    static QPixmap background;
    return background;
}
int openPages = 0;

// The sunken edge of a bordered picture box, in the desktop's classic greys.
QPalette sunkenEdge()
{
    QPalette p;
    p.setColor(QPalette::Light, QColor(255, 255, 255));
    p.setColor(QPalette::Midlight, QColor(212, 208, 200));
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    p.setColor(QPalette::Shadow, QColor(64, 64, 64));
    p.setColor(QPalette::Window, Qt::black);
    return p;
}

} // namespace

namespace help_font {
QFont heading() { return units::font("Arial Narrow", 14.25); }
QFont link() { return units::font("Arial Narrow", 12); }
QFont body() { return units::font("Arial", 12); }
} // namespace help_font

ClickLabel *help_label(const QString &caption, const QFont &font, QWidget *parent)
{
    auto *label = new ClickLabel(parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    label->setCaption(caption);
    return label;
}

// Every page has the same outer size; the bar and its circles share one top, and
// only their left edges differ from page to page. The page is laid out at the game's
// size factor, and a screen too small for that gets it scaled down as a whole: every
// place, font and picture by the same factor.
HelpPage::HelpPage(const QString &caption, int barLeft, int circleLeft, int circleRight)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    const QSize whole = units::twipsSize(11805, 9210);
    const QSize room = platform::clientRoom(*this);
    scale_ = units::zoomed().factor();
    if (!room.isEmpty())
        scale_ = std::min({scale_, qreal(room.width()) / whole.width(), qreal(room.height()) / whole.height()});
    Shape1 = place(barLeft, 8640, 1575, 375);
    Shape2 = place(circleLeft, 8640, 1095, 255);
    Shape3 = place(circleRight, 8640, 1095, 255);
    setFixedSize(place(0, 0, 11805, 9210).size());
    platform::centre_on_screen(*this);
    setFocus();
    ++openPages;
}

HelpPage::~HelpPage()
{
    if (--openPages == 0)
        sharedBackground() = QPixmap();
}

QRect HelpPage::place(int left, int top, int width, int height) const
{
    const QRectF exact(left * scale_ / 15, top * scale_ / 15, width * scale_ / 15, height * scale_ / 15);
    return scale_ == units::zoomed().factor() ? units::zoomed().rect(left, top, width, height) : exact.toRect();
}

ClickLabel *HelpPage::addLabel(const QString &caption, const QFont &font, int left, int top, int width, int height)
{
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * scale_);
    ClickLabel *label = help_label(caption, scaled, this);
    label->setGeometry(place(left, top, width, height));
    return label;
}

QLabel *HelpPage::addPicture(int left, int top, int width, int height, bool border)
{
    auto *picture = new PictureBox(this);
    picture->setGeometry(place(left, top, width, height));
    if (border) {
        picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        picture->setPalette(sunkenEdge());
    }
    return picture;
}

void HelpPage::setReturn(ClickLabel *returnLabel) { return_ = returnLabel; }

void HelpPage::orderTabs(std::initializer_list<QWidget *> order)
{
    for (auto it = order.begin(); it + 1 != order.end(); ++it)
        setTabOrder(*it, *(it + 1));
}

// By the time a page shows, its load has put every text in place. The texts join the
// click areas in the Tab order, so that a screen reader reads the page in turn, and the
// page opens on its first text.
void HelpPage::showEvent(QShowEvent *event)
{
    text_fit::fitAll(*this);
    ClickLabel *first = nullptr;
    for (ClickLabel *label : findChildren<ClickLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->acts() || label->text().isEmpty())
            continue;
        label->setFocusPolicy(Qt::TabFocus);
        if (!first)
            first = label;
    }
    if (first && (!focusWidget() || focusWidget() == this))
        first->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

void HelpPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && return_) {
        return_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The bar and the circles are merged into the picture beneath them: their colour is
// OR-ed with the background, so the digits show through as brighter orange.
void HelpPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    QPixmap &background = sharedBackground();
    if (background.deviceIndependentSize().toSize() != size())
        background = art::helpBackground(size());
    p.drawPixmap(0, 0, background);
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.setPen(Qt::NoPen);
    p.setBrush(units::bgr(BarOrange));
    const qreal radius = Shape1.height() / 3.0;
    p.drawRoundedRect(Shape1, radius, radius);
    for (const QRect &box : {Shape2, Shape3}) {
        const int d = qMin(box.width(), box.height());
        p.drawEllipse(QRect(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
    }
}
