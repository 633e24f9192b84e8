// Rating a finished puzzle and scoring it run once per completed game; these show
// how little they cost.
#include "engine/rating.h"
#include "platform/random.h"
#include "tests/support/worked_board.h"
#include <benchmark/benchmark.h>

namespace {

void BM_rate_difficulty(benchmark::State &state)
{
    const game::Grid grid = worked::grid(worked::rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(rating::rate_difficulty(grid));
}
BENCHMARK(BM_rate_difficulty);

// Arg 0: a score on the scale; arg 1: one off the scale, which draws a random number.
void BM_compute_score(benchmark::State &state)
{
    platform::Random &random = platform::Service<platform::Random>::get();
    const double elapsed = state.range(0) ? -85200.0 : 900.0;
    const double difficulty = state.range(0) ? 0.45 : 0.6;
    for (auto _ : state)
        benchmark::DoNotOptimize(rating::compute_score(difficulty, 2 - 2 * int(state.range(0)), elapsed, random));
}
BENCHMARK(BM_compute_score)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
