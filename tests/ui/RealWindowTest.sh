#!/usr/bin/env bash
# Runs the built program (the window drives' program, which is the program with its drives) on a virtual display with a throwaway home and program folder:
# it must start on the fixture league, show its teams in the standings, save a picture of
# its main window, open the Scheduled Games window from its menu, play the shown week there
# (instant computer games, the standings changing), and leave through its Exit button with the
# status file written.
# Then, from a fresh data tree holding only the bundled league's archive and the shipped parks
# file: the first start shows the season installer once, installs the league and shows its 32
# teams; a second start goes straight to the league.
# The shipped program itself takes no drive: a drive's option is refused with its usage, which
# names none.
#   RealWindowTest.sh <trevalon-football-drives> <tf_fixture_league> <work folder> <bundled-league folder> <trevalon-football>
set -euo pipefail
program=$1
league_writer=$2
work=$3
bundled=$4
shipped=$5

rm -rf "$work"
mkdir -p "$work/home" "$work/program"
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

"$league_writer" "$work/program" 1 > "$work/league.log"

rc=0
QT_QPA_PLATFORM=offscreen "$shipped" --self-test "$work/Refused.png" > "$work/shipped.log" 2> "$work/shipped.err" || rc=$?
cat "$work/shipped.err"
{ [ "$rc" = 2 ] && grep -q "^usage: " "$work/shipped.err" && ! grep -q -- "--self-test" "$work/shipped.err" &&
  [ ! -e "$work/Refused.png" ]; } || {
  echo "the shipped program took a drive's option (exit $rc)"; cat "$work/shipped.log"; exit 1; }

cd "$work/program"
xvfb-run -a -s "-screen 0 1600x1000x24" "$program" --self-test "$work/MainWindow.png" \
  --self-test-scheduled "$work/ScheduledGames.png" \
  > "$work/program.log" 2> "$work/program.err" || {
  echo "the program failed ($?)"; cat "$work/program.log" "$work/program.err"; exit 1; }
cat "$work/program.log"

fail() { echo "FAILED: $*"; exit 1; }
# week_played <log>: every one of the week's 16 games has a result in the standings after it:
# a winner and a loser, or two tied teams (the program seeds its games from the clock, so a
# tie can come up in any run).
week_played() {
  local after won lost tied
  after=$(sed -n '/^standings after:/,/^[^ ]/p' "$1")
  won=$(grep -c '^  .* | 1 | 0 | 0$' <<<"$after" || true)
  lost=$(grep -c '^  .* | 0 | 1 | 0$' <<<"$after" || true)
  tied=$(grep -c '^  .* | 0 | 0 | 1$' <<<"$after" || true)
  [ "$won" -eq "$lost" ] && [ $((won + tied / 2)) -eq 16 ] && [ $((tied % 2)) -eq 0 ] ||
    { echo "won $won, lost $lost, tied $tied"; return 1; }
}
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
[ "$before" -gt 0 ] || fail "the standings before the week show no unplayed team"
week_played "$work/program.log" || fail "expected the week's 16 games decided or tied in the standings after it"
status="$HOME/trevalon-data/Football-status.txt"
[ -f "$status" ] || fail "no status file"
[ "$(od -An -c "$status" | tr -s ' ')" = ' " C l o s e d " \r \n' ] || fail "status file: $(od -c "$status")"
# ---- The bundled league from a fresh data tree ----
fresh="$work/fresh"
mkdir -p "$fresh/home" "$fresh/program"
export HOME="$fresh/home"
seasons="$HOME/trevalon-data/football/Seasons"
mkdir -p "$seasons"
cp "$bundled/FB Fiction League.zip" "$seasons/"
cp "$bundled/FBPARKS" "$fresh/program/"
# standings_teams <log>: the team lines of the main window's standings.
standings_teams() { grep -cE "^  [A-Za-z][A-Za-z .'-]* \| [0-9]+ \| [0-9]+ \| [0-9]+ \| [0-9]+ \| [0-9]+ \|" "$1" || true; }
for start in first second; do
  (cd "$fresh/program" && xvfb-run -a -s "-screen 0 1600x1000x24" "$program" --self-test "$fresh/MainWindow-$start.png" \
    > "$fresh/$start.log" 2> "$fresh/$start.err") || {
    echo "the program failed at its $start start ($?)"; cat "$fresh/$start.log" "$fresh/$start.err"; exit 1; }
  echo "-- $start start on a fresh data tree"
  cat "$fresh/$start.log"
  [ -s "$fresh/MainWindow-$start.png" ] || fail "no picture of the window at the $start start"
  teams=$(standings_teams "$fresh/$start.log")
  [ "$teams" -eq 32 ] || fail "expected the bundled league's 32 teams in the standings at the $start start, saw $teams"
  if [ "$start" = first ]; then
    [ "$(grep -c '^installer: ' "$fresh/first.log")" -eq 1 ] || fail "the installer should list the bundled league alone"
    grep -q "^installer: FB Fiction League.zip$" "$fresh/first.log" || fail "the installer does not list the bundled league"
    grep -q "^message: Installation Complete!" "$fresh/first.log" || fail "the bundled league was not installed"
    # The installer comes first: the opening screen (and its tip) only after it, on the league
    # installed.
    first_window=$(grep -m1 -E "^(installer: |opening window: |message: You can right-click)" "$fresh/first.log")
    [ "${first_window#installer: }" != "$first_window" ] || fail "the first start showed another window before the installer: $first_window"
    [ -d "$seasons/FB Fiction League" ] || fail "no league folder for the bundled league"
    mv "$fresh/SeasonInstaller.png" "$fresh/SeasonInstaller-first.png" || fail "no picture of the installer"
  else
    ! grep -q "^installer: " "$fresh/second.log" || fail "the installer showed again at the second start"
    [ ! -e "$fresh/SeasonInstaller.png" ] || fail "a picture of the installer at the second start"
    ! grep -q "^message: " "$fresh/second.log" || fail "a message box at the second start"
  fi
done
# A third start plays the bundled league's first week from Scheduled Games: 16 results, and the
# main window's dashboard after the week is kept as a picture.
(cd "$fresh/program" && xvfb-run -a -s "-screen 0 1600x1000x24" "$program" --self-test "$fresh/MainWindow-third.png" \
  --self-test-scheduled "$fresh/ScheduledGames.png" > "$fresh/third.log" 2> "$fresh/third.err") || {
  echo "the program failed at its third start ($?)"; cat "$fresh/third.log" "$fresh/third.err"; exit 1; }
echo "-- third start: the bundled league's first week"
cat "$fresh/third.log"
grep -q "^message: All requested games have been played." "$fresh/third.log" || fail "the bundled league's week was not played"
week_played "$fresh/third.log" || fail "expected the bundled league's first week's 16 games decided or tied"
[ -s "$fresh/MainWindow-after-week.png" ] || fail "no picture of the dashboard after the week"
# The dashboard after the week is also kept for the fixture league's run.
[ -s "$work/MainWindow-after-week.png" ] || fail "no picture of the fixture league's dashboard after the week"
echo "real window test passed: pictures in $work/MainWindow.png, $fresh/MainWindow-first.png and $fresh/MainWindow-after-week.png"
