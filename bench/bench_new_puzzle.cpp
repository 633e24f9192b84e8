// NEW PUZZLE with a graded puzzle made ahead: from the press to the board drawn with the
// new puzzle, which must be well within 50 ms. Explain a Step on the board, words and
// signs drawn, at the hardest point of a Hard puzzle: within one frame. Each repetition
// waits, untimed, for the thread to have its puzzle ready. And how much the resident
// size grows while the thread makes an Expert puzzle ("grown" in KiB, the thread's
// stack and the allocator's arena for it included).
#include "commands/current_game.h"
#include "commands/explain.h"
#include "commands/new_game.h"
#include "commands/puzzle_ahead.h"
#include "engine/logic_solver.h"
#include "shell/wiring.h"
#include "windows/board_window.h"
#include "windows/puzzle_menu.h"
#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void waitForPuzzle(puzzle::Choice choice)
{
    puzzle_ahead::prepare(choice);
    while (!puzzle_ahead::ready(choice))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// The resident size in KiB.
double residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

void BM_ahead_memory(benchmark::State &state)
{
    double grown = 0;
    for (auto _ : state) {
        const double before = residentKiB();
        waitForPuzzle(puzzle::Choice::Expert);
        grown = residentKiB() - before;
        puzzle_ahead::stop();
    }
    state.counters["grown"] = grown;
}

void BM_new_puzzle_ready(benchmark::State &state)
{
    const auto choice = puzzle::Choice(state.range(0));
    PuzzleMenu::choose(choice);
    Form2 &board = form2();
    for (auto _ : state) {
        state.PauseTiming();
        waitForPuzzle(choice);
        state.ResumeTiming();
        newpuzzle_but_Click(board);
        board.repaint();
    }
    puzzle_ahead::stop();
    PuzzleMenu::choose(puzzle::Choice::Classic);
}

// The board just before the hardest step of a Hard puzzle.
model::Game hardestPoint(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    model::Game g = *puzzle::gradedGame(puzzle::Choice::Hard, random);
    logic::Grid givens{};
    for (int k = 0; k < 81; ++k)
        givens[k] = g.cells[k].digit;
    const int hardest = logic::rate(givens).hardest;
    logic::Position position = logic::Position::of(givens);
    while (const std::optional<logic::Step> step = logic::nextStep(position)) {
        if (step->rating >= hardest)
            break;
        position.apply(*step);
    }
    for (int k = 0; k < 81; ++k)
        if (!g.cells[k].digit && position.digits[k])
            g.cells[k] = model::entered(g.cells[k], position.digits[k]);
    return g;
}

void BM_explain_step_press(benchmark::State &state)
{
    static std::uint64_t seed = 0;
    Form2 &board = form2();
    play_on(hardestPoint(++seed), Moves::Clear);
    board.repaint();
    for (auto _ : state) {
        ExplainStep_Click(board);
        board.repaint();
    }
}

} // namespace

double maximum(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(BM_ahead_memory)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_new_puzzle_ready)
    ->ArgName("choice")
    ->DenseRange(1, 4)
    ->Iterations(1)
    ->Repetitions(30)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_explain_step_press)
    ->Iterations(2)
    ->Repetitions(50)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    shell::wire_windows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
