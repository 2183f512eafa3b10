#!/usr/bin/env bash
# The launcher as a screen reader meets it: on an X display (Xvfb), in a
# private D-Bus session with the accessibility bus, its tree read over AT-SPI
# by accessible-tree.py: the window, the page tabs, every edit and button,
# the Main page's picture, the Help text, and an error box as an alert.
# Usage: launcher-accessible.sh path/to/dockrunner path/to/accessible-tree.py
set -euo pipefail
exe="$1"
reader="$2"

# --- Inside the D-Bus session (the script runs itself there). -------------
if [ "${3:-}" = --in-session ]; then
  work="$4"
  pids=()
  trap 'for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done; wait' EXIT
  wait_until() {
    local limit=$(( $1 * 20 )); shift
    for _ in $(seq 1 "$limit"); do "$@" && return 0; sleep 0.05; done
    return 1
  }
  has_window() { xdotool search --name "^$1\$" >/dev/null 2>&1; }

  # A launcher with one configured slot, its page area opened with F10.
  "$exe" --data-dir "$work/one" >"$work/one.log" 2>&1 &
  pids+=($!)
  wait_until 30 has_window "F10 to Open" || { echo "FAIL: no window: $(cat "$work/one.log")" >&2; exit 1; }
  xdotool search --name "^F10 to Open\$" windowfocus --sync key F10
  wait_until 10 has_window Dockrunner || { echo "FAIL: F10 did not open the pages" >&2; exit 1; }
  status=0
  /usr/bin/python3 "$reader" "${pids[0]}" window || status=1

  # A slot file that cannot be read: the box that says so is an alert.
  "$exe" --data-dir "$work/unreadable" >"$work/unreadable.log" 2>&1 &
  pids+=($!)
  /usr/bin/python3 "$reader" "${pids[1]}" alert || status=1
  exit "$status"
fi

. "$(dirname "$0")/session-lib.sh"
for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps installs it)"
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi

mkdir -m 700 "$work/runtime" "$work/home"
# Qt's bridge to the accessibility bus, which it otherwise opens only when a
# desktop says that assistive technology is on; the English texts.
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LANG=C.UTF-8 LANGUAGE=
unset LC_ALL LC_MESSAGES XDG_CONFIG_HOME WAYLAND_DISPLAY XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID DBUS_SESSION_BUS_ADDRESS

start_display

seed "$work/one"
mkdir "$work/unreadable"
mkfifo "$work/unreadable/dockrun.kjt"
printf 'kept.org\r\n' >"$work/unreadable/Dockrun.pmj"

dbus-run-session -- bash "$0" "$exe" "$reader" --in-session "$work" || fail "the accessibility tree (above)"
pass "the launcher read over AT-SPI"
