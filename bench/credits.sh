#!/usr/bin/env bash
# The Help page's scrolling credits on an X display (Xvfb): the share of a
# core the panel costs while its text scrolls, its wake-ups and paints a
# second, and the same while hidden (bench/CreditsBench.cpp), REPEAT times
# (default 3) to show the spread.
# Usage: bench/credits.sh [path/to/credits_bench]   (CREDITS_SECONDS=n, default 10;
#        SCALE=r, default 1: the device pixel ratio, as QT_SCALE_FACTOR sets it)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$root/build/bench/credits_bench}"
[ -x "$bench" ] || { echo "no bench at $bench: build it first (ninja -C build credits_bench)" >&2; exit 1; }

. "$root/bench/xvfb-lib.sh"
# A screen large enough for the whole window at the scale.
[ "${SCALE:-1}" = 1 ] || XVFB_SCREEN=3840x2160x24
start_xvfb
for _ in $(seq 1 "${REPEAT:-3}"); do
  DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="${SCALE:-1}" XDG_RUNTIME_DIR="$work/runtime" "$bench"
done
