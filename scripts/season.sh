#!/usr/bin/env bash
# Builds the headless season run and plays a seeded whole season of the 32-team fixture
# league (17 weeks, 272 games) through the scheduled games' queue, with no window; prints the
# table, the season's figures and the league statistics check. The optional argument is the
# seed. Installs missing Debian packages first.
#   scripts/season.sh [--keep] [seed]
# The league is written to a fresh folder of the run's own in $TMPDIR (else /tmp), removed at
# the end; with --keep it stays and the run prints where.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh
. scripts/build-config.sh

configure_release > /dev/null
cmake --build "$release_dir" -j "$(nproc)" --target tf_season_run
exec "$release_dir/bench/tf_season_run" "$@"
