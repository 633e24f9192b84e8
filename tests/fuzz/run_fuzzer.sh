#!/usr/bin/env bash
# Builds one reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for a bounded time from its committed seeds
# in tests/fuzz/corpus/NAME. Any crash, leak or undefined behaviour fails the run and
# leaves the input in WORK_DIR/NAME.
# Usage: run_fuzzer.sh SOURCE_DIR WORK_DIR NAME SECONDS READER_SOURCE...
#   builds tests/fuzz/fuzz_NAME.cpp with the reader's sources (relative to SOURCE_DIR),
#   against Qt Core for the readers that use its containers.
set -euo pipefail
src=$1
work=$2/$3
name=$3
seconds=$4
shift 4
mkdir -p "$work/corpus"
read -ra qt <<<"$(pkg-config --cflags --libs Qt6Core)"
clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$src" "${qt[@]}" "$src/tests/fuzz/fuzz_$name.cpp" "${@/#/$src/}" -o "$work/fuzz_$name"
# New inputs go to the work corpus; the committed seeds are only read.
"$work/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$src/tests/fuzz/corpus/$name"
