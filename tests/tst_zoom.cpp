#include "engine/marks.h"
#include "platform/screen_fit.h"
#include "platform/zoom.h"
#include "support/board_fixture.h"
#include "windows/board_surface.h"
#include "windows/mark_picker.h"
#include "windows/picture_button.h"
#include "windows/records_window.h"
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

// The board at a size factor: the View menu's keys step it in place, keeping the game
// and the keyboard's place; a larger window shows the largest step that fits, centred;
// and the chosen step is remembered for every window built later. Run by CTest on a
// 3840 x 2160 screen, where every step fits, and on 1024 x 768.
class tst_Zoom : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysStepTheBoardInPlace_data();
    void keysStepTheBoardInPlace();
    void everythingTheBoardDrawsGrows_data();
    void everythingTheBoardDrawsGrows();
    void stepsOfferedAreThoseThatFit();
    void largerWindowShowsLargestStepCentred_data();
    void largerWindowShowsLargestStepCentred();
    void chosenStepIsRememberedForLaterWindows();

private:
    BoardFixture fixture;
    Form2 &board() { return *fixture.board; }
    BoardCell *focusedCell();
    // Zooms from the menu until the board shows `percent`, or the step is not offered.
    bool zoomTo(int percent);
};

namespace {

constexpr QSize BoardTwips(11880, 8250);

QRect cellPlace(const units::Scale &z, int k)
{
    return z.rect(360 + 840 * (cell::columnOf(k) - 1), 360 + 840 * (cell::rowOf(k) - 1), 615, 615);
}

bool fitsScreen(int percent, const QWidget &window)
{
    const QSize whole = units::Scale{percent}.size(BoardTwips.width(), BoardTwips.height())
                        + QSize(0, window.findChild<QMenuBar *>()->sizeHint().height());
    const QSize room = platform::clientRoom(window);
    return whole.width() <= room.width() && whole.height() <= room.height();
}

// What a screen reader meets on the board: each part's role and name.
QStringList accessibleParts(QWidget &window)
{
    QStringList parts;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w))
            parts << QString::number(a->role()) + ' ' + a->text(QAccessible::Name);
    return parts;
}

} // namespace

void tst_Zoom::init()
{
    zoom::choose(100);
    fixture.setUp();
    board().show();
    QApplication::setActiveWindow(&board());
    QVERIFY(QTest::qWaitForWindowActive(&board()));
}

void tst_Zoom::cleanup()
{
    fixture.tearDown();
    zoom::choose(100);
}

BoardCell *tst_Zoom::focusedCell()
{
    BoardCell *open = board().Number[worked::openCells(board()).first()];
    open->setFocus();
    return open;
}

bool tst_Zoom::zoomTo(int percent)
{
    if (percent < board().zoomShown())
        board().ActualSize->trigger();
    while (board().zoomShown() < percent) {
        if (!board().ZoomIn->isEnabled())
            return false;
        board().ZoomIn->trigger();
    }
    return board().zoomShown() == percent;
}

void tst_Zoom::keysStepTheBoardInPlace_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::newRow("Ctrl+= zooms in") << 100 << int(Qt::Key_Equal) << int(Qt::ControlModifier) << 125;
    QTest::newRow("Ctrl++ zooms in") << 125 << int(Qt::Key_Plus) << int(Qt::ControlModifier) << 150;
    QTest::newRow("Ctrl+- zooms out") << 150 << int(Qt::Key_Minus) << int(Qt::ControlModifier) << 125;
    QTest::newRow("Ctrl+- at 100 % stays") << 100 << int(Qt::Key_Minus) << int(Qt::ControlModifier) << 100;
    QTest::newRow("Ctrl+0 to actual size") << 150 << int(Qt::Key_0) << int(Qt::ControlModifier) << 100;
}

// The keys reach the menu from a cell without typing in it; the game, the keyboard's
// place and the clock go on as they were, and Ctrl+digit still switches a mark.
void tst_Zoom::keysStepTheBoardInPlace()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    if (!zoomTo(from) || !fitsScreen(to, board()))
        QSKIP("the screen has no room for these steps");
    Form2 *before = &board();
    BoardCell *cell = focusedCell();
    const QString text = cell->text();
    const model::Game game = game::current();
    QTest::keyClick(cell, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(board().zoomShown(), to);
    QCOMPARE(zoom::chosen(), to);
    QCOMPARE(existingForm2(), before);
    QCOMPARE(QApplication::focusWidget(), cell);
    QCOMPARE(cell->text(), text);
    QVERIFY(game::current().cells == game.cells);
    QCOMPARE(cell->geometry(), cellPlace({to}, cell->index()));
    QVERIFY(board().Timer1.isActive());
    QTest::keyClick(cell, Qt::Key_5, Qt::ControlModifier);
    QVERIFY(marks::has(game::current().cells[cell->index()].marks, 5));
}

void tst_Zoom::everythingTheBoardDrawsGrows_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : {100, 150, 300})
        QTest::addRow("%d %%", percent) << percent;
}

