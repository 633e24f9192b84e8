#include "windows/board_window.h"
#include "assets/artwork.h"
#include "clock/clock_text.h"
#include "clock/game_clock.h"
#include "engine/game_state.h"
#include "engine/givens.h"
#include "platform/clock.h"
#include "platform/lazy_window.h"
#include "platform/menus.h"
#include "platform/picture_box.h"
#include "platform/screen_fit.h"
#include "platform/units.h"
#include "engine/highlight.h"
#include "engine/marks.h"
#include "windows/board_reading.h"
#include "windows/cell_colours.h"
#include "windows/mark_picker.h"
#include "windows/picture_button.h"
#include "windows/records_window.h"
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <cmath>
#include <vector>

using units::twips;
using units::twipsRect;

namespace {

constexpr quint32 BoardBlue = 0x00C00000;
constexpr quint32 ClockOrange = 0x000040C0;

// The window's own surface: the box lines and frames are drawn on it, and a mouse
// move over it (not over a working control) brings the player back to the board.
class BoardSurface : public QWidget {
public:
    explicit BoardSurface(Form2 *board) : QWidget(board), board_(board)
    {
        setMouseTracking(true);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, units::bgr(BoardBlue));
        setPalette(p);
        setFixedSize(units::twipsSize(11880, 8250));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::white, 1));
        for (int row : {240, 2760, 5280})
            for (int column : {240, 2760, 5280})
                p.drawRect(twipsRect(column, row, 2535, 2535));
        p.setPen(QPen(Qt::black, 4));
        p.drawRect(twipsRect(120, 120, 7815, 7815));
        p.setPen(QPen(Qt::black, 4, Qt::DashLine));
        p.drawRect(twipsRect(7920, 120, 3855, 7815));
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(twipsRect(8040, 240, 3615, 7575));
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QWidget *under = childAt(event->position().toPoint());
        if (!under || !under->isEnabled())
            board_->surfaceMouseMove();
    }

private:
    Form2 *board_;
};

} // namespace

BoardCell::BoardCell(int index, QWidget *parent) : QLineEdit(parent), index_(index)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setMaxLength(1);
    setFont(units::font("Arial", 26.25));
    setAutoFillBackground(true);
    connect(this, &QLineEdit::textChanged, this, &BoardCell::describe);
    describe();
}

void BoardCell::setMarks(quint16 marks)
{
    if (marks == marks_)
        return;
    marks_ = marks;
    describe();
    update();
}

void BoardCell::setHighlights(quint8 flags, const QString &clash)
{
    if (flags == highlights_ && clash == clash_)
        return;
    highlights_ = flags;
    clash_ = clash;
    describe();
    update();
}

// What a screen reader says of the cell: "row 3, column 5: given 7", "row 1, column 2: empty",
// and in its description a clash and the pencil marks: "repeats the 4 in row 2; marks 2, 5, 7".
void BoardCell::describe()
{
    QStringList notes{clash_, marks::spoken(marks_)};
    notes.removeAll(QString());
    setAccessibleDescription(notes.join("; "));
    QString state = text();
    const quint32 back = cell::backColor(*this);
    if (state.isEmpty())
        state = Form2::tr("empty");
    else if (!isEnabled() && back == cell::Given)
        state = Form2::tr("given %1").arg(state);
    else if (back == cell::Mistake || back == cell::Black)
        state = Form2::tr("%1, marked wrong").arg(state);
    setAccessibleName(
        Form2::tr("row %1, column %2: %3").arg(cell::rowOf(index_)).arg(cell::columnOf(index_)).arg(state));
}

void BoardCell::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        describe();
    QLineEdit::changeEvent(event);
}

