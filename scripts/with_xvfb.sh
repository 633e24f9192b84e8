#!/bin/bash
# Runs a command on an X server of its own: Xvfb picks the first free display and
# reports it once it is ready, so runs side by side never race for one. The server
# does not reset when its last client leaves (its default): a program started just
# then would find no display to connect to.
# Usage: with_xvfb.sh [XVFB_OPTION...] -- COMMAND [ARGUMENT...]
#   e.g. with_xvfb.sh -screen 0 1280x1024x24 -- ./game
set -euo pipefail
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
[ $# -gt 1 ] || { echo "usage: $0 [XVFB_OPTION...] -- COMMAND [ARGUMENT...]" >&2; exit 2; }
shift
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -noreset "${options[@]}" 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
status=0
DISPLAY=":$(cat "$work/display")" "$@" || status=$?
exit $status
