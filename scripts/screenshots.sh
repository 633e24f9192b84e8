#!/usr/bin/env bash
# Plays the game under Xvfb and saves the README's screenshots in docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TESSARO_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
cmake --build "$build" --target take_screenshots
mkdir -p "$root/docs"
QT_QPA_PLATFORM=xcb "$root/scripts/with_xvfb.sh" -screen 0 1280x1024x24 -- \
  "$build/scripts/take_screenshots" "$build/bin/sudoku-tessaro" "$root/docs"
