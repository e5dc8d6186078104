#!/usr/bin/env bash
# Builds the program and runs it. Until the windows exist the program runs headless: a seeded
# whole season of the 32-team fixture league autoplays through the scheduled games' queue and
# prints the table, the season's figures and the league statistics check.
#   scripts/run.sh [seed]
# Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh

# The same optimised build as the test command's, so the one serves the other.
cmake -S . -B build/release -G Ninja -DTF_WARNINGS_AS_ERRORS=ON -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target tf_season_run
exec build/release/bench/tf_season_run "$@"
