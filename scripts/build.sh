#!/usr/bin/env bash
# Configures (once) and builds a tree: the Release tree in build/ (the game, its
# end-to-end tests, the fuzzers and the package), or with --sanitize the unit and widget
# tests under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --sanitize ]; then
  build="${TESSARO_SANITIZE_BUILD_DIR:-$root/build-asan}"
  options=(-DCMAKE_BUILD_TYPE=Debug -DTESSARO_SANITIZE=ON -DTESSARO_E2E=OFF -DTESSARO_BENCHMARKS=OFF)
else
  build="${TESSARO_BUILD_DIR:-$root/build}"
  options=(-DCMAKE_BUILD_TYPE=Release -DTESSARO_UNIT_TESTS=OFF)
fi
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" "${options[@]}"
cmake --build "$build" -j"$(nproc)"
