#!/usr/bin/env bash
# Two copies of the built program on one virtual display, each with its own throwaway home
# holding the bundled league: one hosts an internet game session (Internet > Host Game
# Session), the other joins it on this machine (Internet > Join Game Session, 127.0.0.1,
# Connect); the host accepts the call, the client sends a chat line and the host answers; the
# host starts a league game with the client on the visitors' side and each copy calls a few
# plays of its own side. Both keep pictures of their windows in <work>/host and <work>/client.
# The copies meet on a free port of this machine, given to both in the installation's settings
# file, so that two runs on one machine do not meet each other.
#   InternetTwoCopiesTest.sh <trevalon-football> <work folder> <bundled-league folder>
set -euo pipefail
program=$1
work=$2
bundled=$3

rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAILED: $*"; exit 1; }

# copy <name>: a home and a program folder of its own for one copy.
copy() {
  local name=$1
  mkdir -p "$work/$name/home" "$work/$name/program" "$work/$name/shots" "$work/$name/runtime"
  chmod 700 "$work/$name/runtime"
  mkdir -p "$work/$name/home/trevalon-data/football/Seasons"
  cp "$bundled/FB Fiction League.zip" "$work/$name/home/trevalon-data/football/Seasons/"
  cp "$bundled/FBPARKS" "$work/$name/program/"
}
# A port nothing listens on now (the kernel's choice of a free one).
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
copy host
copy client
for name in host client; do
  echo "InternetGamePort=$port" > "$work/$name/program/Trevalon-football-Settings.txt"
done

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 2

run() {
  local name=$1
  (cd "$work/$name/program" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$work/$name/home" \
    XDG_RUNTIME_DIR="$work/$name/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$program" "--self-test-internet-$name" "$work/$name/shots" > "$work/$name.log" 2> "$work/$name.err")
}

run host &
host=$!
sleep 8
run client || { echo "the client failed ($?)"; cat "$work/client.log"; tail -20 "$work/client.err"; fail "client"; }
wait $host || { echo "the host failed ($?)"; cat "$work/host.log"; tail -20 "$work/host.err"; fail "host"; }

for name in host client; do
  echo "-- the $name copy"
  cat "$work/$name.log"
  grep -q "^drive: done$" "$work/$name.log" || fail "the $name drive did not finish"
done
for name in host client; do
  moves=$(grep -c "^$name move " "$work/$name.log" || true)
  [ "$moves" -ge 3 ] || fail "the $name called $moves plays"
done
for picture in host/shots/InternetHost host/shots/InternetHostChat client/shots/InternetClient client/shots/InternetClientChat \
    host/shots/InternetCall host/shots/GameWindow-host client/shots/GameWindow-client; do
  [ -s "$work/$picture.png" ] || fail "no picture $picture.png"
done
echo "two copies on port $port: the call accepted, a chat line each way, plays called by each side"
