// How long finding the answer closest to a board takes, on puzzles from the game's
// own generator and boards of several sorts: empty; half filled from another
// completion; another completion in full with three digits changed; every open cell
// a random digit (entries no completion fits); half of them random; a third each
// blank, from another completion and random. Each repetition judges one board, so the
// aggregates are over boards: median, 99th percentile and maximum. The counter
// "steps" is the search's step count and "cut" is 1 when it stopped at its limit.
#include "bench/per_run.h"
#include "engine/answer.h"
#include "engine/generator.h"
#include "engine/givens.h"
#include "tests/support/grids.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr int Boards = 1000;

enum Sort { Empty, HalfOfAnother, AnotherWithThreeWrong, RandomDigits, HalfRandom, Mixed, Sorts };

struct Case {
    game::Grid stored;
    answer::Board board;
};

// The puzzles are made once and shared by every sort of board.
const std::vector<game::Grid> &puzzles()
{
    static const std::vector<game::Grid> made = [] {
        std::vector<game::Grid> grids;
        for (int n = 0; n < Boards; ++n) {
            game::Grid grid{};
            while (!generate(grid)) {
            }
            grids.push_back(grid);
        }
        return grids;
    }();
    return made;
}

std::vector<Case> makeCases(Sort sort)
{
    std::mt19937 draw(1000 + sort);
    std::vector<Case> cases;
    for (const game::Grid &stored : puzzles()) {
        const game::Grid other = grids::anotherCompletion(stored, draw);
        Case c{stored, {}};
        std::vector<int> open;
        for (int k = 0; k < 81; ++k) {
            const int r = k / 9 + 1, col = k % 9 + 1;
            c.board.locked[k] = is_given(r, col);
            if (c.board.locked[k])
                continue;
            open.push_back(k);
            switch (sort) {
            case Empty: break;
            case HalfOfAnother: c.board.entry[k] = draw() % 2 ? other[r][col] : 0; break;
            case AnotherWithThreeWrong: c.board.entry[k] = other[r][col]; break;
            case RandomDigits: c.board.entry[k] = int(draw() % 9) + 1; break;
            case HalfRandom: c.board.entry[k] = draw() % 2 ? int(draw() % 9) + 1 : 0; break;
            case Mixed: {
                const auto third = draw() % 3;
                c.board.entry[k] = third == 0 ? 0 : third == 1 ? other[r][col] : int(draw() % 9) + 1;
                break;
            }
            case Sorts: break;
            }
        }
        if (sort == AnotherWithThreeWrong)
            for (int n = 0; n < 3; ++n) {
                const int k = open[draw() % open.size()];
                c.board.entry[k] = c.board.entry[k] % 9 + 1;
            }
        cases.push_back(c);
    }
    return cases;
}


void BM_closest_answer(benchmark::State &state)
{
    static std::vector<std::vector<Case>> bySort(Sorts);
    static std::vector<std::size_t> next(Sorts);
    const auto sort = Sort(state.range(0));
    if (bySort[sort].empty())
        bySort[sort] = makeCases(sort);
    const Case &c = bySort[sort][next[sort]++ % bySort[sort].size()];
    answer::Found found;
    for (auto _ : state) {
        found = answer::search(c.stored, c.board);
        benchmark::DoNotOptimize(found);
    }
    static const char *const names[] = {"empty",        "half of another completion", "another completion, 3 wrong",
                                        "random digits", "half random digits",        "a third blank, other, random"};
    state.SetLabel(names[sort]);
    state.counters["steps"] = double(found.nodes);
    state.counters["cut"] = found.exhaustive ? 0 : 1;
}

} // namespace

BENCHMARK(BM_closest_answer)->Apply([](auto *b) {
    per_run::runs(b->ArgName("sort")->DenseRange(Empty, Mixed), Boards, benchmark::kMicrosecond);
});

BENCHMARK_MAIN();
