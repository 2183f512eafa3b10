#!/usr/bin/env bash
# The slots looked after as a dock's items, driven with synthetic input
# (xdotool) on Xvfb: a caption typed on "Configure" is in the slot file a
# moment later while the launcher runs, and survives kill -9; a button
# dragged onto another moves its slot; a file dragged from another program's
# window onto a filled slot reaches that slot's program as its argument.
# Usage: launcher-slots.sh path/to/dockrunner path/to/dockrunner-drag-source
set -euo pipefail
exe="$1"
drag_source="$2"
. "$(dirname "$0")/session-lib.sh"
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || skip "$tool not found (scripts/install-deps installs it)"
done

mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME WAYLAND_DISPLAY XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID

start_display

# Slot 1 runs a program that records its arguments; slot 2 is "Second",
# with bytes no decoding would give back; the others are empty.
data="$work/data"
mkdir -p "$data"
cat >"$work/recorder" <<SCRIPT
#!/bin/sh
printf '[%s]' "\$@" > "$work/recorded.part" && mv "$work/recorded.part" "$work/recorded"
SCRIPT
chmod +x "$work/recorder"
{
  printf '%s\r\n%s\r\nRecorder\r\n' "$work" "$work/recorder"
  printf '/tmp\r\nxmessage \xe9\r\nSecond \xe9\r\n'
  for _ in $(seq 7 48); do printf '\r\n'; done
  printf 'carried\r\n'
} >"$data/dockrun.kjt"
printf 'kept.org\r\n' >"$data/Dockrun.pmj"

# The slot file's line N (from 1), its CR gone.
slot_line() { sed -n "${1}p" "$data/dockrun.kjt" | tr -d '\r'; }
# The launcher's window titled $1 (Qt keeps an unmapped window of the same title).
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
has_window() { [ -n "$(window_id "$1")" ]; }
# Pointer to the middle of slot button K of the window titled $1.
to_button() {
  local id="$(window_id "$1")"
  xdotool mousemove --window "$id" 74 $(( 8 + 40 * ($2 - 1) + 20 ))
}
start_launcher() {
  launch "$work/launcher.log" --data-dir "$data"
  wait_until 30 has_window "F10 to Open" || fail "no window: $(cat "$work/launcher.log")"
  sleep 0.5
}

# --- Saved as you go, and through kill -9. --------------------------------
start_launcher
first=$launched
# An empty slot's button opens "Configure" at its caption box.
to_button "F10 to Open" 16
xdotool click 1
wait_until 10 has_window Dockrunner || fail "clicking an empty slot did not expand the window"
sleep 0.3
xdotool type --delay 30 "Typed"
typed() { [ "$(slot_line 48)" = Typed ]; }
wait_until 5 typed || fail "the caption is not in the slot file while the launcher runs: $(slot_line 48)"
kill -0 "$first" || fail "the launcher ended"
kill -9 "$first"
wait "$first" 2>/dev/null || true
typed || fail "kill -9 lost the caption"
start_launcher
again=$launched
kill -TERM "$again"
wait_exit "$again" 30; [ "$exit_status" -eq 0 ] || fail "the launcher did not end well on SIGTERM"
# Saved at exit from what the start showed: the caption came back with it.
typed || fail "the next start did not show the caption: $(slot_line 48)"
pass "a typed caption is saved while the launcher runs, and kept through kill -9"

# --- A button dragged onto another moves its slot, bytes and all. ---------
second_lines="$(sed -n 4,6p "$data/dockrun.kjt")"
third_lines="$(sed -n 7,9p "$data/dockrun.kjt")"
start_launcher
mover=$launched
to_button "F10 to Open" 2
xdotool mousedown 1
for k in 3 6 9 12 14; do sleep 0.1; to_button "F10 to Open" "$k"; done
sleep 0.3
xdotool mouseup 1
moved() { [ "$(sed -n 40,42p "$data/dockrun.kjt")" = "$second_lines" ]; }
wait_until 5 moved || fail "slot 2 did not move to 14: $(sed -n 40,42p "$data/dockrun.kjt" | od -c | head -3)"
[ "$(sed -n 4,6p "$data/dockrun.kjt")" = "$third_lines" ] || fail "slot 3 did not move up to 2"
[ "$(slot_line 49)" = carried ] || fail "the carried line moved"
[ ! -e "$work/recorded" ] || fail "a drag started a slot"
pass "a button dragged onto another moves its slot, its bytes unchanged"

# Escape during a drag leaves the order as it was.
before_escape="$(cat "$data/dockrun.kjt")"
to_button "F10 to Open" 3
xdotool mousedown 1
for k in 5 8 10; do sleep 0.1; to_button "F10 to Open" "$k"; done
sleep 0.3
xdotool key Escape
sleep 0.2
xdotool mouseup 1
sleep 2
[ "$(cat "$data/dockrun.kjt")" = "$before_escape" ] || fail "Escape did not cancel the drag"
[ ! -e "$work/recorded" ] || fail "a cancelled drag started a slot"
pass "Escape cancels a drag"

# --- A file dropped on a filled slot goes to that slot's program. ---------
printf 'x' >"$work/dropped file; touch pwned.txt"
"$drag_source" "$work/dropped file; touch pwned.txt" >"$work/source.log" 2>&1 &
started+=($!)
test_source_window() { [ -n "$(source_window)" ]; }
source_window() { xdotool search --name "^dockrunner drag source\$" 2>/dev/null | head -1; }
wait_until 30 test_source_window || fail "no drag source: $(cat "$work/source.log")"
sleep 0.5
xdotool mousemove --window "$(source_window)" 100 50
xdotool mousedown 1
for step in 1 2 3; do sleep 0.1; xdotool mousemove_relative -- -$(( step * 20 )) 10; done
for _ in 1 2 3; do sleep 0.2; to_button "F10 to Open" 1; done
sleep 0.3
xdotool mouseup 1
wait_until 10 test -e "$work/recorded" || fail "the slot's program did not start"
[ "$(cat "$work/recorded")" = "[$work/dropped file; touch pwned.txt]" ] || fail "it got: $(cat "$work/recorded")"
[ ! -e "$work/pwned.txt" ] && [ ! -e "$data/pwned.txt" ] || fail "the file name ran a command"
[ "$(slot_line 2)" = "$work/recorder" ] || fail "the drop changed the slot"
pass "a file dropped on a filled slot is its program's argument"

kill -TERM "$mover"
wait_exit "$mover" 30; [ "$exit_status" -eq 0 ] || fail "the launcher did not end well"
