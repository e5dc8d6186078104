#!/usr/bin/env bash
# Builds the program and opens its main window on the 32-team fixture league.
#   scripts/run.sh
# The program folder is ${XDG_DATA_HOME:-~/.local/share}/trevalon-football (or
# $TREVALON_PROGRAM_FOLDER): the program's settings and the league live there, outside the
# source tree; the shared data tree is ~/trevalon-data. Installs missing Debian packages first.
# With no display it says so and names the headless season command.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open the game's window on; scripts/season.sh plays a seeded season without one."
  exit 1
fi

scripts/ensure-packages.sh

# The same optimised build as the test command's, so the one serves the other.
program_folder=${TREVALON_PROGRAM_FOLDER:-${XDG_DATA_HOME:-$HOME/.local/share}/trevalon-football}
if [ ! -x build/release/src/app/trevalon-football ]; then
  echo "The first build compiles the whole game and takes some minutes; its progress follows."
fi
cmake -S . -B build/release -G Ninja -DTF_WARNINGS_AS_ERRORS=ON -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release -j "$(nproc)" --target trevalon-football tf_fixture_league

build/release/tests/tf_fixture_league "$program_folder"
# The fictional-player name lists (data/fiction/), where the program reads them at start-up.
for list in data/fiction/KVX-Fiction-*.txt; do
  [ -e "$program_folder/$(basename "$list")" ] || cp "$list" "$program_folder/"
done
program=$PWD/build/release/src/app/trevalon-football
cd "$program_folder"
exec "$program"
