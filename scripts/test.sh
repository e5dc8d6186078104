#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, then does the same under
# AddressSanitizer and UndefinedBehaviorSanitizer. Installs missing Debian packages first.
#
# The optimised build (build/release, no debug information) is the one the run command and the
# benchmarks use too. The sanitizer build (build/sanitize) is made with Clang, its hot layers at
# -O1 and the rest at -O0 (cmake/Layers.cmake), with line tables only, enough for the findings'
# stack traces. Both compile each source folder as one unity batch, so that a file-local name
# two files of a folder share fails at once, and a folder's headers are read once
# (docs/ARCHITECTURE.md, "Build"). Being a Clang build the sanitizer build also links every fuzz
# target as a libFuzzer program and runs each over its seeds, so a change that breaks
# scripts/fuzz.sh fails here, and the tree is checked by both compilers.
#
#   TF_JOBS=N            build and test jobs (default: the processor count)
#   TF_STEP_TIMES=FILE   appends each step's wall, user and system seconds to FILE
#                        (bench/README.md, "CI time", says how the CI time is measured)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh

jobs=${TF_JOBS:-$(nproc)}

# The tests' temporary leagues go to a memory file system where one has room (2 GB free), each
# build's in a folder of its own removed at the end: the leagues' writes flush every file, and
# on a busy disk those flushes' waits were most of the file-writing tests' time.
tmp_root=""
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] &&
   [ "$(df --output=avail -k /dev/shm 2>/dev/null | tail -n 1)" -ge $((2 * 1024 * 1024)) ] 2>/dev/null; then
  tmp_root=$(mktemp -d /dev/shm/tf-tests.XXXXXX)
  trap 'rm -rf "$tmp_root"' EXIT
fi

# step <label> <command...>: runs the command, timed when TF_STEP_TIMES names a file.
step() {
  local label=$1; shift
  if [ -z "${TF_STEP_TIMES:-}" ]; then
    "$@"
    return
  fi
  local TIMEFORMAT="$label %R %U %S"
  { time "$@" 2>&3; } 3>&2 2>>"$TF_STEP_TIMES"
}

# run_suite <name> <folder> <test jobs> <configure options...>
run_suite() {
  local name=$1 dir=$2 test_jobs=$3; shift 3
  step "$name.configure" cmake -S . -B "$dir" -G Ninja -DTF_WARNINGS_AS_ERRORS=ON "$@"
  step "$name.build" cmake --build "$dir" -j "$jobs"
  step "$name.test" ctest --test-dir "$dir" --output-on-failure -j "$test_jobs" --timeout 600
}

echo "== Release build and tests"
# The optimised build's tests run two to a processor: its window drives spend most of their
# time waiting on a virtual display at a person's pace (one job a processor kept two cores less
# than half busy: 430 s of CPU in 450 s), and the internet drives, whose two copies need the
# processors, run alone.
run_suite release build/release $((jobs * 2)) -DCMAKE_BUILD_TYPE=Release -DTF_UNITY_BATCH_SIZE=0 \
          "-DTF_TEST_TMP_ROOT=${tmp_root:+$tmp_root/release}"

echo "== Sanitizer build (Clang, ASan + UBSan) and tests"
scripts/ensure-packages.sh clang libclang-rt-14-dev
# A sanitizer build folder made earlier by another compiler is made again.
if [ -f build/sanitize/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' build/sanitize/CMakeCache.txt; then
  rm -rf build/sanitize
fi
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 CC=clang CXX=clang++ \
  run_suite sanitize build/sanitize "$jobs" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
            -DTF_SANITIZE=ON -DTF_FUZZ_ENGINE=OFF -DTF_BUILD_BENCHMARKS=OFF -DTF_UNITY_BATCH_SIZE=0 \
            "-DTF_TEST_TMP_ROOT=${tmp_root:+$tmp_root/sanitize}"
