#!/usr/bin/env bash
# Start-up of the launcher on an X display (Xvfb): the time from process start
# to the window's first paint, and the peak memory (maximum resident set).
# Usage: bench/startup.sh [path/to/dockrunner]   (RUNS=n, default 10)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$root/build/src/app/dockrunner}"
runs="${RUNS:-10}"
[ -x "$exe" ] || { echo "no launcher at $exe: build it first (ninja -C build dockrunner)" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Sixteen configured slots, as a user would have them.
for k in $(seq 1 16); do printf '/usr/bin\r\nprogram%d\r\nSlot %d\r\n' "$k" "$k"; done > "$work/dockrun.kjt"
# And a list of web sites (a missing file would be reported in a message box).
for k in $(seq 1 50); do printf 'site%d.example.org\r\n' "$k"; done > "$work/Dockrun.pmj"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(cat "$work/display")"

mkdir -m 700 "$work/runtime"
cd "$work"
times=()
peak_kb=0
for i in $(seq 1 "$runs"); do
  rm -f painted
  start="${EPOCHREALTIME/./}"
  DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DOCKRUNNER_EXIT_AFTER_SHOW="$work/painted" \
    /usr/bin/time -f %M -o "$work/memory" "$exe"
  painted="$(cat painted)"
  times+=($(( (painted - start) / 1000 )))
  kb="$(tail -1 memory)"
  [ "$kb" -gt "$peak_kb" ] && peak_kb="$kb"
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs: $runs"
echo "start to first paint: median ${sorted[$(( runs / 2 ))]} ms, min ${sorted[0]} ms, max ${sorted[$(( runs - 1 ))]} ms"
echo "peak memory: $(( peak_kb / 1024 )) MiB (maximum resident set, largest run)"
