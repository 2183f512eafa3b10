# Shared by the benches that need an X display: a scratch folder ($work)
# removed at exit, and an Xvfb of their own ($display) stopped at exit.
# Sourced, never run.
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the display server; its name lands in $display, and $work/runtime
# serves as XDG_RUNTIME_DIR.
start_xvfb() {
  # Without -noreset the server resets each time one measured program ends,
  # and turns away the next if it connects during the reset.
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  display=":$(cat "$work/display")"
  mkdir -m 700 "$work/runtime"
}
