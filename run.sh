#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/ensure-packages.sh"
"$root/scripts/build.sh"
exec "${TESSARO_BUILD_DIR:-$root/build}/bin/sudoku-tessaro" "$@"
