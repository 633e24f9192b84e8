// Repainting the board with every pencil mark set and every highlight on: a key or a
// click that changes marks or highlights must repaint within one frame.
#include "engine/marks.h"
#include "shell/wiring.h"
#include "tests/support/worked_board.h"
#include "windows/board_reading.h"
#include "windows/board_window.h"
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

void BM_repaint_marked_board(benchmark::State &state)
{
    game::solution = worked::grid(worked::rows);
    Form2 board;
    board.load();
    play::Board cells = play::read(board);
    for (play::Cell &c : cells)
        if (c.enabled)
            c.marks = marks::All;
    cells[cell::index(1, 2)].text = "1"; // a clash with the given 1
    play::write(board, cells);
    for (QAction *toggle : {board.HighlightUnits, board.HighlightDigits, board.ShowClashes})
        toggle->setChecked(true);
    board.Number[cell::index(1, 2)]->setFocus();
    QImage image(board.size() * board.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        board.render(&p);
    }
}
BENCHMARK(BM_repaint_marked_board)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
