#!/usr/bin/env bash
# The launcher from the keyboard alone, on an X display (Xvfb): keys typed
# with xdotool, no pointer. A site is picked in the list with Enter and
# opened with the address button, a preset is started, and a Tab in the
# list leaves the list's text as it was. The desktop's opener and the
# preset's program are stand-ins that log their arguments.
# Usage: launcher-keyboard.sh path/to/dockrunner
set -euo pipefail
exe="$1"
. "$(dirname "$0")/session-lib.sh"
command -v xdotool >/dev/null || fail "xdotool is missing (scripts/install-deps installs it)"
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi

mkdir -m 700 "$work/runtime" "$work/home"
mkdir "$work/bin"
# The stand-ins, first on the path: the desktop's opener that Qt hands an
# address to, and the text editor the first preset starts.
for program in xdg-open gnome-text-editor; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/opened"\n' "$program" "$work" >"$work/bin/$program"
  chmod +x "$work/bin/$program"
done
export PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" QT_QPA_PLATFORM=xcb
export LANG=C.UTF-8 LANGUAGE=
unset LC_ALL LC_MESSAGES BROWSER DEFAULT_BROWSER XDG_CONFIG_HOME WAYLAND_DISPLAY XDG_ACTIVATION_TOKEN \
  DESKTOP_STARTUP_ID XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

start_display

seed "$work/data"
printf 'second.org\r\nkept.org\r\n' >"$work/data/Dockrun.pmj"
launch "$work/launcher.log" --data-dir "$work/data"
has_window() { xdotool search --name "^$1\$" >/dev/null 2>&1; }
wait_until 30 has_window "F10 to Open" || fail "no window: $(cat "$work/launcher.log")"
# No window manager gives the new window the keyboard: the test does.
xdotool search --name "^F10 to Open\$" windowfocus --sync
opened() { grep -qF -- "$1" "$work/opened" 2>/dev/null; }
keys() { xdotool key --delay 120 "$@"; sleep 0.3; }

# The pages open with F10; Alt+W shows "Web Sites" with the focus on the
# tabs, and Tab leads past the address button into the list.
keys F10
wait_until 10 has_window Dockrunner || fail "F10 did not open the pages"
keys alt+w Tab Tab
# At the list's first line a Tab leaves the list, Shift+Tab comes back,
# and Enter picks the site under the cursor: its address on the button.
keys ctrl+Home Tab shift+Tab Return
# The pick moved the focus above the list: Tab reaches the address button.
keys Tab space
wait_until 10 opened "xdg-open http://www.second.org" \
  || fail "the address button did not open the picked site: $(cat "$work/opened" 2>/dev/null) $(cat "$work/launcher.log")"
pass "a site picked with Enter and opened with Space on the address button"

# From the address button, past the list, to the first preset.
keys Tab Tab space
wait_until 10 opened "gnome-text-editor" || fail "the first preset did not start: $(cat "$work/opened")"
pass "the first preset started with Space"

kill -TERM "$launched"
wait_exit "$launched" 10
[ "$exit_status" -eq 0 ] || fail "the launcher ended with $exit_status: $(cat "$work/launcher.log")"
# The Tab went nowhere into the list; the pick sorted it.
cmp -s "$work/data/Dockrun.pmj" <(printf 'kept.org\r\nsecond.org\r\n') \
  || fail "the site list changed: $(od -c "$work/data/Dockrun.pmj" | head -5)"
pass "a Tab in the site list leaves its text as it was"
