#!/usr/bin/env bash
# Builds the game file reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for a bounded time from the committed seeds.
# Any crash, leak or undefined behaviour fails the run and leaves the input in WORK_DIR.
# Usage: run_fuzzer.sh SOURCE_DIR WORK_DIR [SECONDS]
set -euo pipefail
src=$1
work=$2
seconds=${3:-60}
mkdir -p "$work/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$src" "$src/tests/fuzz/fuzz_game_file.cpp" "$src/savedgame/game_file.cpp" -o "$work/fuzz_game_file"
# New inputs go to the work corpus; the committed seeds are only read.
"$work/fuzz_game_file" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$src/tests/fuzz/corpus"
