#!/bin/bash
# Plays the game as a screen reader does: the real binary on a private X display (its
# own Xvfb) and a private session bus with its own accessibility bus, read and pressed
# through AT-SPI.
# Usage: screen_reader.sh GAME_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A saved game with known givens, so the expected cell names are known.
/usr/bin/python3 "$here/read_board.py" write "$work/known.sku"

# dbus-run-session gives a private session bus that goes away with the command; the
# accessibility bus is started on it and stopped here with the game.
"$here/../../scripts/with_xvfb.sh" -screen 0 1280x1024x24 -- dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" "$2" &
    game=$!
    status=0
    /usr/bin/python3 "$3" read "$2" "$game" || status=$?
    kill "$game" "$launcher" 2>/dev/null
    wait "$game" "$launcher" 2>/dev/null
    exit $status
' screen_reader "$game" "$work/known.sku" "$here/read_board.py"
