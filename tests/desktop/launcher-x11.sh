#!/usr/bin/env bash
# The launcher as a desktop user meets it, on an X display (Xvfb): the command
# line, the data folder, the quiet first run, the desktop entry's folder and
# one launcher per data folder.
# Usage: launcher-x11.sh path/to/dockrunner path/to/dockrunner.desktop
set -euo pipefail
exe="$1"
desktop_entry="$2"
. "$(dirname "$0")/session-lib.sh"
# libxkbcommon-x11 strndup()s key names that the X server sends without a
# terminating NUL, reading no further than their length: AddressSanitizer's
# strict string checks (scripts/test) take that for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi

mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME WAYLAND_DISPLAY XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID

# --- The command line answers without a display. -------------------------
(
  unset DISPLAY
  out="$("$exe" --help)" || fail "--help ended with $?"
  grep -q '^Usage: dockrunner \[options\]' <<<"$out" || fail "--help: $out"
  grep -q -- '--data-dir <folder>' <<<"$out" || fail "--help does not list --data-dir"
  [ "$("$exe" --version)" = "dockrunner 0.1.0" ] || fail "--version"
  status=0
  "$exe" --no-such-option >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "an unknown option ended with $status"
  [ ! -s "$work/out" ] || fail "an unknown option printed on standard output"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "an unknown option's error is not one line: $(cat "$work/err")"
  grep -q "^dockrunner: Unknown option 'no-such-option'" "$work/err" || fail "$(cat "$work/err")"
)
pass "help, version and an unknown option, with no display"

# --- A folder that cannot be made. ---------------------------------------
: > "$work/plain-file"
mkdir -m 555 "$work/read-only"
chmod 711 "$work"
# Root may write into a read-only folder: the launcher then runs as nobody,
# where nobody can reach it.
as_user=()
bad_folders=("$work/plain-file/data:Not a directory")
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
if "${as_user[@]}" test -x "$exe"; then
  bad_folders+=("$work/read-only/data:Permission denied")
else
  echo "note: nobody cannot run $exe here; the read-only folder is left out"
fi
for bad in "${bad_folders[@]}"; do
  folder="${bad%%:*}"
  status=0
  DISPLAY= "${as_user[@]}" "$exe" --data-dir "$folder" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "--data-dir $folder ended with $status"
  [ ! -s "$work/out" ] || fail "--data-dir $folder printed on standard output"
  [ "$(cat "$work/err")" = "dockrunner: Cannot create the data folder $folder: ${bad#*:}." ] \
    || fail "$(cat "$work/err")"
done
pass "--data-dir to a folder that cannot be made"

# A display that outlives the launchers: the kill -9 below leaves a server
# that must not reset before the next one (start_display).
start_display

# The launchers' top-level windows, top of the stack first, one a line:
# 0x200006 "F10 to Open": ("dockrunner" "Dockrunner")  298x653+491+185  +491+185
launcher_windows() { xwininfo -root -children 2>/dev/null | grep '("dockrunner" "Dockrunner")' || true; }
# WIDTHxHEIGHT of the launcher window titled $1, or nothing.
window_size() { launcher_windows | grep -F "\"$1\":" | head -1 | awk '{print $(NF-1)}' | sed 's/+.*//'; }
window_count() { launcher_windows | grep -cF "\"$1\":" || true; }
has_window() { [ -n "$(window_size "$1")" ]; }
topmost_title() { launcher_windows | head -1 | sed 's/^[^"]*"\([^"]*\)".*/\1/'; }

# --- First run in a new folder: no box, both files made at exit. ----------
status=0
DOCKRUNNER_EXIT_AFTER_SHOW="$work/painted" timeout 30 "$exe" --data-dir "$work/new/data" >"$work/log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "a first run ended with $status (a message box would wait for ever): $(cat "$work/log")"
cmp -s "$work/new/data/dockrun.kjt" <(empty_slots) || fail "first run: slot file"
cmp -s "$work/new/data/Dockrun.pmj" <(printf 'example.org/dockrunner\r\n') || fail "first run: site file"
[ ! -e "$work/new/data/.dockrunner.lock" ] || fail "the lock outlives the launcher"
pass "--data-dir to a new folder: first run without a box, files made at exit"

