#!/usr/bin/env bash
# Start-up of the launcher against the floor (bench/StartupFloor.cpp: a bare
# Qt window with 16 tool buttons and 48 line edits) on one X display (Xvfb),
# runs interleaved so that both see the same load: the time from process
# start to the window's first map and first paint, and the peak memory
# (maximum resident set), each as medians and as the launcher's ratio to the
# floor; the shared objects each has loaded by its first paint; and the first
# chime's delay from a double-click to the play call (bench/ChimeBench.cpp).
# Usage: bench/startup.sh [launcher [floor [chime-bench]]]   (RUNS=n, default 15; CHIMES=n, default 7)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$root/build/src/app/dockrunner}"
floor="${2:-$root/build/bench/startup_floor}"
chime="${3:-$root/build/bench/chime_bench}"
runs="${RUNS:-15}"
chimes="${CHIMES:-7}"
for program in "$exe" "$floor"; do
  [ -x "$program" ] || { echo "no program at $program: build it first (ninja -C build dockrunner startup_floor chime_bench)" >&2; exit 1; }
done

. "$root/bench/xvfb-lib.sh"

# Sixteen configured slots, as a user would have them.
for k in $(seq 1 16); do printf '/usr/bin\r\nprogram%d\r\nSlot %d\r\n' "$k" "$k"; done > "$work/dockrun.kjt"
# And a list of web sites (a missing file would be reported in a message box).
for k in $(seq 1 50); do printf 'site%d.example.org\r\n' "$k"; done > "$work/Dockrun.pmj"

start_xvfb
cd "$work"

# One start: appends "map_ms paint_ms peak_kb" to the file named by $1.
start() {
  local out="$1" program="$2" stamps start
  rm -f painted
  start="${EPOCHREALTIME/./}"
  DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DOCKRUNNER_EXIT_AFTER_SHOW="$work/painted" \
    /usr/bin/time -f %M -o "$work/memory" "$program"
  stamps=($(cat painted))
  # A launcher from before the map was recorded writes the paint alone.
  [ "${#stamps[@]}" -eq 1 ] && stamps=("${stamps[0]}" "${stamps[0]}")
  echo "$(( (stamps[0] - start) / 1000 )) $(( (stamps[1] - start) / 1000 )) $(tail -1 memory)" >> "$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$2" '{ print $c }' "$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

: > launcher.txt
: > floor.txt
for i in $(seq 1 "$runs"); do
  # Alternating which goes first, so that neither always follows the other.
  if (( i % 2 )); then start floor.txt "$floor"; start launcher.txt "$exe"
  else start launcher.txt "$exe"; start floor.txt "$floor"; fi
done

echo "runs: $runs of each, interleaved"
for m in "1 first map" "2 first paint"; do
  c="${m%% *}" what="${m#* }"
  l="$(column launcher.txt "$c")" f="$(column floor.txt "$c")"
  echo "start to $what: launcher median $l ms, floor $f ms, ratio $(ratio "$l" "$f")"
done
l="$(column launcher.txt 3)" f="$(column floor.txt 3)"
echo "peak memory: launcher median $(( l / 1024 )) MiB ($l KiB), floor $(( f / 1024 )) MiB ($f KiB), ratio $(ratio "$l" "$f")"

# Shared objects by the first paint, read from the dynamic linker's log.
objects() {
  rm -f ld.*
  DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DOCKRUNNER_EXIT_AFTER_SHOW="$work/painted" \
    LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$1"
  grep -ho 'file=[^ ]* \[[0-9]*\];  generating link map' ld.* | sort -u > objects.txt
  printf '%s shared objects' "$(wc -l < objects.txt)"
  if grep -q 'libQt6Multimedia\|libpulse' objects.txt; then echo ", Qt Multimedia or the sound server's client among them"
  else echo ", none of Qt Multimedia or the sound server's client"; fi
}
echo "loaded by the first paint: launcher $(objects "$exe"); floor $(objects "$floor")"

if [ -x "$chime" ]; then
  : > chime.txt
  for _ in $(seq 1 "$chimes"); do
    DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$chime" >> chime.txt 2> chime.err
  done
  echo "first chime, double-click to play call: median $(median < chime.txt) ms (of $chimes; $(sort -n chime.txt | tr '\n' ' ')ms)"
fi
