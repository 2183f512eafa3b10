#!/usr/bin/env bash
# Where the launcher's window lands under Wayland, where the compositor
# places windows: a headless Weston at output scale 2, 900 x 720 logical
# pixels, places each new window anywhere that it fits, so the collapsed
# window (298 wide) usually stands too far right for the expanded one (832)
# to fit where it is. After a second start expands it (the F10 handler; a
# headless compositor takes no key presses from outside) the whole window
# must be on the output. Where each window stands is read from Weston's own
# scene graph (weston-debug, which needs --debug).
# Usage: launcher-wayland-placement.sh path/to/dockrunner
set -euo pipefail
exe="$1"
. "$(dirname "$0")/session-lib.sh"

command -v weston-debug >/dev/null || skip "weston-debug not found (scripts/install-deps installs weston)"
output_width=900
start_weston wayland-place --debug --width=$output_width --height=720 --scale=2

# window_box PID: "x1 y1 x2 y2" of that process's top-level window in the
# output's logical pixels, from the scene graph; nothing while it has none.
window_box() {
  timeout 5 weston-debug scene-graph 2>/dev/null | awk -v pid="$1" '
    /^\tView / { mine = ($0 ~ "role xdg_toplevel, PID " pid ",") }
    mine && /position:/ { gsub(/[(),]|->/, " "); print $2, $3, $4, $5; exit }'
}
# box_width PID WIDTH: whether that window is WIDTH logical pixels wide.
box_width() {
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 <<<"$(window_box "$1")"
  [ -n "$x2" ] && [ $(( x2 - x1 )) -eq "$2" ]
}

launch "$work/first.log" --data-dir "$work/data"
first=$launched
wait_until 30 box_width "$first" 298 || fail "the collapsed window never mapped: $(tail -5 "$work/first.log")"
echo "collapsed window at $(window_box "$first")"
pass "maps collapsed"

status=0
timeout 30 "$exe" --data-dir "$work/data" >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status: $(cat "$work/second.log")"
wait_until 10 box_width "$first" 832 || fail "the window did not expand: $(window_box "$first")"
read -r x1 y1 x2 y2 <<<"$(window_box "$first")"
echo "expanded window at $x1 $y1 $x2 $y2"
[ "$x1" -ge 0 ] && [ "$x2" -le "$output_width" ] \
  || fail "the expanded window runs off the output ($x1 to $x2 of 0 to $output_width)"
pass "the expanded window is whole on the output"

kill -TERM "$first"
wait_exit "$first" 30; [ "$exit_status" -eq 0 ] || fail "SIGTERM did not end the launcher well: $(tail -5 "$work/first.log")"
pass "SIGTERM ends it"
