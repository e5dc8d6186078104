#!/usr/bin/env bash
# Two copies of the built program on one virtual display, each with its own throwaway home
# holding the bundled league, through an evening of six games in four sessions: one hosts an
# internet game session (Internet > Host Game Session), the other joins it on this machine
# (Internet > Join Game Session, its screen name typed, 127.0.0.1, Connect, again until the host
# listens); the host accepts the call and a chat line goes each way.
#  1. A scheduled league game from the Scheduled Games window in heavy rain, the client coaching
#     the visitors: the client wins the coin toss and defers, its window waiting as it stood; the
#     host, given the choice, kicks (its question answered Yes); the client's weather picture is
#     the heavy rain's; both copies play their sides to the final whistle.
#     No call may be thrown away as an internet error. Both must end with the same score, the
#     host's league must hold the game as played and one game more than before.
#  2. An exhibition in the same session, the client coaching the home team, to its final
#     whistle with the same score on both: the client presses Ready! without setting its roster
#     (its box counts its team), asks for the opponent's version once and sends a chat line with
#     Enter (the chat window stays).
#  3. Another exhibition: the client chooses Disconnect in its game window's Internet menu in the
#     middle of it; each copy tells its person.
#  4. The client calls again (its screen name and the first session's chat kept), and in an
#     exhibition the host leaves by Game > Exit Game; each copy tells its person in a box.
#  5. The client calls again; in the next exhibition the client leaves by Exit Game, and each
#     copy tells its person (the host in a box and in its chat's line of the notice); the host,
#     left to coach both sides, closes its game window.
#  6. The client calls again: a last exhibition starts as the first did and is left after a
#     few plays by the host's Disconnect; each copy tells its person.
# The client's league files must be as they were. Both keep pictures of their windows in
# <work>/host/shots and <work>/client/shots, among them the coin toss, a defence call, a punt
# return, a penalty decision and the final whistle of the first game, the roster step and final
# whistle of the second, and the boxes that told each person that the session had ended.
# The copies meet on a free port of this machine, given to both in the installation's settings
# file, so that two runs on one machine do not meet each other.
#   InternetTwoCopiesTest.sh <trevalon-football-drives> <work folder> <bundled-league folder>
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

# A display number free now, and the virtual display on it, waited for until it answers.
display_number=90
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
  display_number=$((display_number + 1))
done
display=:$display_number
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [ -S "/tmp/.X11-unix/X$display_number" ] && break
  kill -0 $xvfb 2>/dev/null || fail "the virtual display did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -S "/tmp/.X11-unix/X$display_number" ] || fail "the virtual display did not answer"

