#include "windows/board_window.h"
#include "assets/artwork.h"
#include "clock/game_clock.h"
#include "engine/game_state.h"
#include "engine/highlight.h"
#include "platform/lazy_window.h"
#include "platform/picture_box.h"
#include "platform/screen_fit.h"
#include "platform/zoom.h"
#include "platform/units.h"
#include "windows/accessibility.h"
#include "windows/board_surface.h"
#include "windows/cell_words.h"
#include "windows/mark_picker.h"
#include "windows/picture_button.h"
#include "windows/text_fit.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QShortcut>

namespace {

constexpr quint32 ClockOrange = 0x000040C0;

} // namespace

// A board built ahead (platform::buildAhead) may lie below windows shown since, so a
// board coming into use is raised as a newly built window would be on top. A fresh
// board shows the game being played, its clock from zero.
Form2 &form2()
{
    const bool fresh = !platform::existingWindow<Form2>();
    Form2 &board = platform::window<Form2>();
    if (fresh) {
        board.draw(game::current());
        board.startClock();
        board.show();
        board.repaint();
        board.raise();
    }
    return board;
}

Form2 *existingForm2() { return platform::existingWindow<Form2>(); }

Form2::Form2()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sudoku Tessaro");
    letter(this, "Arial", 20.25);
    auto *surface = new BoardSurface(this);
    surface_ = surface;
    surface->setAccessibleName(tr("Board"));
    setCentralWidget(surface);
    createMenus();
    createCells(surface);
    createPanel(surface);
    createExplanation(surface);
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    connect(new QShortcut(Qt::Key_F6, this), &QShortcut::activated, this, &Form2::switchPane);
    // Windows built from now on are no larger than the board at the largest step its screen has room for.
    int largest = zoom::Steps.front();
    for (const int step : zoom::Steps)
        if (fitsScreen(step))
            largest = step;
    zoom::limit(largest);
    layOut(zoom::inUse());
    resize(sizeHint());
    platform::fitOnScreen(*this);
}

void Form2::createCells(QWidget *surface)
{
    for (int k = 0; k < 81; ++k) {
        auto *c = new BoardCell(k, surface);
        place(c, 360 + 840 * (cell::columnOf(k) - 1), 360 + 840 * (cell::rowOf(k) - 1), 615, 615);
        letter(c, "Arial", 26.25);
        connect(c, &BoardCell::typed, this, &Form2::Number_Change);
        connect(c, &BoardCell::keyTyped, this, &Form2::Number_KeyPress);
        connect(c, &BoardCell::clicked, this, &Form2::Number_Click);
        connect(c, &BoardCell::moveRequested, this, &Form2::moveFocus);
        connect(c, &BoardCell::markToggled, this, &Form2::markToggled);
        connect(c, &BoardCell::pickerRequested, this, &Form2::showPicker);
        connect(c, &BoardCell::playerKeyPressed, this, &Form2::playerBack);
        connect(c, &BoardCell::givensAsked, this, &Form2::readGivens);
        connect(c, &BoardCell::digitAsked, this, &Form2::showNextDigit);
        Number[k] = c;
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (auto *c = qobject_cast<BoardCell *>(now); c && c->window() == this) {
            focusedCell_ = c->index();
            pickedDigit_ = 0;
            refreshHighlights();
        }
    });
}

// A click on a button leaves the focus in the cell that had it, so a stray Space or
// Return never runs a button; its key runs it, and a screen reader names that key.
PictureButton *Form2::createButton(QWidget *surface, const char *word, int left, int top, int width, int height,
                                   Qt::Key key)
{
    const QString shown = tr(word);
    auto *button = new PictureButton(shown, QPixmap(), surface);
    place(button, left, top, width, height);
    buttonWords_.emplace_back(button, shown);
    button->setFocusPolicy(Qt::NoFocus);
    button->setShortcut(key);
    return button;
}