// Cells, digits, marks, highlights, the clock, the pictures and the picker all grow;
// the pictures are drawn at their new size, and a screen reader meets the same parts.
void tst_Zoom::everythingTheBoardDrawsGrows()
{
    QFETCH(int, percent);
    const QStringList parts = accessibleParts(board());
    if (!zoomTo(percent))
        QSKIP("the screen has no room for this step");
    const units::Scale z{percent};
    for (int k = 0; k < 81; ++k)
        QCOMPARE(board().Number[k]->geometry(), cellPlace(z, k));
    QCOMPARE(board().Number[0]->font().pointSizeF(), 26.25 * z.factor());
    QCOMPARE(board().Timelapse->font().pointSizeF(), 20.25 * z.factor());
    QCOMPARE(board().Picture2->geometry(), z.rect(8520, 1440, 2775, 5415));
    for (auto *button : board().findChildren<PictureButton *>())
        QCOMPARE(button->grab().deviceIndependentSize(), QSizeF(button->size()));
    QCOMPARE(board().Picture1->pixmap().deviceIndependentSize(), QSizeF(board().Picture1->size()));
    QCOMPARE(board().menu_back->pixmap().deviceIndependentSize(), QSizeF(board().menu_back->size()));
    QCOMPARE(board().picker->findChild<QToolButton *>()->minimumSize(), QSize(z.pixels(22), z.pixels(22)));
    QCOMPARE(board().picker->findChild<QToolButton *>()->font().pointSizeF(), 10 * z.factor());
    // The menus keep the desktop's font.
    QCOMPARE(board().menuBar()->font(), QApplication::font(board().menuBar()));
    QCOMPARE(accessibleParts(board()), parts);

    // Marks and highlights are painted at the cell's size: ink reaches its far corner.
    BoardCell *open = focusedCell();
    worked::changeGame([k = open->index()](model::Game &g) { g.cells[k].marks = marks::All; });
    board().HighlightUnits->setChecked(true);
    const QImage drawn = open->grab().toImage();
    QCOMPARE(drawn.deviceIndependentSize(), QSizeF(open->size()));
    int inkInLastThird = 0;
    const int from = drawn.width() * 2 / 3;
    for (int y = from; y < drawn.height(); ++y)
        for (int x = from; x < drawn.width(); ++x)
            inkInLastThird += qGray(drawn.pixel(x, y)) < 100;
    QVERIFY2(inkInLastThird > percent / 10, qPrintable(QString::number(inkInLastThird)));
}

// Zoom In is offered while the next step's board fits the screen's available area, and
// each step it reaches does.
void tst_Zoom::stepsOfferedAreThoseThatFit()
{
    for (const int step : zoom::Steps) {
        if (board().zoomShown() != step)
            break;
        const int next = zoom::stepUp(step);
        QCOMPARE(board().ZoomIn->isEnabled(), next != step && fitsScreen(next, board()));
        QCOMPARE(board().ZoomOut->isEnabled(), step != 100);
        QVERIFY(fitsScreen(step, board()));
        QVERIFY(board().findChildren<QScrollArea *>().isEmpty());
        if (board().ZoomIn->isEnabled())
            board().ZoomIn->trigger();
    }
}

void tst_Zoom::largerWindowShowsLargestStepCentred_data()
{
    QTest::addColumn<int>("percent"); // the step whose board the window is sized for
    QTest::addColumn<QSize>("extra"); // and what it has more
    QTest::newRow("150 % exactly") << 150 << QSize(0, 0);
    QTest::newRow("a little short of 150 %") << 150 << QSize(-1, 0);
    QTest::newRow("wider than 125 %") << 125 << QSize(300, 10);
    QTest::newRow("taller than 100 %") << 100 << QSize(5, 120);
}

void tst_Zoom::largerWindowShowsLargestStepCentred()
{
    QFETCH(int, percent);
    QFETCH(QSize, extra);
    const QSize surface = units::Scale{percent}.size(BoardTwips.width(), BoardTwips.height()) + extra;
    const int menu = board().menuBar()->height();
    if (!fitsScreen(percent, board()))
        QSKIP("the screen has no room for this step");
    board().resize(surface + QSize(0, menu));
    QTRY_COMPARE(board().centralWidget()->size(), surface);
    const int shown = extra.width() < 0 ? zoom::stepDown(percent) : percent;
    QCOMPARE(board().zoomShown(), shown);
    const units::Scale z{shown};
    const QSize content = z.size(BoardTwips.width(), BoardTwips.height());
    const QPoint origin((surface.width() - content.width()) / 2, (surface.height() - content.height()) / 2);
    QCOMPARE(board().Number[80]->geometry(), cellPlace(z, 80).translated(origin));
    QVERIFY(board().findChildren<QScrollArea *>().isEmpty());
    // Resizing is not a choice of step.
    QCOMPARE(zoom::chosen(), 100);
}

// The next board, start window and records are built at the chosen step.
void tst_Zoom::chosenStepIsRememberedForLaterWindows()
{
    if (!zoomTo(150))
        QSKIP("the screen has no room for 150 %");
    QCOMPARE(QSettings().value("view/zoom").toInt(), 150);
    fixture.tearDown();
    QCOMPARE(form2().zoomShown(), 150);
    QCOMPARE(form1().centralWidget()->size(), units::Scale{150}.size(7785, 5400));
    QCOMPARE(form2().recordsWindow().size(), QSize(780, 630));
}

QTEST_MAIN(tst_Zoom)
#include "tst_zoom.moc"
