#!/usr/bin/env bash
# Builds the program and opens its main window. On a fresh data tree the first start shows the
# season installer, which lists the bundled league (README, "The bundled league"); installing it
# makes it the active league.
#   scripts/run.sh
# The program folder is ${XDG_DATA_HOME:-~/.local/share}/trevalon-football (or
# $TREVALON_PROGRAM_FOLDER): the program's settings, name lists and parks file live there,
# outside the source tree; the shared data tree is ~/trevalon-data, whose seasons folder
# receives the bundled league's archive. Installs missing Debian packages first.
# With no display it says so and names the headless season command.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the game's window on; scripts/season.sh plays a seeded season without one."
  exit 1
fi

scripts/ensure-packages.sh
. scripts/build-config.sh

program_folder=${TREVALON_PROGRAM_FOLDER:-${XDG_DATA_HOME:-$HOME/.local/share}/trevalon-football}
if [ ! -x "$release_dir/src/app/trevalon-football" ]; then
  echo "The first build compiles the whole game and takes some minutes; its progress follows."
fi
configure_release > /dev/null
cmake --build "$release_dir" -j "$(nproc)" --target trevalon-football bundled_league

mkdir -p "$program_folder"
# The parks the bundled league's teams play in: the program folder's parks file (a shorter
# one, written before the league was shipped, lacks them).
shipped_parks=$release_dir/bundled-league/FBPARKS
if [ ! -e "$program_folder/FBPARKS" ] || [ "$(stat -c %s "$program_folder/FBPARKS")" -lt "$(stat -c %s "$shipped_parks")" ]; then
  cp "$shipped_parks" "$program_folder/FBPARKS"
fi
# The fictional-player name lists (data/fiction/), where the program reads them at start-up.
for list in data/fiction/KVX-Fiction-*.txt; do
  [ -e "$program_folder/$(basename "$list")" ] || cp "$list" "$program_folder/"
done
# The bundled league's archive in the seasons folder, where the season installer looks.
seasons="$HOME/trevalon-data/football/Seasons"
mkdir -p "$seasons"
[ -e "$seasons/FB Fiction League.zip" ] || cp "$release_dir/bundled-league/FB Fiction League.zip" "$seasons/"
program=$PWD/$release_dir/src/app/trevalon-football
cd "$program_folder"
exec "$program"
