#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test, then does the same under
# AddressSanitizer and UndefinedBehaviorSanitizer. Installs missing Debian packages first.
#
# The optimised build (build/release, no debug information) is the one the run command, the
# season command and the benchmarks use too, configured in one place (scripts/build-config.sh),
# each source folder one unity batch, so that a file-local name two files of a folder share
# fails at once and a folder's headers are read once. Once it is built, the run command itself
# is started on it as a newcomer starts it (tests/ui/RunCommandStart.sh), and fails should it
# have anything left to compile. The sanitizer build (build/sanitize) is made with Clang, its
# hot layers at -O1 and the rest at -O0 (cmake/Layers.cmake), with line tables only, enough for
# the findings' stack traces, and batches each folder's files otherwise than the release build:
# in reverse name order, dealt into three batches in turn. Most files then have other files
# before them than in the release build, so that most files which lean on an include of a
# neighbour in their batch fail in one of the two builds (docs/ARCHITECTURE.md, "Build"). Being a
# Clang build the sanitizer build also links every fuzz target as a libFuzzer program and runs
# each over its seeds, so a change that breaks scripts/fuzz.sh fails here, and the tree is
# checked by both compilers.
#
#   TF_JOBS=N            build and test jobs (default: the processor count)
#   TF_STEP_TIMES=FILE   appends each step's wall, user and system seconds to FILE
#                        (bench/README.md, "CI time", says how the CI time is measured)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh
. scripts/build-config.sh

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

# build_suite <name> <folder> <configure options...>; test_suite <name> <folder> <test jobs>
build_suite() {
  local name=$1 dir=$2; shift 2
  step "$name.configure" cmake -S . -B "$dir" -G Ninja -DTF_WARNINGS_AS_ERRORS=ON "$@"
  step "$name.build" cmake --build "$dir" -j "$jobs"
}
test_suite() {
  step "$1.test" ctest --test-dir "$2" --output-on-failure -j "$3" --timeout 600
}

echo "== Release build"
step release.configure configure_release "-DTF_TEST_TMP_ROOT=${tmp_root:+$tmp_root/release}"
step release.build cmake --build "$release_dir" -j "$jobs"

echo "== The run command on the release build"
step release.start tests/ui/RunCommandStart.sh "$release_dir/tests/ui/run-command"

scripts/ensure-packages.sh clang libclang-rt-14-dev
# A sanitizer build folder made earlier by another compiler is made again.
if [ -f build/sanitize/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' build/sanitize/CMakeCache.txt; then
  rm -rf build/sanitize
fi

# The optimised build's tests run while the sanitizer build compiles at the lowest priority: its
# window drives spend most of their time waiting on a virtual display at a person's pace, and
# the internet drives, whose two copies need the processors, run apart from the other tests, so
# one test a processor left the processors idle more than half the step; the build takes what
# the tests leave (at nice 19 it gets a few percent of a processor the tests want). The tests
# run two to a processor. Their output is shown when they end, before the sanitizer tests.
echo "== Release tests, beside the sanitizer build (Clang, ASan + UBSan)"
release_log=$(mktemp)
# (A process group of their own, which the exit ends should the sanitizer build fail or the
# command be stopped.)
set -m
test_suite release "$release_dir" $((jobs * 2)) > "$release_log" 2>&1 &
release_tests=$!
set +m
trap 'if [ -n "$release_tests" ]; then kill -- -"$release_tests" 2>/dev/null || true; fi
      rm -f "$release_log"; [ -z "$tmp_root" ] || rm -rf "$tmp_root"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
(
  renice -n 19 -p $BASHPID > /dev/null
  CC=clang CXX=clang++ \
    build_suite sanitize build/sanitize -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
                -DTF_SANITIZE=ON -DTF_FUZZ_ENGINE=OFF -DTF_BUILD_BENCHMARKS=OFF -DTF_UNITY_BUILD=ON -DTF_UNITY_DEAL=3 \
                "-DTF_TEST_TMP_ROOT=${tmp_root:+$tmp_root/sanitize}"
)
release_status=0
wait "$release_tests" || release_status=$?
release_tests=""
echo "== Release tests"
cat "$release_log"
if [ "$release_status" -ne 0 ]; then
  exit "$release_status"
fi

echo "== Sanitizer tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 test_suite sanitize build/sanitize "$jobs"
