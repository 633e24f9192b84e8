// How long grading and making graded puzzles take, per grade. Making: each repetition
// makes one puzzle from its own seed. Grading: each repetition rates one of 1,000
// puzzles of the grade made beforehand. The aggregates are over puzzles: median,
// 99th percentile and maximum. "attempts" counts the grids a puzzle took; "rating"
// is its hardest step in tenths. Explaining: the next step of a classic board (the
// fixed pattern of givens over a random grid, most often no step at all), wrong
// entries looked for first; the next step of each grade's puzzles where the ladder
// needs its hardest step; and a graded board holding a wrong entry that clashes with
// nothing, which only a search of the answers finds.
#include "engine/answer_count.h"
#include "engine/givens.h"
#include "engine/graded_puzzle.h"
#include "engine/logic_explain.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Puzzles = 1000;

const char *const names[] = {"Easy", "Medium", "Hard", "Expert"};

const std::vector<logic::Puzzle> &made(logic::Grade grade)
{
    static std::vector<logic::Puzzle> byGrade[4];
    auto &puzzles = byGrade[int(grade)];
    if (puzzles.empty()) {
        std::mt19937_64 random(7000 + int(grade));
        for (int n = 0; n < Puzzles; ++n)
            puzzles.push_back(*logic::makePuzzle(grade, random));
    }
    return puzzles;
}

double percentile99(const std::vector<double> &v)
{
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::size_t(0.99 * double(sorted.size() - 1))];
}

double maximum(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

void BM_make(benchmark::State &state)
{
    static int seed = 0;
    const auto grade = logic::Grade(state.range(0));
    std::mt19937_64 random(++seed);
    std::optional<logic::Puzzle> p;
    for (auto _ : state) {
        p = logic::makePuzzle(grade, random);
        benchmark::DoNotOptimize(p);
    }
    state.SetLabel(names[int(grade)]);
    state.counters["rating"] = p ? p->rating : -1;
}

void BM_grade(benchmark::State &state)
{
    static std::size_t next[4];
    const auto grade = logic::Grade(state.range(0));
    const auto &puzzles = made(grade);
    const logic::Puzzle &p = puzzles[next[int(grade)]++ % puzzles.size()];
    logic::Rating r;
    for (auto _ : state) {
        r = logic::rate(p.givens);
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(names[int(grade)]);
    state.counters["rating"] = r.hardest;
    state.counters["steps"] = r.steps;
}

void BM_explain_classic(benchmark::State &state)
{
    static std::mt19937_64 random(11);
    const logic::Grid solution = logic::randomGrid(random);
    logic::Grid board{};
    logic::Givens givens{};
    for (int k = 0; k < 81; ++k)
        if ((givens[k] = is_given(k / 9 + 1, k % 9 + 1)))
            board[k] = solution[k];
    board = logic::rate(board).reached;
    logic::Explanation e;
    for (auto _ : state) {
        e = logic::explain(board, givens);
        benchmark::DoNotOptimize(e);
    }
    state.counters["step"] = e.step ? 1 : 0;
}

// Where the ladder meets the puzzle's hardest step: every easier step taken first.
logic::Grid hardestPoint(const logic::Puzzle &p)
{
    logic::Position position = logic::Position::of(p.givens);
    while (const std::optional<logic::Step> step = logic::nextStep(position)) {
        if (step->rating >= p.rating)
            break;
        position.apply(*step);
    }
    return position.digits;
}

void BM_explain_graded(benchmark::State &state)
{
    static std::size_t next[4];
    const auto grade = logic::Grade(state.range(0));
    const logic::Puzzle &p = made(grade)[next[int(grade)]++ % Puzzles];
    const logic::Grid board = hardestPoint(p);
    logic::Givens givens{};
    for (int k = 0; k < 81; ++k)
        givens[k] = p.givens[k] != 0;
    logic::Explanation e;
    for (auto _ : state) {
        e = logic::explain(board, givens);
        benchmark::DoNotOptimize(e);
    }
    state.SetLabel(names[int(grade)]);
    state.counters["rating"] = e.step ? e.step->rating : -1;
}

void BM_explain_wrong_entry(benchmark::State &state)
{
    static std::size_t next;
    const logic::Puzzle &p = made(logic::Grade::Expert)[next++ % Puzzles];
    logic::Grid board = p.givens;
    logic::Givens givens{};
    for (int k = 0; k < 81; ++k)
        givens[k] = p.givens[k] != 0;
    // The first open cell given a digit its peers allow but the answer does not.
    for (int k = 0; k < 81; ++k)
        if (!board[k]) {
            const logic::Mask free = logic::freeDigits(board, k);
            for (int d = 1; d <= 9; ++d)
                if (logic::has(free, d) && d != p.solution[k]) {
                    board[k] = d;
                    break;
                }
            break;
        }
    logic::Explanation e;
    for (auto _ : state) {
        e = logic::explain(board, givens);
        benchmark::DoNotOptimize(e);
    }
    state.counters["wrong"] = e.kind == logic::Explanation::Kind::WrongEntry ? 1 : 0;
}

} // namespace

BENCHMARK(BM_explain_graded)
    ->ArgName("grade")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", percentile99)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_explain_wrong_entry)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", percentile99)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_explain_classic)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", percentile99)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_make)
    ->ArgName("grade")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p99", percentile99)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_grade)
    ->ArgName("grade")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Repetitions(Puzzles)
    ->ComputeStatistics("p99", percentile99)
    ->ComputeStatistics("max", maximum)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
