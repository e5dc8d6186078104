#!/usr/bin/env bash
# Runs a target's libFuzzer program over the target's seeds, without fuzzing: the test that
# the fuzz build builds and its programs run (every seed through the fuzzer's entry point).
#
#   fuzz/run-seeds.sh REPLAY_PROGRAM FUZZ_PROGRAM SEED_FOLDER
set -euo pipefail
replay=$1 fuzzer=$2 seeds=$3
rm -rf "$seeds"
mkdir -p "$seeds"
"$replay" --write-seeds "$seeds" >/dev/null
# -runs=0: the corpus is read and every input run once, then the fuzzer stops.
"$fuzzer" -runs=0 "$seeds"
