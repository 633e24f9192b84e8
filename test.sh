#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh"
cd "${TESSARO_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
