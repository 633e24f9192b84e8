// Cost of making a solution grid, without any window: one attempt, and the whole
// making (attempts until one fills the grid). The game's own clock and random source
// are used, as when the player clicks Start.
#include "engine/generator.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

static int attemptsForOneGrid()
{
    int attempts = 1;
    game::Grid grid{};
    while (!generate(grid))
        ++attempts;
    return attempts;
}

static void BM_generate(benchmark::State &state)
{
    long long filled = 0;
    game::Grid grid{};
    for (auto _ : state)
        filled += generate(grid);
    state.counters["filled"] = benchmark::Counter(double(filled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_generate);

static void BM_make_solution(benchmark::State &state)
{
    long long attempts = 0;
    for (auto _ : state)
        attempts += attemptsForOneGrid();
    state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_make_solution)->Unit(benchmark::kMicrosecond);

// Attempts per grid over many grids: their median and 99th percentile.
static void BM_attempts_per_grid(benchmark::State &state)
{
    const auto grids = std::size_t(state.range(0));
    std::vector<int> attempts;
    for (auto _ : state) {
        attempts.clear();
        for (std::size_t n = 0; n < grids; ++n)
            attempts.push_back(attemptsForOneGrid());
    }
    std::sort(attempts.begin(), attempts.end());
    const auto at = [&](double fraction) { return double(attempts[std::size_t(fraction * double(grids - 1))]); };
    state.counters["median"] = at(0.5);
    state.counters["p99"] = at(0.99);
    state.counters["max"] = double(attempts.back());
}
BENCHMARK(BM_attempts_per_grid)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
