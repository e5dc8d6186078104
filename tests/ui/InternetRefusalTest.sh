#!/usr/bin/env bash
# One copy of the built program hosts internet sessions on a virtual display with no window
# manager, with a throwaway home holding the bundled league; its caller is the hostile client
# tests/internet/HostileClient.py, which speaks the protocol up to the coin toss and then sends
# a choice the host must refuse: a second Kick after its Kick, Receive while the host's person
# chooses, Defer in a league without deferral (one session each). The host must close each
# session and tell its person in a box on the screen, and once he has answered it his windows
# must be his again: a click on the toss window's Receive is taken and the game window's close
# request asks whether to end the game. The person's clicks and the close request go through
# the display server (tests/ui/XPerson.py carries out what the drive asks of it). Pictures of
# the screen and of the windows are kept in <work>/shots.
#   InternetRefusalTest.sh <trevalon-football-drives> <work folder> <bundled-league folder>
set -euo pipefail
program=$1
work=$2
bundled=$3
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work/home/trevalon-data/football/Seasons" "$work/program" "$work/shots" "$work/runtime"
chmod 700 "$work/runtime"
fail() { echo "FAILED: $*"; exit 1; }
cp "$bundled/FB Fiction League.zip" "$work/home/trevalon-data/football/Seasons/"
cp "$bundled/FBPARKS" "$work/program/"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
echo "InternetGamePort=$port" > "$work/program/Trevalon-football-Settings.txt"

# A display number free now, and the virtual display on it, waited for until it answers.
display_number=90
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
  display_number=$((display_number + 1))
done
display=:$display_number
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  kill $xvfb 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 1 100); do
  [ -S "/tmp/.X11-unix/X$display_number" ] && break
  kill -0 $xvfb 2>/dev/null || fail "the virtual display did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -S "/tmp/.X11-unix/X$display_number" ] || fail "the virtual display did not answer"

(cd "$work/program" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
  "$program" --self-test-internet-refusal-host "$work/shots" > "$work/host.log" 2> "$work/host.err") &
host=$!
pids+=("$host")
DISPLAY="$display" python3 "$here/XPerson.py" "$work/host.log" "$host" > "$work/hand.log" 2>&1 &
pids+=("$!")

show() {
  echo "-- the host"; cat "$work/host.log" || true; tail -20 "$work/host.err" || true
  echo "-- the hand"; cat "$work/hand.log" || true
}
acts=(second-kick receive-early defer-off)
for act in "${acts[@]}"; do
  python3 "$here/../internet/HostileClient.py" "$port" "$act" "$host" > "$work/client-$act.log" 2>&1 ||
    { show; echo "-- the client ($act)"; cat "$work/client-$act.log"; fail "the hostile client ($act)"; }
done
status=0
wait "$host" || status=$?
show
[ "$status" -eq 0 ] || fail "the host failed ($status)"
grep -q "^drive: done$" "$work/host.log" || fail "the drive did not finish"
has() { grep -qF -- "$1" "$work/host.log" || fail "the host did not print: $1"; }
has "refusal box on the screen: Internet Game | The opponent's message was refused: CLIENTCOIN-KICK was not expected now."
has "refusal box on the screen: Internet Game | The opponent's message was refused: CLIENTCOIN-RECEIVE was not expected now."
has "refusal box on the screen: Internet Game | The opponent's message was refused: CLIENTCOIN-DEFER was not expected now."
[ "$(grep -c '^step: End The Game In Progress? Yes$' "$work/host.log")" -eq 3 ] || fail "a close request was not taken"
for act in "${acts[@]}"; do
  grep -q "^closed by the host$" "$work/client-$act.log" || fail "the host did not close the $act session"
  for picture in "Refusal-Box-$act-screen" "Refusal-After-$act-screen" "Refusal-EndGame-$act"; do
    [ -s "$work/shots/$picture.png" ] || fail "no picture $picture.png"
  done
done
echo "each refused coin-toss choice told on the screen, answered, and the host's windows the person's again"
