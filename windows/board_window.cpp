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
#include "windows/accessibility.h"
#include "windows/cell_colours.h"
#include "windows/mark_picker.h"
#include "windows/menu_item.h"
#include "windows/picture_button.h"
#include "windows/records_window.h"
#include "windows/text_fit.h"
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QShortcut>
#include <cmath>
#include <vector>

using units::twips;
using units::twipsRect;

namespace {

constexpr quint32 BoardBlue = 0x00C00000;
constexpr quint32 ClockOrange = 0x000040C0;

} // namespace

// The window's own surface: the box lines and frames are drawn on it, and a mouse
// move over it (not over a working control) brings the player back to the board.
class BoardSurface : public QWidget {
    Q_OBJECT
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

bool BoardCell::isGiven() const { return !isEnabled() && cell::backColor(*this) == cell::Given; }

void BoardCell::setMarks(quint16 marks)
{
    if (marks == marks_)
        return;
    marks_ = marks;
    describe();
    update();
    emit marksChanged(index_, marks);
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

void BoardCell::readOut(const QString &givens)
{
    givens_ = givens;
    describe();
}

// What a screen reader says of the cell: "row 3, column 5: given 7", "row 1, column 2: empty",
// and in its description the givens asked for, a clash and the pencil marks:
// "Row 2 givens: column 2: 4, column 5: 9; repeats the 4 in row 2; marks 2, 5, 7".
void BoardCell::describe()
{
    QStringList notes{givens_, clash_, marks::spoken(marks_)};
    notes.removeAll(QString());
    setAccessibleDescription(notes.join("; "));
    QString state = text();
    const quint32 back = cell::backColor(*this);
    if (state.isEmpty())
        state = Form2::tr("empty");
    else if (isGiven())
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

// Typing (marks too), Tab and the arrows are the player's keys at the board; F-keys and
// lone modifiers (a screen reader's own keys among them) are not, and the menus'
// shortcuts never reach a cell.
static bool isPlayersKey(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return !key.text().isEmpty();
    }
}

bool BoardCell::event(QEvent *event)
{
    // The menus' Ctrl shortcuts win over the field's own editing shortcuts.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier) {
        event->ignore();
        return false;
    }
    if (event->type() == QEvent::KeyPress && isPlayersKey(*static_cast<QKeyEvent *>(event)))
        emit playerKeyPressed(index_);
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

// The givens read out are the screen reader's only while the cell has the focus.
void BoardCell::focusOutEvent(QFocusEvent *event)
{
    readOut(QString());
    QLineEdit::focusOutEvent(event);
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
    case Qt::Key_F9: emit givensAsked(index_); return;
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
    connect(new QShortcut(Qt::Key_F6, this), &QShortcut::activated, this, &Form2::switchPane);
    adjustSize();
    setFixedSize(sizeHint());
    // The clock shows the word for paused in place of the time.
    text_fit::fit(*Timelapse, {tr(game_clock::pausedText)});
    text_fit::fitAll(*this);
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
        // The picker open on a cell shows its marks as they change, by any command.
        connect(c, &BoardCell::marksChanged, this, [this](int index, quint16 marks) {
            if (picker->isVisible() && picker->cell() == index)
                picker->showMarks(marks);
        });
        connect(c, &BoardCell::playerKeyPressed, this, &Form2::playerBack);
        connect(c, &BoardCell::givensAsked, this, &Form2::readGivens);
        Number[k] = c;
    }
}

// A click on a button leaves the focus in the cell that had it, so a stray Space or
// Return never runs a button; its key runs it, and a screen reader names that key.
PictureButton *Form2::createButton(QWidget *surface, const char *word, int left, int top, int width, int height,
                                   Qt::Key key)
{
    const QRect place = twipsRect(left, top, width, height);
    const QString shown = tr(word);
    auto *button = new PictureButton(shown, art::buttonWord(shown, place.size()), surface);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    button->setShortcut(key);
    return button;
}

QAction *Form2::addItem(QMenu *menu, const char *caption, const char *keys)
{
    QAction *action = addMenuItem(menu, tr(caption), keys);
    // A menu item chosen, also by its shortcut, takes the player away from the board
    // before its command runs.
    connect(action, &QAction::triggered, this, &Form2::playerLeft);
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
    connect(fileMenu, &QMenu::aboutToShow, this, &Form2::playerLeft);
    connect(helpMenu, &QMenu::aboutToShow, this, &Form2::playerLeft);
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
    connect(Records, &QAction::triggered, this, &Form2::playerLeft);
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
        Number[k]->setHighlights(flags[k], flags[k] & highlight::Clash ? highlight::clash(cells, k) : QString());
}

void Form2::showPicker(int index)
{
    picker->open(Number[index], index, Number[index]->marks());
}

void Form2::playerLeft()
{
    if (!game::clock_paused)
        pause_clock();
}

void Form2::playerBack()
{
    if (game::paused_elapsed != 0)
        resume_clock();
    timerOn();
}

void Form2::createPanel(QWidget *surface)
{
    Picture2 = new QWidget(surface);
    Picture2->setGeometry(twipsRect(8520, 1440, 2775, 5415));
    Picture2->setAutoFillBackground(true);
    QPalette black = Picture2->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture2->setPalette(black);

    Timelapse = new ReadoutLabel(tr("Time"), Picture2);
    Timelapse->setGeometry(twipsRect(600, 4560, 2175, 495));
    Timelapse->setFont(units::font("Arial", 20.25));
    QPalette clock = Timelapse->palette();
    clock.setColor(QPalette::WindowText, units::bgr(ClockOrange));
    Timelapse->setPalette(clock);

    Picture1 = new PictureBox(surface);
    Picture1->setGeometry(twipsRect(8640, 1800, 2415, 975));
    Picture1->setPixmap(art::logo(Picture1->size()));
    Picture1->setAccessibleName("Sudoku Tessaro");

    menu_back = new PictureBox(surface);
    menu_back->setGeometry(twipsRect(8880, 2880, 2055, 2895));
    menu_back->setPixmap(art::menuBack(menu_back->size()));
    accessibility::decorative(*menu_back);

    Done_but = createButton(surface, QT_TR_NOOP("DONE"), 9120, 3240, 680, 180, Qt::Key_F2);
    hint_but = createButton(surface, QT_TR_NOOP("HINT"), 9120, 3600, 570, 180, Qt::Key_F3);
    check_but = createButton(surface, QT_TR_NOOP("CHECK"), 9120, 3960, 855, 180, Qt::Key_F4);
    solve_but = createButton(surface, QT_TR_NOOP("SOLVE"), 9120, 4320, 820, 200, Qt::Key_F5);
    newpuzzle_but = createButton(surface, QT_TR_NOOP("NEW PUZZLE"), 9120, 4680, 1560, 200, Qt::Key_F7);
    quit_but = createButton(surface, QT_TR_NOOP("QUIT"), 9120, 5040, 580, 180, Qt::Key_F8);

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

void Form2::Number_Click(int) { playerBack(); }

// The arrows go round the row or the column, past the givens; the only open cell of
// its row or column keeps the focus as it is.
void Form2::moveFocus(int index, int dRow, int dColumn)
{
    int row = cell::rowOf(index);
    int column = cell::columnOf(index);
    for (int step = 1; step < 9; ++step) {
        row = (row - 1 + dRow + 9) % 9 + 1;
        column = (column - 1 + dColumn + 9) % 9 + 1;
        BoardCell *c = Number[cell::index(row, column)];
        if (c->isEnabled()) {
            c->setFocus(Qt::OtherFocusReason);
            c->selectAll();
            return;
        }
    }
}

// Tab and Shift+Tab among the buttons go round them; among the cells they follow the
// window's own order, in which the buttons take no part.
bool Form2::focusNextPrevChild(bool next)
{
    auto *button = qobject_cast<PictureButton *>(focusWidget());
    const QList<PictureButton *> shown = shownButtons();
    if (!button || shown.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    const auto at = shown.indexOf(button);
    const auto to = at < 0 ? 0 : (at + (next ? 1 : shown.size() - 1)) % shown.size();
    shown.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QList<PictureButton *> Form2::shownButtons() const
{
    QList<PictureButton *> shown;
    for (PictureButton *b : {Done_but, hint_but, check_but, solve_but, newpuzzle_but, quit_but})
        if (b->isVisible() && b->isEnabled())
            shown.append(b);
    return shown;
}

// F6: from the cells to the first button, and from the buttons back to the cell the
// player left (or the first open one).
void Form2::switchPane()
{
    if (qobject_cast<PictureButton *>(focusWidget())) {
        BoardCell *back = focusedCell_ >= 0 && Number[focusedCell_]->isEnabled() ? Number[focusedCell_] : nullptr;
        for (int k = 0; !back && k < 81; ++k)
            if (Number[k]->isEnabled())
                back = Number[k];
        if (back)
            back->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (const QList<PictureButton *> shown = shownButtons(); !shown.isEmpty())
        shown.first()->setFocus(Qt::ShortcutFocusReason);
}

// The givens of the cell's row, then its column, then its region, one group for each
// F9 in the same cell, become the cell's description, which a screen reader reads out
// when it changes on the focused cell.
void Form2::readGivens(int index)
{
    givensGroup_ = index == givensCell_ ? (givensGroup_ + 1) % 3 : 0;
    givensCell_ = index;
    const int row = cell::rowOf(index);
    const int column = cell::columnOf(index);
    QStringList givens;
    for (const BoardCell *c : Number) {
        const int r = cell::rowOf(c->index());
        const int col = cell::columnOf(c->index());
        if (!c->isGiven())
            continue;
        if (givensGroup_ == 0 && r == row)
            givens << tr("column %1: %2").arg(col).arg(c->text());
        else if (givensGroup_ == 1 && col == column)
            givens << tr("row %1: %2").arg(r).arg(c->text());
        else if (givensGroup_ == 2 && cell::boxOf(c->index()) == cell::boxOf(index))
            givens << tr("row %1, column %2: %3").arg(r).arg(col).arg(c->text());
    }
    const QString description = givensGroup_ == 0   ? tr("Row %1 givens: %2").arg(row).arg(givens.join(", "))
                                : givensGroup_ == 1 ? tr("Column %1 givens: %2").arg(column).arg(givens.join(", "))
                                                    : tr("Region givens: %1").arg(givens.join("; "));
    Number[index]->readOut(description);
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

// A minimised or hidden board is a board the player has left.
void Form2::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        playerLeft();
}

void Form2::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    playerLeft();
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

void Form2::surfaceMouseMove() { playerBack(); }

#include "board_window.moc"
