#!/bin/bash
# Plays the game as a screen reader does: the real binary on a private X display (its
# own Xvfb) with its own window manager, and a private session bus with its own
# accessibility bus, read and pressed through AT-SPI, then played with the keyboard
# alone.
# Usage: screen_reader.sh GAME_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The names read are the game's English ones.
export LC_ALL=C.UTF-8
unset LANGUAGE

# A saved game with known givens, so the expected cell names are known.
/usr/bin/python3 "$here/read_board.py" write "$work/known.sku"

# The game's own home: a print that finds no CUPS server is kept as a PDF in Documents.
mkdir -p "$work/home/Documents" "$work/wm"

# dbus-run-session gives a private session bus that goes away with the command; the
# accessibility bus is started on it and stopped here with the game. The window
# manager gives the keyboard to each window as it opens, as on a desktop.
"$here/../../scripts/with_xvfb.sh" -screen 0 1280x1024x24 -- dbus-run-session -- bash -c '
    HOME="$5" XDG_CONFIG_HOME="$5/config" XDG_CACHE_HOME="$5/cache" openbox --sm-disable &
    wm=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    HOME="$4" CUPS_SERVER="$4/no-cups.sock" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" "$2" &
    game=$!
    status=0
    /usr/bin/python3 "$3" read "$2" "$game" "$4" || status=$?
    kill "$game" "$launcher" "$wm" 2>/dev/null
    wait "$game" "$launcher" "$wm" 2>/dev/null
    exit $status
' screen_reader "$game" "$work/known.sku" "$here/read_board.py" "$work/home" "$work/wm"
