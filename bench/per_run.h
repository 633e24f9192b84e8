#pragma once
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>

// Benchmarks of one thing done once per run (a puzzle made, a board explained): each
// repetition is one run, and the aggregates over the runs are the median, the 99th
// percentile and the maximum.
namespace per_run {

inline double percentile99(const std::vector<double> &v)
{
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::size_t(0.99 * double(sorted.size() - 1))];
}

inline double maximum(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

inline benchmark::internal::Benchmark *runs(benchmark::internal::Benchmark *b, int count, benchmark::TimeUnit unit,
                                            int iterations = 1)
{
    return b->Iterations(iterations)
        ->Repetitions(count)
        ->ComputeStatistics("p99", percentile99)
        ->ComputeStatistics("max", maximum)
        ->ReportAggregatesOnly(true)
        ->Unit(unit);
}

} // namespace per_run
