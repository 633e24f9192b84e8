#!/bin/bash
# Pencil marks from the keyboard and the picker, undone, saved and opened again, read as
# a screen reader reads them: the real binary on a private X display (its own Xvfb), a
# private session bus with its own accessibility bus, and a home of the test's own.
# Usage: pencil_marks.sh GAME_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Settings, records, the Save dialog's folder and the buses' sockets stay in the work folder.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The names and descriptions read are the game's English ones.
export LC_ALL=C.UTF-8
unset LANGUAGE

/usr/bin/python3 "$here/pencil_marks.py" write "$work/plain.sku"

# dbus-run-session gives a private session bus that goes away with the command; the
# accessibility bus is started on it and stopped here. The game runs twice: to pencil
# and save, then to open the saved game from the command line.
"$here/../../scripts/with_xvfb.sh" -screen 0 1280x1024x24 -- dbus-run-session -- bash -c '
    game=$1 work=$2 script=$3
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    # play STEP FILE [ARGUMENT]: the script starting the game on FILE and doing STEP in it.
    play() {
        /usr/bin/python3 "$script" "$1" "$game" "${@:2}"
    }
    status=0
    { play pencil "$work/plain.sku" "$work/marked game" && play reread "$work/marked game.sku"; } || status=$?
    kill "$launcher" 2>/dev/null
    wait "$launcher" 2>/dev/null
    exit $status
' pencil_marks "$game" "$work" "$here/pencil_marks.py"
