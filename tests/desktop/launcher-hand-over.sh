#!/usr/bin/env bash
# The hand-over socket against peers that are not a later start of the
# user's own: another local user who takes the socket's name first, and a
# client that opens a thousand connections and says nothing. The launcher
# runs offscreen; no display is needed.
# Usage: launcher-hand-over.sh path/to/dockrunner other-user|flood
set -euo pipefail
exe="$1"
mode="$2"
peer="$(dirname "$0")/hand-over-peer.py"
. "$(dirname "$0")/session-lib.sh"
export QT_QPA_PLATFORM=offscreen
unset XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID XDG_CONFIG_HOME

# The first socket file in $1, or nothing.
socket_in() { find "$1" -maxdepth 1 -type s 2>/dev/null | head -1; }
has_socket() { [ -n "$(socket_in "$1")" ]; }
# CPU time (user and system, in clock ticks) that process $1 has used.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

other_user() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: needs root to act as two other users"
    exit 0
  fi
  local victim=61002 intruder=61003
  # Both are users without a name: only their ids matter here.
  chmod 711 "$work"
  mkdir -m 1777 "$work/tmp"
  mkdir -m 755 "$work/bin"
  # Copied where both users may read them, wherever the build lies.
  install -m 755 "$exe" "$work/bin/dockrunner"
  install -m 644 "$peer" "$work/bin/hand-over-peer.py"
  mkdir -p "$work/home" "$work/intruder"
  seed "$work/data"
  chown -R "$victim:$victim" "$work/home" "$work/data"
  chown "$intruder:$intruder" "$work/intruder"
  local as_victim=(setpriv --reuid=$victim --regid=$victim --clear-groups
                   env -u XDG_RUNTIME_DIR HOME="$work/home" TMPDIR="$work/tmp")
  local as_intruder=(setpriv --reuid=$intruder --regid=$intruder --clear-groups)

  # The name a launcher of the victim's gives its socket is no secret: the
  # user id and a hash of the data folder's path. The intruder takes it in
  # the shared temporary folder, and the victim's own runtime folder there.
  local hash
  hash="$(printf %s "$(realpath "$work/data")" | sha256sum | cut -c1-24)"
  local name="dockrunner-$victim-$hash"
  "${as_intruder[@]}" /usr/bin/python3 "$work/bin/hand-over-peer.py" impostor "$work/intruder/heard" "$work/intruder/ready" \
    "$work/tmp/$name" "$work/tmp/dockrunner-runtime-$victim/$name" 2>"$work/intruder/log" &
  started+=($!)
  wait_until 10 test -e "$work/intruder/ready" || fail "the intruder's sockets: $(cat "$work/intruder/log")"

  "${as_victim[@]}" "$work/bin/dockrunner" --data-dir "$work/data" >"$work/first.log" 2>&1 &
  local first=$!
  started+=("$first")
  wait_until 30 grep -q "second start" "$work/first.log" \
    || fail "the first launcher does not say that a second start will not find it: $(cat "$work/first.log")"

  local status=0
  "${as_victim[@]}" timeout 30 "$work/bin/dockrunner" --data-dir "$work/data" >"$work/second.log" 2>&1 || status=$?
  [ ! -s "$work/intruder/heard" ] || fail "another user's socket heard a request: $(cat "$work/intruder/heard")"
  [ "$status" -eq 1 ] || fail "the second start ended with $status: $(cat "$work/second.log")"
  grep -q "another user" "$work/second.log" || fail "the second start does not say why: $(cat "$work/second.log")"
  kill -0 "$first" || fail "the first launcher ended"
  pass "a second start neither talks to nor trusts another user's socket, and says so"
}

flood() {
  mkdir -m 700 "$work/runtime" "$work/home"
  export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
  seed "$work/data"
  # Few descriptors, so that the launcher would run out of them long
  # before the client stops.
  prlimit --nofile=256:256 "$exe" --data-dir "$work/data" >"$work/launcher.log" 2>&1 &
  local launcher=$!
  started+=("$launcher")
  wait_until 30 has_socket "$work/runtime" || fail "no hand-over socket: $(cat "$work/launcher.log")"
  local socket
  socket="$(socket_in "$work/runtime")"

  (ulimit -n 4096; exec /usr/bin/python3 "$peer" flood "$socket" 1000 5 "$work/held") 2>"$work/flood.log" &
  started+=($!)
  wait_until 30 test -s "$work/held" || fail "the flood did not end: $(cat "$work/flood.log")"
  echo "the client holds $(cat "$work/held") silent connections"

  # A launcher that spins on a refused accept takes a whole core.
  local before after ticks_per_second
  ticks_per_second="$(getconf CLK_TCK)"
  before="$(cpu_ticks "$launcher")"
  sleep 3
  after="$(cpu_ticks "$launcher")"
  [ $(( after - before )) -le $(( ticks_per_second * 3 * 30 / 100 )) ] \
    || fail "the launcher used $(( after - before )) ticks of CPU in 3 s while the connections were held"
  pass "held connections leave the launcher idle"

  local status=0
  timeout 30 "$exe" --data-dir "$work/data" >"$work/second.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "a summon after the flood ended with $status: $(cat "$work/second.log")"
  pass "a summon after the flood gets through"

  local inode_before
  inode_before="$(stat -c %i "$work/data/dockrun.kjt")"
  kill -TERM "$launcher"
  wait_exit "$launcher" 30
  [ "$exit_status" -eq 0 ] || fail "the launcher ended with $exit_status: $(cat "$work/launcher.log")"
  [ "$(stat -c %i "$work/data/dockrun.kjt")" != "$inode_before" ] || fail "the slot file was not saved at exit"
  pass "the data files still save while the connections are held"
}

case "$mode" in
  other-user) other_user ;;
  flood) flood ;;
  *) fail "unknown mode $mode" ;;
esac
