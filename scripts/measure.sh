#!/usr/bin/env bash
# Prints the game's figures beside a bare Qt Widgets window's, measured in one batch:
# generation cost and the time the answer closest to a board takes (Google Benchmark,
# no window), then under Xvfb, in interleaved
# rounds (bare window, game, bare window, game, ...), the time from process start to
# the first window painted, the time from a click on Start to the board on screen,
# resident memory with the board shown (also after many new puzzles and after every
# help page) and idle CPU with a cell focused and the clock running. Each figure is
# given as the game's value, the bare window's where there is one, and their ratio.
#
#   scripts/measure.sh [BUILD_DIR]      (default: build)
#   ROUNDS=6 IDLE=60 PUZZLES=100        (environment, the defaults shown)
#   GAME=/other/bin/sudoku-tessaro      (another build of the game to measure, with its
#                                        share/ folder beside its bin/ folder)
#   SCREEN=3840x2160x24                 (the Xvfb screen; default 1280x1024x24. With
#                                        TESSARO_ZOOM=300 the game runs at that size step)
#
# The machine may be shared: the rounds interleave the two programs so that both see
# the same load, and the ratios are the figures to compare between runs.
# Needs a Release build dir (made here if missing), Xvfb, xdotool and the xcb
# development headers for the small timing helper.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
game=$(realpath -m "${GAME:-$build/bin/sudoku-tessaro}")
rounds=${ROUNDS:-6}
idle=${IDLE:-60}
puzzles=${PUZZLES:-100}

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target sudoku-tessaro hello_window bench_generator bench_answer -j2 >/dev/null
helper=$build/measure_startup
if [[ ! -x $helper || $root/scripts/measure_startup.cpp -nt $helper ]]; then
    g++ -O2 -std=c++20 -Wall -Wextra "$root/scripts/measure_startup.cpp" -o "$helper" -lxcb -lxcb-xtest
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Puzzle making, no window (Google Benchmark, the game's own clock and random source; CPU time)"
"$build/bench/bench_generator" --benchmark_format=json >"$work/bench.json" 2>/dev/null
# The JSON reporter writes one key per line; pick the figures by benchmark name.
awk -F': ' '
    /"name":/ { gsub(/[",]/, "", $2); name = $2 }
    /"(cpu_time|median|p99|max|attempts)":/ {
        key = $1; gsub(/[" ]/, "", key); value = $2; gsub(/,/, "", value); figure[name "/" key] = value + 0
    }
    END {
        grid = "BM_attempts_per_grid/1000/iterations:1"
        printf "  attempts per puzzle over 1,000 puzzles: median %d, 99th percentile %d, most %d\n",
            figure[grid "/median"], figure[grid "/p99"], figure[grid "/max"]
        printf "  one attempt (generate): %.1f us\n", figure["BM_generate/cpu_time"] / 1000
        printf "  one solution (attempts until one fills the grid): %.2f ms on average, %.0f attempts on average\n",
            figure["BM_make_solution/cpu_time"] / 1000, figure["BM_make_solution/attempts"]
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
echo "Under Xvfb, $rounds interleaved rounds (the game plays its intro clip each time); medians"
mkdir -m 700 "$work/runtime"
"$root/scripts/with_xvfb.sh" -screen 0 "${SCREEN:-1280x1024x24}" -br -- env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    "$helper" "$game" "$build/scripts/hello_window" "$rounds" "$idle" "$puzzles" \
    >"$work/runs.txt" 2>"$work/runs.err" || {
    # The figures measured before the failure are still printed.
    grep measure_startup "$work/runs.err" >&2 || cat "$work/runs.err" >&2
}
# Median of the values of `key` over all lines.
median() {
    awk -v key="$1" '{ for (i = 1; i < NF; i++) if ($i == key && $(i + 1) >= 0) print $(i + 1) }' "$work/runs.txt" |
        sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'
}
row() { # label, game value, floor value (or -), unit, scale
    awk -v label="$1" -v game="$2" -v floor="$3" -v unit="$4" -v scale="$5" 'BEGIN {
        g = game / scale
        if (floor == "-" || floor + 0 == 0 && unit == "%")
            printf "  %-58s %10.2f %-3s %12s %8s\n", label, g, unit, "-", "-"
        else
            printf "  %-58s %10.2f %-3s %8.2f %-3s %8.2f\n", label, g, unit, floor / scale, unit, game / floor
    }'
}
printf "  %-58s %14s %12s %8s\n" "figure" "game" "bare window" "ratio"
row "process start to first window painted" "$(median game_first_paint_ms)" "$(median hello_first_paint_ms)" ms 1
row "process start to start window shown (after the clip)" "$(median start_window_ms)" - ms 1
row "Start click to board mapped (first game)" "$(median click_to_board_mapped_ms)" - ms 1
row "Start click to board painted (first game)" "$(median click_to_board_painted_ms)" - ms 1
hello_rss=$(median hello_rss_kb)
row "resident memory, board shown" "$(median game_rss_kb)" "$hello_rss" MB 1024
row "resident memory, after $puzzles new puzzles" "$(awk '$1 == "after_puzzles" { print $4 }' "$work/runs.txt")" "$hello_rss" MB 1024
row "resident memory, after every help page" "$(awk '$1 == "after_help" { print $3 }' "$work/runs.txt")" "$hello_rss" MB 1024
row "idle CPU over $idle s, cell focused, clock running" "$(median game_cpu_percent)" "$(median hello_cpu_percent)" "%" 1
# The click-to-board figure depends most on the machine's load and on how many attempts
# the puzzle took, so its every round is shown as well.
echo "  Start click to board painted, each round (ms): $(awk '{ for (i = 1; i < NF; i++) if ($i == "click_to_board_painted_ms") printf "%s ", $(i + 1) }' "$work/runs.txt")"
