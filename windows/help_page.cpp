#include "windows/help_page.h"
#include "assets/help_art.h"
#include "platform/centre.h"
#include "platform/picture_box.h"
#include "platform/units.h"
#include <QPainter>

using units::twipsRect;

namespace {

constexpr quint32 BarOrange = 0x000080FF;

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
// only their left edges differ from page to page.
HelpPage::HelpPage(const QString &caption, int barLeft, int circleLeft, int circleRight)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint),
      Shape1(twipsRect(barLeft, 8640, 1575, 375)),
      Shape2(twipsRect(circleLeft, 8640, 1095, 255)),
      Shape3(twipsRect(circleRight, 8640, 1095, 255))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(units::twipsSize(11805, 9210));
    platform::centre_on_screen(*this);
}

ClickLabel *HelpPage::addLabel(const QString &caption, const QFont &font, int left, int top, int width, int height)
{
    ClickLabel *label = help_label(caption, font, this);
    label->setGeometry(twipsRect(left, top, width, height));
    return label;
}

QLabel *HelpPage::addPicture(int left, int top, int width, int height, bool border)
{
    auto *picture = new PictureBox(this);
    picture->setGeometry(twipsRect(left, top, width, height));
    if (border) {
        picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        picture->setPalette(sunkenEdge());
    }
    return picture;
}

// The bar and the circles are merged into the picture beneath them: their colour is
// OR-ed with the background, so the digits show through as brighter orange.
void HelpPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(0, 0, art::helpBackground(size()));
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
