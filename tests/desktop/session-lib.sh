# Shared by the end-to-end scripts: a scratch folder removed at exit, the
# processes they start stopped at exit, and small waits and checks.
# Sourced, never run; expects `exe` (the launcher) to be set.

work="$(mktemp -d)"
started=()
# Servers are asked to end first, so that they remove their sockets and locks.
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait_until 5 ended "$pid" || kill -9 "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display server that some other process ended makes every later step
# fail: say so rather than blame the launcher.
display_server=""
display_log=""
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$display_server" ] && ended "$display_server"; then echo "(the display server $display_server has ended)" >&2; fi
  if [ -s "$display_log" ]; then { echo "the display server's log ends:"; tail -5 "$display_log"; } >&2; fi
  exit 1
}
pass() { echo "ok: $*"; }

# wait_until SECONDS COMMAND...: polls until COMMAND succeeds.
wait_until() {
  local limit=$(( $1 * 20 )); shift
  for _ in $(seq 1 "$limit"); do "$@" && return 0; sleep 0.05; done
  return 1
}

# Starts the launcher in the background; its pid lands in $launched, its
# standard output and error in $1.
launch() {
  local log="$1"; shift
  "$exe" "$@" >"$log" 2>&1 &
  launched=$!
  started+=("$launched")
}

# wait_exit PID SECONDS: waits for the launcher to end, its status then in
# $exit_status; fails after SECONDS. An ended child stays a zombie until
# waited for, so "still there" means neither gone nor a zombie.
ended() { [ ! -e "/proc/$1" ] || grep -q '^[0-9]* (.*) Z' "/proc/$1/stat" 2>/dev/null; }
wait_exit() {
  wait_until "$2" ended "$1" || fail "process $1 still runs after $2 s"
  exit_status=0
  wait "$1" || exit_status=$?
}

# start_display [SCREEN]: an X display of the script's own (Xvfb, SCREEN as
# Xvfb takes it, 1280x1024x24 unless given), DISPLAY set to
# it. An X server resets itself when its last client leaves, and a client
# that connects during the reset is turned away: a launcher started right
# after another ended would meet a server in the middle of one. -noreset
# keeps it up.
start_display() {
  command -v Xvfb >/dev/null || skip "Xvfb not found (scripts/install-deps installs it)"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  display_server=$!
  display_log="$work/xvfb.log"
  started+=("$display_server")
  wait_until 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

# skip REASON: the test cannot run here. On CI everything it needs is
# installed (scripts/install-deps), so there it is a failure.
skip() {
  if [ -n "${CI:-}" ]; then fail "$*"; fi
  echo "SKIPPED: $*"
  exit 0
}

# start_weston SOCKET [WESTON OPTIONS...]: a headless Weston of the script's
# own in a private runtime folder, the launcher pointed at it as a native
# Wayland client drawing no frame of its own; its pid in $weston_pid.
start_weston() {
  local socket="$1"; shift
  command -v weston >/dev/null || skip "weston not found (scripts/install-deps installs it)"
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
  unset DISPLAY WAYLAND_DISPLAY XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config "$@" \
    >"$work/weston.log" 2>&1 &
  weston_pid=$!
  display_server=$weston_pid
  display_log="$work/weston.log"
  started+=("$weston_pid")
  wait_until 20 test -S "$work/runtime/$socket" \
    || skip "weston cannot start here: $(tail -3 "$work/weston.log")"
  export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1
}

# The slot file of a first run: 78 empty lines.
empty_slots() { for _ in $(seq 1 78); do printf '\r\n'; done; }

# seed FOLDER: a slot file and a site file as a user has them.
seed() {
  mkdir -p "$1"
  { printf '/usr/bin\r\nprog\r\nCaption %s\r\n' "$(basename "$1")"; for _ in $(seq 4 78); do printf '\r\n'; done; } > "$1/dockrun.kjt"
  printf 'kept.org\r\n' > "$1/Dockrun.pmj"
}
