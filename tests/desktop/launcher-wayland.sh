#!/usr/bin/env bash
# The launcher as a native Wayland client under a headless Weston that this
# script starts and stops, with a runtime folder of its own: the window maps
# collapsed, a second start expands it (the F10 handler; a headless compositor
# takes no key presses from outside) and hands it the second start's
# activation token, and SIGTERM ends it with both data files saved. What the
# client asks of the compositor is read from Qt's Wayland protocol log.
# Usage: launcher-wayland.sh path/to/dockrunner
set -euo pipefail
exe="$1"
. "$(dirname "$0")/session-lib.sh"

start_weston wayland-test

geometry_set() { grep -q "xdg_surface@[0-9]*\.set_window_geometry(0, 0, $1, 653)" "$work/first.log"; }
buffer_attached() { grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/first.log"; }

WAYLAND_DEBUG=client launch "$work/first.log" --data-dir "$work/data"
first=$launched
wait_until 30 buffer_attached || fail "the window never mapped: $(grep -v '^\[' "$work/first.log" | tail -5)"
wait_until 10 geometry_set 298 || fail "the collapsed window is not 298 x 653"
pass "maps collapsed as a Wayland client"

status=0
XDG_ACTIVATION_TOKEN=token-from-the-desktop timeout 30 "$exe" --data-dir "$work/data" >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status: $(cat "$work/second.log")"
wait_until 10 geometry_set 832 || fail "the window did not expand"
# Weston offers no activation protocol before version 12; where the
# compositor has it, the summoned window asks for activation, with the second
# start's token from Qt 6.5 on.
if grep -q "interface: 'xdg_activation_v1'" "$work/first.log"; then
  wait_until 10 grep -q 'xdg_activation_v1@[0-9]*\.activate(' "$work/first.log" \
    || fail "the summoned window did not ask for activation"
  if grep -q 'activate("token-from-the-desktop"' "$work/first.log"; then
    pass "the second start's activation token reaches the compositor"
  else
    echo "note: this Qt asks for activation without the second start's token"
  fi
fi
pass "a second start expands the window and exits 0"

kill -TERM "$first"
wait_exit "$first" 30; [ "$exit_status" -eq 0 ] || fail "SIGTERM did not end the launcher well: $(grep -v '^\[' "$work/first.log" | tail -5)"
cmp -s "$work/data/dockrun.kjt" <(empty_slots) || fail "slot file not saved"
cmp -s "$work/data/Dockrun.pmj" <(printf 'example.org/dockrunner\r\n') || fail "site file not saved"
pass "SIGTERM ends it with both files saved"

kill -TERM "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