# --- The desktop entry's Exec line keeps the files in the XDG folder. ------
exec_line="$(sed -n 's/^Exec=//p' "$desktop_entry")"
case "$exec_line" in *'$'*|*'%'*|*'~'*|*'"'*|*"'"*) fail "Exec needs a shell or expands something: $exec_line" ;; esac
read -r -a exec_words <<<"$exec_line"
[ "${exec_words[0]}" = dockrunner ] || fail "Exec starts ${exec_words[0]}"
for config_home in "" "$work/config-home"; do
  expected="${config_home:-$HOME/.config}/dockrunner"
  (
    cd /
    if [ -n "$config_home" ]; then export XDG_CONFIG_HOME="$config_home"; fi
    DOCKRUNNER_EXIT_AFTER_SHOW="$work/painted" timeout 30 "$exe" "${exec_words[@]:1}" >"$work/log" 2>&1
  ) || fail "the desktop entry's command failed: $(cat "$work/log")"
  [ -f "$expected/dockrun.kjt" ] && [ -f "$expected/Dockrun.pmj" ] || fail "no data files in $expected"
done
[ ! -e /dockrun.kjt ] || fail "files in the working folder"
pass "the desktop entry's Exec keeps the files in \$XDG_CONFIG_HOME/dockrunner"

# --- One launcher per data folder. ----------------------------------------
seed "$work/one"
seed "$work/two"
ln -s "$work/one" "$work/one-link"
cp -a "$work/one" "$work/one-before"
launch "$work/first.log" --data-dir "$work/one"
first=$launched
wait_until 30 has_window "F10 to Open" || fail "the first launcher shows no window: $(cat "$work/first.log")"
[ "$(window_size "F10 to Open")" = 298x653 ] || fail "collapsed size $(window_size "F10 to Open")"
# Another folder's launcher runs beside it, its window above the first.
launch "$work/other.log" --data-dir "$work/two"
other=$launched
two_collapsed() { [ "$(window_count "F10 to Open")" -eq 2 ]; }
wait_until 30 two_collapsed || fail "no window for another folder: $(cat "$work/other.log")"
kill -0 "$first" || fail "the first launcher ended when another folder's started"
pass "another folder runs its own launcher"

# A save puts a new file in place: its inode and modification time (in
# nanoseconds) tell whether it was written.
stamps() { stat -c '%i/%y' "$1/dockrun.kjt" "$1/Dockrun.pmj" | tr ' \n' '_ '; }
stamps_before="$(stamps "$work/one")"
# The first folder by another spelling, from another working folder.
status=0
(cd "$work/home" && timeout 30 "$exe" --data-dir ../one-link) >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with $status: $(cat "$work/second.log")"
[ ! -s "$work/second.log" ] || fail "the second start printed: $(cat "$work/second.log")"
kill -0 "$first" || fail "the first launcher ended"
# The X server may take a moment to carry out what the launcher asked.
expanded_on_top() { [ "$(window_size Dockrunner)" = 832x653 ] && [ "$(topmost_title)" = Dockrunner ]; }
wait_until 10 expanded_on_top || fail "the first window is not expanded and raised: $(launcher_windows)"
[ "$(window_count "F10 to Open")" -eq 1 ] || fail "a window opened or closed: $(launcher_windows)"
diff -r --exclude=.dockrunner.lock "$work/one-before" "$work/one" || fail "the second start changed the data folder"
[ "$(stamps "$work/one")" = "$stamps_before" ] || fail "the second start wrote the data files"
pass "a second start in the same folder hands over, exits 0 and writes nothing"