bool BoardCell::event(QEvent *event)
{
    // The menus' Ctrl shortcuts win over the field's own editing shortcuts.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

// Relative luminance, as contrast ratios are worked out.
static double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Black or white, whichever stands out more from `back`: at least 4.5:1 on any colour.
static QColor ink(const QColor &back)
{
    const double l = luminance(back);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

template <class Handle>
void BoardCell::editing(Handle handle)
{
    const QString before = text();
    handle();
    if (text() != before)
        emit edited(index_, before);
}

// Ctrl+digit switches a mark, and so does a plain digit in pencil mode: no character is typed.
static int markKey(const QKeyEvent &event, bool pencil)
{
    const int digit = event.key() - Qt::Key_0;
    if (digit < 1 || digit > 9)
        return 0;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::ControlModifier || (pencil && mods == Qt::NoModifier) ? digit : 0;
}

void BoardCell::keyPressEvent(QKeyEvent *event)
{
    if (const int digit = markKey(*event, pencil)) {
        emit markToggled(index_, digit);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: emit moveRequested(index_, 0, -1); return;
    case Qt::Key_Right: emit moveRequested(index_, 0, 1); return;
    case Qt::Key_Up: emit moveRequested(index_, -1, 0); return;
    case Qt::Key_Down: emit moveRequested(index_, 1, 0); return;
    default: break;
    }
    editing([&] {
        const QString text = event->text();
        if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            emit keyTyped(index_, text.at(0).unicode());
        QLineEdit::keyPressEvent(event);
    });
}

void BoardCell::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    emit clicked(index_);
}

// A middle-click pastes the selection on X11.
void BoardCell::mouseReleaseEvent(QMouseEvent *event)
{
    editing([&] { QLineEdit::mouseReleaseEvent(event); });
}

void BoardCell::dropEvent(QDropEvent *event)
{
    editing([&] { QLineEdit::dropEvent(event); });
}

void BoardCell::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    emit pickerRequested(index_);
}

