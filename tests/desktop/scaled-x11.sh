#!/usr/bin/env bash
# The scaling tests on a real X display (Xvfb) through Qt's X11 platform, the
# way an X11 desktop asks for scale 2: QT_SCREEN_SCALE_FACTORS, or the
# resource database's Xft.dpi: 192 (set with xrdb where it is installed).
# Usage: scaled-x11.sh path/to/app_scaling_tests
set -euo pipefail
tests="$1"
exe="$tests"
. "$(dirname "$0")/session-lib.sh"
# libxkbcommon-x11 strndup()s key names that the X server sends without a
# terminating NUL, reading no further than their length: AddressSanitizer's
# strict string checks (scripts/test) take that for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi

unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# Large enough for the whole window at scale 2: a grab holds no pixels off the screen.
start_display 3840x2160x24
export QT_QPA_PLATFORM=xcb DOCKRUNNER_TEST_RATIO=2

QT_SCREEN_SCALE_FACTORS=2 "$tests" || fail "the scaling tests failed at QT_SCREEN_SCALE_FACTORS=2"
pass "QT_SCREEN_SCALE_FACTORS=2"
if command -v xrdb >/dev/null; then
  echo 'Xft.dpi: 192' | xrdb -merge
  "$tests" || fail "the scaling tests failed at Xft.dpi: 192"
  pass "Xft.dpi: 192"
fi
