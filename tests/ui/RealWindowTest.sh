#!/usr/bin/env bash
# Runs the built program on a virtual display with a throwaway home and program folder:
# it must start on the fixture league, show its teams in the standings, save a picture of
# its main window, open the Scheduled Games window from its menu, play the shown week there
# (instant computer games, the standings changing), and leave through its Exit button with the
# status file written.
#   RealWindowTest.sh <trevalon-football> <tf_fixture_league> <work folder>
set -euo pipefail
program=$1
league_writer=$2
work=$3

rm -rf "$work"
mkdir -p "$work/home" "$work/program"
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

"$league_writer" "$work/program" 1 > "$work/league.log"

cd "$work/program"
xvfb-run -a -s "-screen 0 1600x1000x24" "$program" --self-test "$work/MainWindow.png" \
  --self-test-scheduled "$work/ScheduledGames.png" \
  > "$work/program.log" 2> "$work/program.err" || {
  echo "the program failed ($?)"; cat "$work/program.log" "$work/program.err"; exit 1; }
cat "$work/program.log"

fail() { echo "FAILED: $*"; exit 1; }
[ -s "$work/MainWindow.png" ] || fail "no picture of the window"
grep -q "^picture: .* saved" "$work/program.log" || fail "the picture was not saved"
grep -q "^caption: Kavrel! RA Zivareda" "$work/program.log" || fail "the window caption"
# The fixture league's 32 teams fill four divisions of eight: every team shows in a line of
# the standings (its city, then won, lost, tied, points and points allowed).
teams=$(grep -cE "^  [A-Za-z][A-Za-z .'-]* \| [0-9]+ \| [0-9]+ \| [0-9]+ \| [0-9]+ \| [0-9]+ \|" "$work/program.log" || true)
[ "$teams" -eq 32 ] || fail "expected 32 team lines in the standings, saw $teams"
[ -s "$work/ScheduledGames.png" ] || fail "no picture of the Scheduled Games window"
grep -q "^message: All requested games have been played." "$work/program.log" || fail "the week was not played"
before=$(sed -n '/^standings before:/,/^[^ ]/p' "$work/program.log" | grep -c '^  .* | 0 | 0 | 0$' || true)
after=$(sed -n '/^standings after:/,/^[^ ]/p' "$work/program.log" | grep -c '^  .* | 1 | 0 | 0$' || true)
[ "$before" -gt 0 ] || fail "the standings before the week show no unplayed team"
[ "$after" -eq 16 ] || fail "expected 16 winners of the week in the standings after it, saw $after"
status="$HOME/trevalon-data/Football-status.txt"
[ -f "$status" ] || fail "no status file"
[ "$(od -An -c "$status" | tr -s ' ')" = ' " C l o s e d " \r \n' ] || fail "status file: $(od -c "$status")"
echo "real window test passed: picture in $work/MainWindow.png"
