#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then runs the unit and
# widget tests again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh"
status=0
(cd "${TESSARO_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j"$(nproc)") || status=$?
"$root/scripts/build.sh" --sanitize
(cd "${TESSARO_SANITIZE_BUILD_DIR:-$root/build-asan}" && ctest --output-on-failure -j"$(nproc)") || status=$?
exit "$status"