void Form2::createPanel(QWidget *surface)
{
    Picture2 = new QWidget(surface);
    place(Picture2, 8520, 1440, 2775, 5415);
    Picture2->setAutoFillBackground(true);
    QPalette black = Picture2->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture2->setPalette(black);
    Picture2->setAccessibleName(tr("Clock"));

    Timelapse = new ReadoutLabel(tr("Time"), Picture2);
    place(Timelapse, 600, 4560, 2175, 495);
    letter(Timelapse, "Arial", 20.25);
    QPalette clock = Timelapse->palette();
    clock.setColor(QPalette::WindowText, units::bgr(ClockOrange));
    clock.setColor(QPalette::Window, Qt::black);
    Timelapse->setPalette(clock);
    // Painted whole on its own black, so that each second repaints the clock alone.
    Timelapse->setAutoFillBackground(true);

    Picture1 = new PictureBox(surface);
    place(Picture1, 8640, 1800, 2415, 975);
    Picture1->setAccessibleName("Sudoku Tessaro");

    menu_back = new PictureBox(surface);
    place(menu_back, 8880, 2880, 2055, 2895);
    accessibility::decorative(*menu_back);

    Done_but = createButton(surface, QT_TR_NOOP("DONE"), 9120, 3240, 680, 180, Qt::Key_F2);
    hint_but = createButton(surface, QT_TR_NOOP("HINT"), 9120, 3600, 570, 180, Qt::Key_F3);
    check_but = createButton(surface, QT_TR_NOOP("CHECK"), 9120, 3960, 855, 180, Qt::Key_F4);
    solve_but = createButton(surface, QT_TR_NOOP("SOLVE"), 9120, 4320, 820, 200, Qt::Key_F5);
    newpuzzle_but = createButton(surface, QT_TR_NOOP("NEW PUZZLE"), 9120, 4680, 1560, 200, Qt::Key_F7);
    quit_but = createButton(surface, QT_TR_NOOP("QUIT"), 9120, 5040, 580, 180, Qt::Key_F8);

    // Pencil mode is shown above the clock while it is on.
    pencilSign = new QLabel(tr("PENCIL"), Picture2);
    place(pencilSign, 600, 4340, 2175, 220);
    letter(pencilSign, "Arial", 9);
    QPalette sign = pencilSign->palette();
    sign.setColor(QPalette::WindowText, Qt::white);
    pencilSign->setPalette(sign);
    pencilSign->setAccessibleName(tr("Pencil mode"));
    pencilSign->hide();

    picker = new MarkPicker(this);
    connect(picker, &MarkPicker::markToggled, this, &Form2::markToggled);
}

void Form2::draw(const model::Game &game)
{
    if (game != shown_)
        clearExplanation();
    shown_ = game;
    // A focused cell that becomes a hint or a given hands the focus on to the next open
    // one, and so on; the player is still where they were.
    const int playerIn = focusedCell_;
    for (int k = 0; k < 81; ++k)
        Number[k]->draw(game.cells[k], game.revealed);
    focusedCell_ = playerIn;
    if (picker->isVisible() && picker->cell() >= 0)
        picker->showMarks(game.cells[picker->cell()].marks);
    showButtons();
    refreshHighlights();
}

void Form2::flash(const std::array<quint32, 81> &colours)
{
    for (int k = 0; k < 81; ++k)
        Number[k]->flash(colours[k]);
}

// A cell holds one digit 1..9 or nothing: anything else typed, pasted or dropped in it
// asks for it to be emptied. The cell then shows the game again, whatever became of the
// request.
void Form2::Number_Change(int index, const QString &text)
{
    pickedDigit_ = 0;
    const int value = text.toInt();
    emit entryRequested(index, value >= 1 && value <= 9 ? value : 0);
    Number[index]->draw(shown_.cells[index], shown_.revealed);
}

// Any key that types a character other than a digit empties the cell.
void Form2::Number_KeyPress(int index, int code)
{
    if (code < cell::ZeroCode || code > cell::ZeroCode + 9)
        emit entryRequested(index, 0);
}

void Form2::Number_Click(int) { playerBack(); }

// Givens take no focus, so a click on one picks its digit to be shown everywhere.
void Form2::givenClicked(int index)
{
    if (!HighlightDigits->isChecked())
        return;
    pickedDigit_ = shown_.cells[index].digit;
    refreshHighlights();
}

// Worked out afresh from the game whenever it is drawn, the focus moves or a toggle changes.
void Form2::refreshHighlights()
{
    const highlight::Shown shown{HighlightUnits->isChecked(), HighlightDigits->isChecked(), ShowClashes->isChecked(),
                                 pickedDigit_};
    if (!shown.any()) {
        for (BoardCell *c : Number)
            c->setHighlights(0, QString());
        return;
    }
    const std::array<quint8, 81> flags = highlight::flags(shown_, focusedCell_, shown);
    for (int k = 0; k < 81; ++k)
        Number[k]->setHighlights(flags[k], flags[k] & highlight::Clash
                                               ? cell_words::clash(k, shown_.cells[k].digit, highlight::repeats(shown_, k))
                                               : QString());
}

// Once the solution is shown only NEW PUZZLE and QUIT are left; once HINT found nothing
// left to fill, HINT, CHECK and SOLVE are put away too (DONE stays).
void Form2::showButtons()
{
    const bool playing = !shown_.revealed;
    for (PictureButton *b : {Done_but, hint_but, check_but, solve_but}) {
        b->setEnabled(playing);
        b->setVisible(playing);
    }
    if (playing && shown_.hints_ran_out)
        for (PictureButton *b : {hint_but, check_but, solve_but})
            b->hide();
}

void Form2::closeEvent(QCloseEvent *event)
{
    // The title bar's close box asks like QUIT does; the program's own closing goes through.
    if (event->spontaneous()) {
        event->ignore();
        emit closeRequested();
        return;
    }
    QMainWindow::closeEvent(event);
}