run() {
  local name=$1
  (cd "$work/$name/program" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$work/$name/home" \
    XDG_RUNTIME_DIR="$work/$name/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$program" "--self-test-internet-$name" "$work/$name/shots" > "$work/$name.log" 2> "$work/$name.err")
}

# The client calls again until the host listens: no copy waits for the other by the clock.
run host &
host=$!
run client || { echo "the client failed ($?)"; cat "$work/client.log"; tail -20 "$work/client.err"; fail "client"; }
wait $host || { echo "the host failed ($?)"; cat "$work/host.log"; tail -20 "$work/host.err"; fail "host"; }

for name in host client; do
  echo "-- the $name copy"
  cat "$work/$name.log"
  grep -q "^drive: done$" "$work/$name.log" || fail "the $name drive did not finish"
done
# Both people call legal plays from their own lineups: the host throws none of them away.
if grep -n "Internet error, play reset" "$work/host.log" "$work/client.log"; then
  fail "the host threw a call away as an internet error"
fi
has() { grep -qF -- "$2" "$work/$1.log" || fail "the $1 did not print: $2"; }
# 1. The client wins the toss and defers: its window says nothing more (the host's team chooses
# in the host's window), the host kicks after its question, and the client receives.
has host "host coin toss: won by side 1, this machine's side 2, the opponent chooses"
has client "client coin toss: won by side 1, this machine's side 1, this machine chooses"
has client "dialog CoinToss: Defer To 2nd Half"
deferred=$(sed -n 's/^client coin toss after its deferral: //p' "$work/client.log")
[[ "$deferred" == *" won the toss." ]] || fail "the client's window after its deferral: $deferred"
has host "dialog CoinToss: Kick 1st Half"
has host "message: Are you sure? | Your opponent will have the choice in the 2nd half!"
grep -q "^host game 1 moment: OpeningKick (situation KICKOFF," "$work/host.log" || fail "the host did not kick off"
# The client shows the heavy rain's picture (6) under its own title, as the host's weather gives it.
has client "client game 1 weather at the opening kick: Heavy Rain, picture 6"
for game in 1 2; do
  host_score=$(sed -n "s/^host game $game final score: //p" "$work/host.log")
  client_score=$(sed -n "s/^client game $game final score: //p" "$work/client.log")
  [ -n "$host_score" ] || fail "the host saw no final whistle of game $game"
  [ "$host_score" = "$client_score" ] || fail "game $game: the host ended $host_score, the client $client_score"
  [ "$game" = 1 ] && first_score=$host_score
done
recorded=$(grep "^host league: " "$work/host.log") || fail "the host did not look at its league"
# "host league: game G status P score V-H, N games played (M before)"
[[ "$recorded" =~ status\ P\ score\ ([0-9]+)-([0-9]+),\ ([0-9]+)\ games\ played\ \(([0-9]+)\ before\) ]] ||
  fail "the host's league does not hold the game as played: $recorded"
[ "${BASH_REMATCH[1]}-${BASH_REMATCH[2]}" = "$first_score" ] || fail "the host's league recorded another score: $recorded"
[ "${BASH_REMATCH[3]}" -eq $((BASH_REMATCH[4] + 1)) ] || fail "the host's league recorded other than one game: $recorded"
# 2. The client's roster box counts its team; its version box names both versions; Enter sends.
roster=$(sed -n 's/^client game 2 roster box: //p' "$work/client.log")
[[ "$roster" =~ :\ ([0-9]+)\ Players ]] && [ "${BASH_REMATCH[1]}" -gt 0 ] || fail "the client's roster box: $roster"
has client "message: Verify Game File Date | Your Game File: Version: "
[ "$(grep -c "^message: Verify Game File Date" "$work/client.log")" -eq 1 ] || fail "one click, one version box"
has client "client chat after Enter: shown, the line sent"
has host "host chat after Enter: shown, the line sent"
# 3. to 6. Each way of leaving a game tells both persons, in the game it was chosen in.
told() { # told <copy> <game> <text>: the box of game <game> said <text>, all of it
  awk -v moment="$1 game $2 moment: Told " '/^message: /{box=$0} index($0, moment) == 1 {print box}' "$work/$1.log" |
    grep -qxF -- "message: Internet Game | $3" ||
    fail "the $1 was not told in game $2: $3"
}
alone="  You now call the plays of both sides."
unrecorded="  The game cannot go on without the host's machine; it is not recorded on this one."
told client 3 "You have disconnected from the host.$unrecorded"
told host 3 "Your opponent has disconnected!$alone"
told host 4 "You have disconnected from your internet opponent."
told client 4 "Your opponent has disconnected!$unrecorded"
told client 5 "You have disconnected from the host.$unrecorded"
told host 5 "Your opponent has disconnected!$alone"
told host 6 "You have disconnected from your internet opponent.$alone"
told client 6 "Your opponent has disconnected!$unrecorded"
has host "host: the game window's Internet > Disconnect"
has client "client: the game window's Internet > Disconnect"
has host "host: the game window's Game > Exit Game"
has client "client: the game window's Game > Exit Game"
# The game after each Exit Game was played: its roster step, its toss and plays of each copy.
for game in 5 6; do
  for name in host client; do
    grep -q "^$name game $game moment: CoinToss " "$work/$name.log" || fail "the $name saw no coin toss in game $game"
  done
done
# The later sessions: the screen name and the first session's chat kept.
[ "$(grep -c "^host window: 'Remote Coach' would like to join a game session." "$work/host.log")" -eq 4 ] ||
  fail "the caller did not name himself Remote Coach each time"
has host "the first session's kept"
has client "client chat: the first session's kept"
has client "client league: files unchanged"
# Each game window followed its game as it went (the host's, in a session's later games, kept
# its cover until a click).
if grep -n "window followed the game: no" "$work/host.log" "$work/client.log"; then
  fail "a game window stopped following its game"
fi
[ "$(cat "$work/host.log" "$work/client.log" | grep -c "window followed the game: yes")" -eq 12 ] ||
  fail "not every game said whether its window followed it"
for name in host client; do
  moves=$(grep -c "^$name move " "$work/$name.log" || true)
  [ "$moves" -ge 10 ] || fail "the $name called $moves plays"
  for moment in CoinToss OpeningKick DefenceCall PuntReturn PenaltyDecision FinalWhistle G2-RosterReady G2-FinalWhistle \
      G3-Told G4-Told G5-Told G6-Told; do
    [ -s "$work/$name/shots/$moment.png" ] || fail "no picture of the $name at $moment"
  done
done
for picture in client/shots/CoinToss-deferred host/shots/CoinToss-client-deferred host/shots/InternetHost host/shots/InternetHostChat client/shots/InternetClient client/shots/InternetClientChat \
    host/shots/InternetCall host/shots/ScheduledGames host/shots/InternetHost-again client/shots/G2-Version \
    client/shots/G2-ChatEnter host/shots/G2-ChatEnter client/shots/G3-BeforeDisconnect host/shots/G4-BeforeExitGame \
    client/shots/G5-BeforeExitGame host/shots/G5-ToldChat host/shots/G6-BeforeDisconnect; do
  [ -s "$work/$picture.png" ] || fail "no picture $picture.png"
done
echo "two copies on port $port: a league game ($first_score, recorded once by the host) and an exhibition to their final whistles, then a Disconnect and an Exit Game from each side's game window, a new call's game after each but the last"
