#!/bin/bash
# Plays the game as a screen reader does: the real binary on a private X display and a
# private session bus with its own accessibility bus, read and pressed through AT-SPI.
# Usage: screen_reader.sh GAME_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A saved game with known givens, so the expected cell names are known.
/usr/bin/python3 "$here/read_board.py" write "$work/known.sku"

# Our own X server on the first free display, which it reports once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# dbus-run-session gives a private session bus that goes away with the command; the
# accessibility bus is started on it and stopped here with the game.
dbus-run-session -- bash -c '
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
