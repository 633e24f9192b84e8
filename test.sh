#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the end-to-end tests,
# the fuzzers, the package and the call graph on the Release build (build/), then the
# unit and widget tests under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh"
status=0
(cd "${TESSARO_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j"$(nproc)") || status=$?
"$root/scripts/build.sh" --sanitize
(cd "${TESSARO_SANITIZE_BUILD_DIR:-$root/build-asan}" && ctest --output-on-failure -j"$(nproc)") || status=$?
exit "$status"
