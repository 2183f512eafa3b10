#!/usr/bin/env bash
# A 10 MB site file (592,432 lines) loaded and saved through the launcher's
# path and through a bare QPlainTextEdit (bench/SiteFileBench.cpp), runs
# interleaved: the median time and peak memory of each and the ratios. Also
# checks that the launcher wrote back the very bytes it read.
# Usage: bench/sitefile.sh [path/to/site_file_bench]   (RUNS=n, default 5)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$root/build/bench/site_file_bench}"
runs="${RUNS:-5}"
[ -x "$bench" ] || { echo "no bench at $bench: build it first (ninja -C build site_file_bench)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/launcher" "$work/bare"
awk 'BEGIN { for (k = 0; k < 592432; ++k) printf "ab%06d.ex.org\r\n", k }' > "$work/original"
echo "site file: $(stat -c %s "$work/original") bytes, $(wc -l < "$work/original") lines"

run() {
  local mode="$1" ms
  cp "$work/original" "$work/$mode/Dockrun.pmj"
  ms="$(QT_QPA_PLATFORM=offscreen /usr/bin/time -f %M -o "$work/memory" "$bench" "$mode" "$work/$mode")"
  echo "$ms $(tail -1 "$work/memory")" >> "$work/$mode.txt"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

for i in $(seq 1 "$runs"); do
  if (( i % 2 )); then run bare; run launcher; else run launcher; run bare; fi
done
cmp -s "$work/original" "$work/launcher/Dockrun.pmj" || { echo "the launcher did not write back the bytes it read" >&2; exit 1; }

lt="$(awk '{ print $1 }' "$work/launcher.txt" | median)" bt="$(awk '{ print $1 }' "$work/bare.txt" | median)"
lm="$(awk '{ print $2 }' "$work/launcher.txt" | median)" bm="$(awk '{ print $2 }' "$work/bare.txt" | median)"
echo "runs: $runs of each, interleaved"
echo "load and save: launcher median $lt ms, bare QPlainTextEdit $bt ms, ratio $(ratio "$lt" "$bt")"
echo "peak memory: launcher median $(( lm / 1024 )) MiB, bare QPlainTextEdit $(( bm / 1024 )) MiB, ratio $(ratio "$lm" "$bm")"
