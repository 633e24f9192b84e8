#include "windows/help_about.h"
#include "assets/artwork.h"
#include "platform/build_settings.h"
#include "platform/screen_fit.h"
#include "platform/links.h"
#include "platform/picture_box.h"
#include "platform/translations.h"
#include "platform/units.h"
#include "windows/help_page.h"
#include "windows/text_fit.h"
#include <QPushButton>
#include <QToolTip>
#include <algorithm>


QString frmAbout::websiteAddress() { return QStringLiteral(TESSARO_WEBSITE); }
QString frmAbout::emailLink() { return QStringLiteral("mailto:" TESSARO_SUPPORT_EMAIL); }

frmAbout::frmAbout()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sudoku Tessaro");
    setFixedSize(units::zoomed().size(6210, 4320));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    picIcon = new PictureBox(this);
    picIcon->setGeometry(units::zoomed().rect(1320, 120, 3825, 2430));
    picIcon->setPixmap(art::logo(picIcon->size()));
    picIcon->setAccessibleName("Sudoku Tessaro");

    const QFont font = units::zoomed().font("Arial", 9.75);
    const auto label = [&](const QString &caption, const QFont &f, int left, int top, int width, int height) {
        ClickLabel *l = help_label(caption, f, this);
        l->setGeometry(units::zoomed().rect(left, top, width, height));
        return l;
    };
    Label1_0 = label(tr("Sudoku Tessaro Version 1.0"), font, 240, 2520, 2535, 375);
    // The label's top lies within the logo's place: its text starts below the logo.
    Label1_0->setContentsMargins(0, picIcon->geometry().bottom() + 1 - Label1_0->y(), 0, 0);
    Label1_7 = label(tr("Email:"), font, 3240, 2760, 855, 255);

    // The addresses are build settings. An address longer than its place widens its
    // label; one that would then pass the OK button's right edge (the box's right
    // margin) moves left, its caption with it.
    QFont underlined = font;
    underlined.setUnderline(true);
    const QRect okPlace = units::zoomed().rect(5160, 3480, 780, 345);
    const int rightEdge = okPlace.left() + okPlace.width();
    const auto link = [&](const QString &address, int left, int top, int width, int height, QWidget *caption) {
        ClickLabel *l = label(address, underlined, left, top, width, height);
        l->setWordWrap(false);
        l->resize(qMax(l->width(), l->sizeHint().width()), l->height());
        const int room = (caption ? caption->x() : l->x()) - units::zoomed()(120);
        const int excess = qMin(l->x() + l->sizeHint().width() - rightEdge, room);
        if (excess > 0) {
            l->move(l->x() - excess, l->y());
            if (caption)
                caption->move(caption->x() - excess, caption->y());
        }
        l->setCursor(Qt::PointingHandCursor);
        l->setRole(QAccessible::Link);
        return l;
    };
    Email1 = link(QStringLiteral(TESSARO_SUPPORT_EMAIL), 3840, 2760, 3135, 255, Label1_7);
    website1 = link(websiteAddress(), 1080, 3240, 1455, 255, nullptr);
    connect(Email1, &ClickLabel::clicked, this, &frmAbout::Email);
    connect(website1, &ClickLabel::clicked, this, &frmAbout::website);
    // A translated "Email:" longer than the room before the address grows to the left,
    // out to the box's margin at most, and ends just before the address.
    const int captionEnd = Email1->x() - units::zoomed()(60);
    const int captionWidth = Label1_7->fontMetrics().horizontalAdvance(Label1_7->text());
    if (platform::translated() && Label1_7->x() + captionWidth > captionEnd) {
        Label1_7->setAlignment(Qt::AlignRight | Qt::AlignTop);
        Label1_7->setGeometry(QRect(QPoint(std::max(units::zoomed()(120), captionEnd - captionWidth), Label1_7->y()),
                                    QPoint(captionEnd, Label1_7->geometry().bottom())));
    }

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setFont(units::zoomed().font("MS Sans Serif", 8.25));
    cmdOK->setGeometry(okPlace);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    text_fit::fitAll(*this);

    platform::centre_on_screen(*this);
}

// A link the desktop cannot open says so beside the link, and to a screen reader in
// the link's description; the address stays there to be read and noted.
void frmAbout::opening(ClickLabel *link, const QString &address)
{
    if (platform::openLink(address))
        return;
    const QString why = tr("No program on this computer opens this address.");
    link->setAccessibleDescription(why);
    QToolTip::showText(link->mapToGlobal(QPoint(0, link->height())), why, link);
}

void frmAbout::website() { opening(website1, websiteAddress()); }
void frmAbout::Email() { opening(Email1, emailLink()); }
