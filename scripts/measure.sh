#!/usr/bin/env bash
# Prints the game's figures: attempts per puzzle and generation time, and the time
# the answer closest to a board takes (Google Benchmark, no window), then, under Xvfb, the time from process start to the intro window, the
# time from a click on Start to the board on screen, resident memory with the board
# shown and idle CPU with the clock running.
#
#   scripts/measure.sh [BUILD_DIR]      (default: build; RUNS=7 start-ups, IDLE=10 s)
#
# Needs a Release build of the game and the benchmarks in BUILD_DIR (built here if
# missing), xvfb-run, and the xcb development headers for the small timing helper.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
runs=${RUNS:-7}
idle=${IDLE:-10}

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target sudoku-tessaro bench_generator bench_answer -j2 >/dev/null
helper=$build/measure_startup
if [[ ! -x $helper || $root/scripts/measure_startup.cpp -nt $helper ]]; then
    g++ -O2 -std=c++20 -Wall -Wextra "$root/scripts/measure_startup.cpp" -o "$helper" -lxcb -lxcb-xtest
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Median (and min, max) of a column of numbers.
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f (min %.1f, max %.1f)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

echo "Puzzle making, no window (Google Benchmark, the game's own clock and random source)"
"$build/bench/bench_generator" --benchmark_format=json >"$work/bench.json" 2>/dev/null
# The JSON reporter writes one key per line; pick the figures by benchmark name.
awk -F': ' '
    /"name":/ { gsub(/[",]/, "", $2); name = $2 }
    /"(real_time|median|p99|max|attempts)":/ {
        key = $1; gsub(/[" ]/, "", key); value = $2; gsub(/,/, "", value); figure[name "/" key] = value + 0
    }
    END {
        grid = "BM_attempts_per_grid/1000/iterations:1"
        printf "  attempts per puzzle over 1,000 puzzles: median %d, 99th percentile %d, most %d\n",
            figure[grid "/median"], figure[grid "/p99"], figure[grid "/max"]
        printf "  one attempt (generate): %.1f us\n", figure["BM_generate/real_time"] / 1000
        printf "  one solution (attempts until one fills the grid): %.2f ms on average, %.0f attempts on average\n",
            figure["BM_make_solution/real_time"] / 1000, figure["BM_make_solution/attempts"]
    }' "$work/bench.json"

echo
echo "The answer closest to a board, per board over 1,000 generated puzzles (CPU time of one core)"
"$build/bench/bench_answer" --benchmark_format=json >"$work/answer.json" 2>/dev/null
awk -F': ' '
    /"run_name":/ { run = $2 }
    /"aggregate_name":/ { aggregate = $2; gsub(/[",]/, "", aggregate) }
    /"(cpu_time|real_time|steps|cut)":/ {
        key = $1; gsub(/[" ]/, "", key); value = $2; gsub(/,/, "", value); figure[key] = value + 0
    }
    /"label":/ {
        label = $2; gsub(/^"|"$/, "", label)
        if (!(run in name)) { name[run] = label; order[++runs] = run }
        cpu[run, aggregate] = figure["cpu_time"]; wall[run, aggregate] = figure["real_time"]
        steps[run, aggregate] = figure["steps"]; cut[run, aggregate] = figure["cut"]
    }
    END {
        for (i = 1; i <= runs; i++) {
            r = order[i]
            printf "  %-31s median %7.1f us, p99 %7.1f us, max %7.1f us (wall-clock max %.1f us); steps median %d, max %d; cut %.1f%%\n",
                name[r] ":", cpu[r, "median"], cpu[r, "p99"], cpu[r, "max"], wall[r, "max"],
                steps[r, "median"], steps[r, "max"], cut[r, "mean"] * 100
        }
        print "  (target: max under 16 ms, median under 1 ms; cut: share of boards where the search stopped at its step limit)"
    }' "$work/answer.json"

echo
echo "The game under Xvfb, $runs start-ups (each plays the intro clip first, if it is there)"
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    "$helper" "$build/bin/sudoku-tessaro" "$runs" "$idle" >"$work/runs.txt" 2>"$work/runs.err" || {
    cat "$work/runs.err" >&2
    exit 1
}
column() { awk -v key="$1" '{ for (i = 1; i < NF; i++) if ($i == key && $(i + 1) >= 0) print $(i + 1) }' "$work/runs.txt"; }
echo "  process start to intro window shown: median $(column intro_ms | median) ms"
echo "  process start to start window shown: median $(column start_window_ms | median) ms"
echo "  Start click to board window mapped: median $(column click_to_board_mapped_ms | median) ms"
echo "  Start click to board painted: median $(column click_to_board_painted_ms | median) ms (target: under 100 ms)"
rss=$(column rss_kb)
echo "  resident memory with the board shown: $(awk -v kb="$rss" 'BEGIN { printf "%.1f MB (%d kB)", kb / 1024, kb }') (target: under 80 MB)"
echo "  idle CPU with the board open and the clock running, over $idle s: $(column idle_cpu_percent)% of one core (target: at most 1%)"