kill -TERM "$first" "$other"
wait_exit "$first" 30; [ "$exit_status" -eq 0 ] || fail "the first launcher did not end well on SIGTERM"
wait_exit "$other" 30; [ "$exit_status" -eq 0 ] || fail "the other launcher did not end well on SIGTERM"
for stamp in $(stamps "$work/one"); do
  case " $stamps_before " in *"/${stamp#*/} "*) fail "a data file was not saved at exit" ;; esac
done
cmp -s "$work/one/dockrun.kjt" "$work/one-before/dockrun.kjt" || fail "slot file after SIGTERM"
cmp -s "$work/one/Dockrun.pmj" "$work/one-before/Dockrun.pmj" || fail "site file after SIGTERM"
[ ! -e "$work/one/.dockrunner.lock" ] || fail "the lock outlives the launcher"
pass "SIGTERM saves and frees the folder"

# --- A lock left by kill -9 is taken over. --------------------------------
seed "$work/three"
launch "$work/killed.log" --data-dir "$work/three"
killed=$launched
wait_until 30 test -e "$work/three/.dockrunner.lock" || fail "no lock"
wait_until 30 has_window "F10 to Open" || fail "no window: $(cat "$work/killed.log")"
kill -9 "$killed"
wait "$killed" 2>/dev/null || true
[ -e "$work/three/.dockrunner.lock" ] || fail "kill -9 left no lock to take over"
launch "$work/after.log" --data-dir "$work/three"
after=$launched
wait_until 30 has_window "F10 to Open" || fail "no launcher after a stale lock: $(cat "$work/after.log")"
status=0
timeout 30 "$exe" --data-dir "$work/three" >"$work/third.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "a start after the take-over did not hand over: $(cat "$work/third.log")"
wait_until 10 expanded_on_top || fail "the launcher that took over is not expanded: $(launcher_windows)"
kill -TERM "$after"
wait_exit "$after" 30; [ "$exit_status" -eq 0 ] || fail "the launcher that took over did not end well"
pass "a lock left by kill -9 is taken over"

# --- Under a window manager the start centres the window with its frame. ---
if ! command -v openbox >/dev/null; then
  [ -z "${CI:-}" ] || fail "openbox not found"
  echo "SKIPPED: openbox not found (scripts/install-deps installs it)"
  exit 0
fi
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 20 wm_ready || fail "openbox did not start: $(cat "$work/openbox.log")"
seed "$work/four"
launch "$work/framed.log" --data-dir "$work/four"
framed=$launched
# The window manager's frame now holds the launcher's window.
framed_window() { xwininfo -name "F10 to Open" >/dev/null 2>&1; }
wait_until 30 framed_window || fail "no window under openbox: $(cat "$work/framed.log")"
# The frame's place and size, title bar included: "left top width height",
# from the window's place and the frame extents the window manager gives.
frame_box() {
  local extents
  extents="$(xprop -name "F10 to Open" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)"
  [ -n "$extents" ] || return 0
  xwininfo -name "F10 to Open" 2>/dev/null | awk -v e="$extents" '
    BEGIN {split(e, f, " ")}
    /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
    END {print x - f[1], y - f[3], w + f[1] + f[2], h + f[3] + f[4]}'
}
centred() {
  local x y w h
  read -r x y w h <<<"$(frame_box)"
  [ -n "$h" ] && [ "$h" -gt 653 ] && [ "$x" -eq $(( (1280 - w) / 2 )) ] && [ "$y" -eq $(( (1024 - h) / 2 )) ]
}
wait_until 10 centred || fail "the framed window is not centred: frame $(frame_box) on 1280 x 1024"
pass "under a window manager the window starts centred, title bar included"
kill -TERM "$framed"
wait_exit "$framed" 30; [ "$exit_status" -eq 0 ] || fail "the framed launcher did not end well"
