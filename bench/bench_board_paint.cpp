// Repainting the board with every pencil mark set and every highlight on: a key or a
// click that changes marks or highlights must repaint within one frame, at the game's
// own size and at its largest size step.
#include "engine/marks.h"
#include "platform/text_rendering.h"
#include "platform/units.h"
#include "shell/wiring.h"
#include "tests/support/worked_board.h"
#include "commands/current_game.h"
#include "windows/board_window.h"
#include "windows/mark_picker.h"
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

// The board of the worked grid, every open cell holding all nine marks, a clash, every
// highlight on and the keyboard on the clashing cell, at a size factor: its window made
// as large as the board at that step, whatever the screen.
Form2 &markedBoard(int percent = 100)
{
    model::Game game = model::newGame(worked::grid(worked::rows));
    for (model::Cell &c : game.cells)
        if (!c.locked())
            c.marks = marks::All;
    game.cells[cell::index(1, 2)] = model::entered(game.cells[cell::index(1, 2)], 1); // a clash with the given 1
    game::install(game);
    Form2 &board = form2();
    for (QAction *toggle : {board.HighlightUnits, board.HighlightDigits, board.ShowClashes})
        toggle->setChecked(true);
    // The focus, and with it the row, column, box and digit highlights, needs an active window.
    QApplication::setActiveWindow(&board);
    board.Number[cell::index(1, 2)]->setFocus();
    board.resize(units::Scale{percent}.size(11880, 8250) + QSize(0, board.menuBar()->height()));
    QCoreApplication::processEvents();
    return board;
}

void BM_repaint_marked_board(benchmark::State &state)
{
    Form2 &board = markedBoard(int(state.range(0)));
    if (board.zoomShown() != state.range(0))
        state.SkipWithError("the board did not take the step");
    QImage image(board.size() * board.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        board.render(&p);
    }
}
BENCHMARK(BM_repaint_marked_board)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// Counts the board's cells painted.
struct PaintedCells : QObject {
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<BoardCell *>(watched))
            ++count;
        return false;
    }
};

// A mark switched by Ctrl+digit (0) or by the picker's button (1) on the marked board:
// the command, the history step and the repaint it causes. Only the one cell changed
// should be painted again.
void BM_switch_mark(benchmark::State &state)
{
    Form2 &board = markedBoard();
    BoardCell *open = board.Number[cell::index(2, 1)];
    QToolButton *five = nullptr;
    if (state.range(0) == 1) {
        board.picker->open(open, open->index(), open->marks());
        five = board.picker->findChildren<QToolButton *>().at(4);
    } else {
        open->setFocus();
    }
    QCoreApplication::processEvents();
    PaintedCells painted;
    qApp->installEventFilter(&painted);
    for (auto _ : state) {
        if (five) {
            five->click();
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::ControlModifier);
            QApplication::sendEvent(open, &press);
        }
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&painted);
    board.picker->hide();
    state.counters["cells painted"] = benchmark::Counter(painted.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_switch_mark)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    platform::keepLargeGlyphs(); // as the game does
    QApplication app(argc, argv);
    shell::wire_windows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
