#!/usr/bin/env bash
# Two copies of the built program on one virtual display, each with its own throwaway home
# holding the bundled league: one hosts an internet game session, the other joins it on this
# machine; the host starts an exhibition with the caller on the visitors' side and each copy
# calls its own side's plays. Once both say "kill: ready" one copy is killed (SIGKILL): in the
# first round the client, in the second the host. The other copy must tell its person within
# 10 seconds of the kill ("told at <seconds>" on its standard error) and go on to the end of
# its drive: the host coaches both sides and calls a play for each, the client's game window
# closes and its main window returns. Pictures of each copy's windows are kept in
# <work>/<round>/<copy>/shots. Each round's copies meet on a free port of this machine, given
# to both in the installation's settings file.
#   InternetKillTest.sh <trevalon-football-drives> <work folder> <bundled-league folder>
set -euo pipefail
program=$1
work=$2
bundled=$3

rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAILED: $*"; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  kill $xvfb 2>/dev/null || true
}
trap cleanup EXIT
# The display is up once it answers (bounded: 20 s).
for _ in $(seq 1 200); do
  xdpyinfo -display "$display" > /dev/null 2>&1 && break
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

# copy <round folder> <name>: a home and a program folder of its own for one copy.
copy() {
  local dir=$1 name=$2 port=$3
  mkdir -p "$dir/$name/home/trevalon-data/football/Seasons" "$dir/$name/program" "$dir/$name/shots" "$dir/$name/runtime"
  chmod 700 "$dir/$name/runtime"
  cp "$bundled/FB Fiction League.zip" "$dir/$name/home/trevalon-data/football/Seasons/"
  cp "$bundled/FBPARKS" "$dir/$name/program/"
  echo "InternetGamePort=$port" > "$dir/$name/program/Trevalon-football-Settings.txt"
}

# start <round folder> <name>: the copy runs in the background; its process id is the program's.
start() {
  local dir=$1 name=$2
  (cd "$dir/$name/program" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$dir/$name/home" \
    XDG_RUNTIME_DIR="$dir/$name/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$program" "--self-test-internet-kill-$name" "$dir/$name/shots" > "$dir/$name.log" 2> "$dir/$name.err") &
  started=$!
  pids+=("$started")
}

show() {
  local dir=$1 name=$2
  echo "-- the $name copy"
  cat "$dir/$name.log" || true
  tail -20 "$dir/$name.err" || true
}

# round <victim>: one game, the victim killed once both copies are ready.
round() {
  local victim=$1 survivor dir port host client victimpid survivorpid
  survivor=$([ "$victim" = client ] && echo host || echo client)
  dir="$work/$victim-killed"
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
  copy "$dir" host "$port"
  copy "$dir" client "$port"
  start "$dir" host
  host=$started
  start "$dir" client
  client=$started
  # Both copies ready (bounded: 10 minutes), neither gone before.
  for _ in $(seq 1 6000); do
    if grep -q '^kill: ready$' "$dir/host.log" 2>/dev/null && grep -q '^kill: ready$' "$dir/client.log" 2>/dev/null; then
      break
    fi
    kill -0 "$host" 2>/dev/null || { show "$dir" host; show "$dir" client; fail "the host ended before the kill"; }
    kill -0 "$client" 2>/dev/null || { show "$dir" host; show "$dir" client; fail "the client ended before the kill"; }
    sleep 0.1
  done
  grep -q '^kill: ready$' "$dir/$victim.log" || { show "$dir" host; show "$dir" client; fail "the copies never got ready"; }
  if [ "$victim" = client ]; then victimpid=$client; survivorpid=$host; else victimpid=$host; survivorpid=$client; fi
  kill -9 "$victimpid"
  local killed
  killed=$(date +%s.%N)
  wait "$victimpid" 2>/dev/null || true
  local status=0
  wait "$survivorpid" || status=$?
  show "$dir" "$survivor"
  [ "$status" -eq 0 ] || fail "the $survivor copy failed ($status) after the $victim was killed"
  grep -q "^drive: done$" "$dir/$survivor.log" || fail "the $survivor drive did not finish"
  local told
  told=$(sed -n 's/^told at \([0-9.]*\)$/\1/p' "$dir/$survivor.err" | head -1)
  [ -n "$told" ] || fail "the $survivor never told its person"
  python3 -c "import sys; d = $told - $killed; print('the $survivor told its person %.1f s after the kill' % d); sys.exit(0 if 0 <= d <= 10 else 1)" ||
    fail "the $survivor told its person too late"
  for picture in "LostConnection-$survivor" "GameWindow-$survivor-before-kill"; do
    [ -s "$dir/$survivor/shots/$picture.png" ] || fail "no picture $picture.png"
  done
}

round client
grep -q '^host alone move ' "$work/client-killed/host.log" || fail "the host called no play alone"
[ -s "$work/client-killed/host/shots/GameWindow-host-alone.png" ] || fail "no picture of the host's game alone"
round host
[ -s "$work/host-killed/client/shots/KillClient-main-after.png" ] || fail "no picture of the client's main window after"
echo "each copy killed in turn: the other told its person in time and went on"