namespace {

// A text drawn as QPainter::drawText draws it on a transparent cell, kept as the few
// pixels it covers: copying them is much cheaper than laying out the text each time.
struct Stamp {
    QPointF at;
    QImage pixels;
};

Stamp stamp(QSize cell, qreal scale, const QFont &font, const QColor &ink, const QRectF &box, const QString &text)
{
    QImage surface(cell * scale, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(scale);
    surface.fill(Qt::transparent);
    QPainter p(&surface);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
    p.end();
    QRect covered;
    for (int y = 0; y < surface.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        for (int x = 0; x < surface.width(); ++x)
            if (qAlpha(line[x]))
                covered |= QRect(x, y, 1, 1);
    }
    return {QPointF(covered.topLeft()) / scale, surface.copy(covered)};
}

// The pencil marks and the clash sign of one cell size, screen scale and ink (the cells'
// font is fixed). A board needs one set for each ink, made when first painted.
struct CellStamps {
    QSize cell;
    qreal scale;
    QRgb ink;
    std::array<Stamp, 10> marks; // [d] for digit d
    Stamp clashSign;
};

// The marks sit in a 3 x 3 grid, 1 top left to 9 bottom right; the clash sign in the top left corner.
const CellStamps &cellStamps(const QWidget &cell, qreal scale, const QColor &ink)
{
    static std::vector<CellStamps> made;
    for (const CellStamps &s : made)
        if (s.cell == cell.size() && s.scale == scale && s.ink == ink.rgb())
            return s;
    CellStamps s{cell.size(), scale, ink.rgb(), {}, {}};
    const qreal third = cell.width() / 3.0;
    QFont small = cell.font();
    small.setPixelSize(qMax(7, int(third * 0.8)));
    for (int d = 1; d <= 9; ++d)
        s.marks[d] = stamp(s.cell, scale, small, ink, QRectF((d - 1) % 3 * third, (d - 1) / 3 * third, third, third),
                           QString::number(d));
    const qreal corner = cell.width() / 6.0;
    QFont sign = cell.font();
    sign.setPixelSize(qMax(8, int(corner * 1.6)));
    sign.setBold(true);
    s.clashSign = stamp(s.cell, scale, sign, ink, QRectF(4, 2, corner * 1.5, corner * 1.8), "!");
    made.push_back(std::move(s));
    return made.back();
}

} // namespace

// The marks and highlights are drawn in black or white, whichever stands out more from
// the cell's background.
void BoardCell::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    const bool showMarks = marks_ && text().isEmpty();
    if (!highlights_ && !showMarks)
        return;
    QPainter p(this);
    const QColor pen = ink(palette().color(QPalette::Base));
    const CellStamps &stamps = cellStamps(*this, p.deviceTransform().m11(), pen);
    // Highlights lie over the cell's own colours, each with a shape of its own: a light
    // tint and a dotted frame for the focused cell's row, column and box, a corner dot
    // for the same digit, a heavy frame and a "!" for a clash.
    if (highlights_ & highlight::Unit) {
        p.fillRect(rect(), QColor(64, 128, 255, 40));
        p.setPen(QPen(pen, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    if (highlights_ & highlight::SameDigit) {
        const qreal corner = width() / 6.0;
        p.setPen(Qt::NoPen);
        p.setBrush(pen);
        p.drawEllipse(QRectF(width() - corner - 2, height() - corner - 2, corner, corner));
    }
    if (highlights_ & highlight::Clash) {
        p.setPen(QPen(pen, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
        p.drawImage(stamps.clashSign.at, stamps.clashSign.pixels);
    }
    if (!showMarks)
        return;
    for (int d = 1; d <= 9; ++d)
        if (marks::has(marks_, d))
            p.drawImage(stamps.marks[d].at, stamps.marks[d].pixels);
}

// A board built ahead (platform::buildAhead) may lie below windows shown since, so a
// board coming into use is raised as a newly built window would be on top.
Form2 &form2()
{
    const bool fresh = !platform::existingWindow<Form2>();
    Form2 &board = platform::window<Form2>();
    if (fresh) {
        board.load();
        board.raise();
    }
    return board;
}

Form2 *existingForm2() { return platform::existingWindow<Form2>(); }

Form2::Form2()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sudoku Tessaro");
    setFont(units::font("Arial", 20.25));
    auto *surface = new BoardSurface(this);
    setCentralWidget(surface);
    createMenus();
    createCells(surface);
    createPanel(surface);
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    adjustSize();
    setFixedSize(sizeHint());
    platform::fitOnScreen(*this);
}

void Form2::createCells(QWidget *surface)
{
    for (int k = 0; k < 81; ++k) {
        auto *c = new BoardCell(k, surface);
        c->setGeometry(twipsRect(360 + 840 * (cell::columnOf(k) - 1), 360 + 840 * (cell::rowOf(k) - 1), 615, 615));
        connect(c, &QLineEdit::textChanged, this, [this, k] {
            Number_Change(k);
            refreshHighlights();
        });
        connect(c, &BoardCell::keyTyped, this, &Form2::Number_KeyPress);
        connect(c, &BoardCell::clicked, this, &Form2::Number_Click);
        connect(c, &BoardCell::moveRequested, this, &Form2::moveFocus);
        connect(c, &BoardCell::edited, this, &Form2::entryEdited);
        connect(c, &BoardCell::markToggled, this, &Form2::markToggled);
        connect(c, &BoardCell::pickerRequested, this, &Form2::showPicker);
        Number[k] = c;
    }
}

PictureButton *Form2::createButton(QWidget *surface, const char *word, int left, int top, int width, int height)
{
    const QRect place = twipsRect(left, top, width, height);
    const QString shown = tr(word);
    auto *button = new PictureButton(shown, art::buttonWord(shown, place.size()), surface);
    button->setGeometry(place);
    return button;
}

QAction *Form2::addItem(QMenu *menu, const char *caption, const char *keys)
{
    QAction *action = menu->addAction(tr(caption));
    action->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
    // A menu item chosen, also by its shortcut, takes the player away from the board
    // before its command runs.
    connect(action, &QAction::triggered, this, &Form2::menuOpened);
    return action;
}

void Form2::createMenus()
{
    platform::useDesktopLook(menuBar());
    fileMenu = menuBar()->addMenu(tr("&File"));
    Restart = addItem(fileMenu, QT_TR_NOOP("Restart"), "Ctrl+G");
    NewGame = addItem(fileMenu, QT_TR_NOOP("&New Game"), "Ctrl+N");
    Open = addItem(fileMenu, QT_TR_NOOP("&Open"), "Ctrl+O");
    Save = addItem(fileMenu, QT_TR_NOOP("&Save"), "Ctrl+S");
    PrintWorksheet = addItem(fileMenu, QT_TR_NOOP("Print Worksheet"), "Ctrl+P");
    Exit = addItem(fileMenu, QT_TR_NOOP("E&xit"), "Ctrl+X");
    helpMenu = menuBar()->addMenu(tr("&Help"));
    Rules = addItem(helpMenu, QT_TR_NOOP("&Rules"), "Ctrl+R");
    Tutorial = addItem(helpMenu, QT_TR_NOOP("&Tutorial"), "Ctrl+T");
    History = addItem(helpMenu, QT_TR_NOOP("Sudoku &History"), "Ctrl+H");
    About = addItem(helpMenu, QT_TR_NOOP("&About"), "Ctrl+A");
    connect(fileMenu, &QMenu::aboutToShow, this, &Form2::menuOpened);
    connect(helpMenu, &QMenu::aboutToShow, this, &Form2::menuOpened);
    createPlayMenu();
}

// The Play menu stands between File and Help. Its items leave the clock running: they
// are part of play.
QAction *Form2::addPlayItem(const char *caption, const QList<QKeySequence> &keys)
{
    QAction *action = playMenu->addAction(tr(caption));
    action->setShortcuts(keys);
    return action;
}

// A toggle remembered from one run to the next.
QAction *Form2::addSetting(const char *caption, const char *keys, const char *setting, bool byDefault)
{
    QAction *action = addPlayItem(caption, {QKeySequence(keys)});
    action->setCheckable(true);
    action->setChecked(QSettings().value(setting, byDefault).toBool());
    connect(action, &QAction::toggled, this, [setting](bool on) { QSettings().setValue(setting, on); });
    return action;
}

void Form2::createPlayMenu()
{
    playMenu = new QMenu(tr("&Play"), this);
    menuBar()->insertMenu(helpMenu->menuAction(), playMenu);
    // Like every Ctrl shortcut these reach the menu before the cell: they neither empty
    // the cell as other non-digit keys do nor run the field's own undo.
    Undo = addPlayItem(QT_TR_NOOP("&Undo"), {QKeySequence("Ctrl+Z")});
    Redo = addPlayItem(QT_TR_NOOP("&Redo"), {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    playMenu->addSeparator();
    PencilMode = addPlayItem(QT_TR_NOOP("&Pencil Mode"), {QKeySequence("Ctrl+M")});
    PencilMode->setCheckable(true);
    connect(PencilMode, &QAction::toggled, this, [this](bool on) {
        for (BoardCell *c : Number)
            c->pencil = on;
        pencilSign->setVisible(on);
    });
    FillMarks = addPlayItem(QT_TR_NOOP("&Fill In Candidate Marks"), {QKeySequence("Ctrl+Shift+F")});
    ClearMarks = addPlayItem(QT_TR_NOOP("C&lear All Marks"), {QKeySequence("Ctrl+Shift+L")});
    RemoveMarksOnEntry = addSetting(QT_TR_NOOP("Remove Marks on &Entry"), "", "play/removeMarksOnEntry", true);
    playMenu->addSeparator();
    HighlightUnits =
        addSetting(QT_TR_NOOP("Highlight Row, Column and &Box"), "Ctrl+Shift+H", "play/highlightUnits", false);
    HighlightDigits = addSetting(QT_TR_NOOP("Highlight Same &Digits"), "Ctrl+Shift+D", "play/highlightDigits", false);
    ShowClashes = addSetting(QT_TR_NOOP("Show &Clashes"), "Ctrl+Shift+C", "play/showClashes", false);
    playMenu->addSeparator();
    Records = addPlayItem(QT_TR_NOOP("Rec&ords"), {QKeySequence("Ctrl+Shift+R")});
    // Like the help pages, the records take the player away from the board.
    connect(Records, &QAction::triggered, this, &Form2::menuOpened);
    for (QAction *toggle : {HighlightUnits, HighlightDigits, ShowClashes})
        connect(toggle, &QAction::toggled, this, &Form2::refreshHighlights);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (auto *c = qobject_cast<BoardCell *>(now); c && c->window() == this) {
            focusedCell_ = c->index();
            refreshHighlights();
        }
    });
}

RecordsWindow &Form2::recordsWindow()
{
    if (!records_)
        records_ = new RecordsWindow(this);
    return *records_;
}

// Worked out afresh from the cells whenever an entry, the focus or a toggle changes.
void Form2::refreshHighlights()
{
    const highlight::Shown shown{HighlightUnits->isChecked(), HighlightDigits->isChecked(), ShowClashes->isChecked()};
    if (!shown.units && !shown.digits && !shown.clashes) {
        for (BoardCell *c : Number)
            c->setHighlights(0, QString());
        return;
    }
    const play::Board cells = play::read(*this);
    const std::array<quint8, 81> flags = highlight::flags(cells, focusedCell_, shown);
    for (int k = 0; k < 81; ++k)
        Number[k]->setHighlights(flags[k], shown.clashes ? highlight::clash(cells, k) : QString());
}

void Form2::showPicker(int index)
{
    picker->open(Number[index], index, Number[index]->marks());
}

void Form2::menuOpened()
{
    if (!game::clock_paused)
        pause_clock();
}

void Form2::createPanel(QWidget *surface)
{
    Picture2 = new QWidget(surface);
    Picture2->setGeometry(twipsRect(8520, 1440, 2775, 5415));
    Picture2->setAutoFillBackground(true);
    QPalette black = Picture2->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture2->setPalette(black);

    Timelapse = new QLabel(Picture2);
    Timelapse->setGeometry(twipsRect(600, 4560, 2175, 495));
    Timelapse->setFont(units::font("Arial", 20.25));
    QPalette clock = Timelapse->palette();
    clock.setColor(QPalette::WindowText, units::bgr(ClockOrange));
    Timelapse->setPalette(clock);
    Timelapse->setAccessibleName(tr("Time"));

    Picture1 = new PictureBox(surface);
    Picture1->setGeometry(twipsRect(8640, 1800, 2415, 975));
    Picture1->setPixmap(art::logo(Picture1->size()));
    Picture1->setAccessibleName("Sudoku Tessaro");

    menu_back = new PictureBox(surface);
    menu_back->setGeometry(twipsRect(8880, 2880, 2055, 2895));
    menu_back->setPixmap(art::menuBack(menu_back->size()));

    Done_but = createButton(surface, QT_TR_NOOP("DONE"), 9120, 3240, 680, 180);
    hint_but = createButton(surface, QT_TR_NOOP("HINT"), 9120, 3600, 570, 180);
    check_but = createButton(surface, QT_TR_NOOP("CHECK"), 9120, 3960, 855, 180);
    solve_but = createButton(surface, QT_TR_NOOP("SOLVE"), 9120, 4320, 820, 200);
    newpuzzle_but = createButton(surface, QT_TR_NOOP("NEW PUZZLE"), 9120, 4680, 1560, 200);
    quit_but = createButton(surface, QT_TR_NOOP("QUIT"), 9120, 5040, 580, 180);

    // Pencil mode is shown above the clock while it is on.
    pencilSign = new QLabel(tr("PENCIL"), Picture2);
    pencilSign->setGeometry(twipsRect(600, 4340, 2175, 220));
    QFont small = units::font("Arial", 9);
    pencilSign->setFont(small);
    QPalette sign = pencilSign->palette();
    sign.setColor(QPalette::WindowText, Qt::white);
    pencilSign->setPalette(sign);
    pencilSign->setAccessibleName(tr("Pencil mode"));
    pencilSign->hide();

    picker = new MarkPicker(this);
    connect(picker, &MarkPicker::markToggled, this, &Form2::markToggled);
}

void Form2::load()
{
    timerOn();
    resetClock();
    Timelapse->clear();
    for (BoardCell *c : Number) {
        c->setText("");
        c->setEnabled(true);
        cell::setBackColor(*c, cell::White);
        cell::setForeColor(*c, cell::Black);
        c->setMarks(0);
    }
    make_hints();
    show();
    repaint();
}

void Form2::make_hints()
{
    timerOff();
    for (int k = 0; k < 81; ++k) {
        const int row = cell::rowOf(k);
        const int column = cell::columnOf(k);
        if (!is_given(row, column))
            continue;
        BoardCell &c = *Number[k];
        c.setText(cell::digit(game::solution[row][column]));
        cell::setBackColor(c, cell::Given);
        c.setEnabled(false);
    }
    timerOn();
    game_clock::start(platform::now());
}

void Form2::Number_Change(int index)
{
    BoardCell &c = *Number[index];
    const int value = c.text().toInt();
    if ((value < 1 || value > 9) && !c.text().isEmpty())
        c.setText("");
}

void Form2::Number_KeyPress(int index, int code)
{
    if (code < cell::ZeroCode || code > cell::ZeroCode + 9)
        Number[index]->setText("");
}

void Form2::Number_Click(int)
{
    if (game::paused_elapsed != 0)
        resume_clock();
    timerOn();
}

void Form2::moveFocus(int index, int dRow, int dColumn)
{
    int row = cell::rowOf(index) + dRow;
    int column = cell::columnOf(index) + dColumn;
    for (; row >= 1 && row <= 9 && column >= 1 && column <= 9; row += dRow, column += dColumn) {
        BoardCell *c = Number[cell::index(row, column)];
        if (c->isEnabled()) {
            c->setFocus(Qt::OtherFocusReason);
            c->selectAll();
            return;
        }
    }
}

void Form2::showActionButtons()
{
    for (PictureButton *b : {Done_but, hint_but, check_but, solve_but}) {
        b->setEnabled(true);
        b->setVisible(true);
    }
}

void Form2::hideActionButtons()
{
    for (PictureButton *b : {Done_but, hint_but, check_but, solve_but}) {
        b->setEnabled(false);
        b->hide();
    }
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

void Form2::pause_clock()
{
    game_clock::pause(platform::now());
    Timelapse->setText(tr(game_clock::pausedText));
}

void Form2::resume_clock()
{
    game_clock::resume(platform::now());
    Timer1.start(0);
}

void Form2::show_clock()
{
    const double now = platform::now();
    game_clock::settle(now);
    Timelapse->setText(convert_time(game_clock::reading(now)));
}

void Form2::resetClock(qint64 base)
{
    game_clock::reset(platform::now(), base);
    Timer1.start(0);
}

void Form2::timerOn()
{
    if (!Timer1.isActive())
        Timer1.start(0);
}

void Form2::timerOff() { Timer1.stop(); }

// The tick refreshes the label and sleeps until the reading next changes; while the
// clock is paused it only looks in once a second.
void Form2::Timer1_Timer()
{
    if (game::clock_paused) {
        Timer1.start(1000);
        return;
    }
    const double now = platform::now();
    Timelapse->setText(convert_time(game_clock::reading(now)));
    Timer1.start(int(std::ceil(game_clock::untilNextSecond(now) * 1000.0)));
}

void Form2::surfaceMouseMove()
{
    if (game::paused_elapsed != 0)
        resume_clock();
    timerOn();
}
