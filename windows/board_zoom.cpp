#include "assets/artwork.h"
#include "clock/game_clock.h"
#include "platform/lazy_window.h"
#include "platform/screen_fit.h"
#include "platform/zoom.h"
#include "windows/board_surface.h"
#include "windows/board_window.h"
#include "windows/mark_picker.h"
#include "windows/picture_button.h"
#include "windows/progress_window.h"
#include "windows/records_window.h"
#include "windows/text_fit.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// The board at a size factor: every part is placed in twips and lettered in points, and
// laid out again at each step of the View menu. A window the window manager makes
// larger (or maximises) shows the largest step that fits, centred on the board's own
// background; the game, its clock and the keyboard's place stay as they are.

namespace {

// The board's surface in twips at the game's own size.
constexpr int BoardWidth = 11880;
constexpr int BoardHeight = 8250;

} // namespace

// Each part keeps the size it is laid out at: a label whose text changes, such as the
// clock's each second, then asks no parent to lay out again.
void Form2::place(QWidget *part, int left, int top, int width, int height)
{
    placed_.push_back({part, QRect(left, top, width, height)});
    const QRect at = units::twipsRect(left, top, width, height);
    part->setFixedSize(at.size());
    part->move(at.topLeft());
}

void Form2::letter(QWidget *part, const char *family, qreal points)
{
    lettered_.push_back({part, family, points});
    part->setFont(units::font(family, points));
}

void Form2::layOut(int percent)
{
    const units::Scale z{percent};
    const QSize board = z.size(BoardWidth, BoardHeight);
    const QSize room = surface_->size();
    const QPoint origin(std::max(0, (room.width() - board.width()) / 2), std::max(0, (room.height() - board.height()) / 2));
    const bool resized = percent != zoom_.percent;
    if (!resized && origin == origin_)
        return;
    zoom_ = z;
    origin_ = origin;
    surface_->showAt(z, origin);
    for (const Placed &p : placed_) {
        const QRect at = z.rect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
        p.part->setFixedSize(at.size());
        p.part->move(p.part->parentWidget() == surface_ ? at.topLeft() + origin : at.topLeft());
    }
    if (!resized)
        return;
    for (const Lettered &l : lettered_)
        l.part->setFont(z.font(l.family, l.points));
    Picture1->setPixmap(art::logo(Picture1->size()));
    menu_back->setPixmap(art::menuBack(menu_back->size()));
    for (const auto &[button, word] : buttonWords_)
        button->setPicture(art::buttonWord(word, button->size()));
    picker->setScale(z);
    // The clock shows the word for paused in place of the time.
    text_fit::fit(*Timelapse, {tr(game_clock::pausedText)});
    text_fit::fitAll(*this);
    showZoomSteps();
}

void Form2::fitContent()
{
    if (!picker) // still being built
        return;
    const QSize room = surface_->size();
    int fits = zoom::Steps.front();
    for (const int step : zoom::Steps)
        if (units::Scale{step}.size(BoardWidth, BoardHeight).boundedTo(room) == units::Scale{step}.size(BoardWidth, BoardHeight))
            fits = step;
    layOut(fits);
}

// The board with its menu bar and frame within the screen's available area.
bool Form2::fitsScreen(int percent) const
{
    const QSize room = platform::clientRoom(*this);
    if (room.isEmpty())
        return percent == zoom::Steps.front();
    const QSize whole = units::Scale{percent}.size(BoardWidth, BoardHeight) + QSize(0, menuBar()->sizeHint().height());
    return whole.width() <= room.width() && whole.height() <= room.height();
}

// View stands between Play and Help. Zoom In also answers Ctrl+= (the same key without
// Shift on many keyboards); Actual Size's Ctrl+0 is free, marks being 1 to 9. Like
// every Ctrl shortcut they reach the menu before the cell.
void Form2::createViewMenu()
{
    viewMenu = new QMenu(tr("&View"), this);
    menuBar()->insertMenu(helpMenu->menuAction(), viewMenu);
    ZoomIn = viewMenu->addAction(tr("Zoom &In"));
    ZoomIn->setShortcuts({QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")});
    ZoomOut = viewMenu->addAction(tr("Zoom &Out"));
    ZoomOut->setShortcut(QKeySequence("Ctrl+-"));
    ActualSize = viewMenu->addAction(tr("&Actual Size"));
    ActualSize->setShortcut(QKeySequence("Ctrl+0"));
    connect(ZoomIn, &QAction::triggered, this, [this] { zoomTo(zoom::stepUp(zoom_.percent)); });
    connect(ZoomOut, &QAction::triggered, this, [this] { zoomTo(zoom::stepDown(zoom_.percent)); });
    connect(ActualSize, &QAction::triggered, this, [this] { zoomTo(zoom::Steps.front()); });
    connect(viewMenu, &QMenu::aboutToShow, this, &Form2::showZoomSteps);
}

// A step is offered while the board would fit the screen at it.
void Form2::showZoomSteps()
{
    if (!ZoomIn)
        return;
    const int up = zoom::stepUp(zoom_.percent);
    ZoomIn->setEnabled(up != zoom_.percent && fitsScreen(up));
    ZoomOut->setEnabled(zoom_.percent != zoom::Steps.front());
    ActualSize->setEnabled(zoom_.percent != zoom::Steps.front());
}

// The step chosen is remembered and is every window's from now on: windows waiting
// unseen are built again when next used, the records at once.
void Form2::zoomTo(int percent)
{
    if (percent != zoom::Steps.front() && !fitsScreen(percent))
        return;
    zoom::choose(percent);
    if (Form5 *waiting = platform::spareSlot<Form5>())
        delete waiting;
    if (records_)
        records_->setScale(units::zoomed());
    if (isMaximized() || isFullScreen())
        showNormal();
    layOut(percent);
    surface_->updateGeometry();
    resize(sizeHint());
    if (isVisible())
        platform::centre_on_screen(*this);
}
