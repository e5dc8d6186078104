#!/usr/bin/env bash
# Runs the loaders' fuzz targets under libFuzzer (with AddressSanitizer and
# UndefinedBehaviorSanitizer), in parallel, for as long as asked, and says how to reproduce
# anything found.
#
#   scripts/fuzz.sh [-j N] [SECONDS] [TARGET...] [-- LIBFUZZER_FLAGS...]
#
#   SECONDS   how long each target runs (default 60)
#   TARGET    target names (fuzz/targets/<name>.cpp); default every target
#   -j N      targets run at once (default: half the cores)
#   flags after -- go to every fuzzer, e.g. -- -ignore_crashes=1 -fork=1 to go on past a finding
#
# Installs Clang and its fuzzer runtime when missing, builds build/fuzz with Clang, seeds each
# target's corpus from the fixture writer (replay_<target> --write-seeds) and runs the fuzzer
# with the kept regression inputs as extra corpus. Work, corpus and findings stay in
# build/fuzz/run/<target>/ (the corpus grows from run to run). As root, each fuzzer runs in a
# mount namespace where everything but its work folder is read-only, so no input can make the
# loaders write anywhere else on the machine; its sandbox folder is then in memory. Exits 1
# when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

seconds=60
jobs=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
targets=()
extra=()
while (($#)); do
  case $1 in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --) shift; extra=("$@"); break ;;
    *[!0-9]*) targets+=("$1"); shift ;;
    *) seconds=$1; shift ;;
  esac
done

all=()
for f in fuzz/targets/*.cpp; do all+=("$(basename "$f" .cpp)"); done
if ((${#targets[@]} == 0)); then targets=("${all[@]}"); fi
for t in "${targets[@]}"; do
  if [[ ! -f fuzz/targets/$t.cpp ]]; then
    echo "No fuzz target '$t'. Targets: ${all[*]}" >&2
    exit 2
  fi
done

scripts/ensure-packages.sh clang libclang-rt-14-dev

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTF_FUZZ_ENGINE=ON -DTF_BUILD_BENCHMARKS=OFF >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t" "replay_$t"); done
cmake --build "$build" -j "$jobs" --target "${build_targets[@]}"

confine=()
if [[ $(id -u) -eq 0 ]] && unshare -m true 2>/dev/null; then
  # The sandbox folder (tmp/) is a fresh memory file system: the loaders flush every whole-file
  # replacement, which on a disk would take most of a run's time.
  confine=(unshare -m sh -c 'mount --make-rprivate / && mount --bind "$0" "$0" && mount -t tmpfs tf-fuzz "$0/tmp" &&
                             mount -o remount,bind,ro / && cd "$0" && exec "$@"')
else
  echo "warning: no mount namespace (needs root); the fuzzers run unconfined" >&2
fi

run_one() {
  local t=$1 work=$repo/$build/run/$1
  mkdir -p "$work/corpus" "$work/findings" "$work/tmp"
  rm -rf "${work:?}/tmp/"*
  "$build/fuzz/replay_$t" --write-seeds "$work/corpus" >/dev/null
  local corpora=("$work/corpus")
  if [[ -d fuzz/regressions/$t ]]; then corpora+=("$repo/fuzz/regressions/$t"); fi
  local cmd=("$repo/$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096
             -artifact_prefix="$work/findings/" -print_final_stats=1 "${extra[@]}" "${corpora[@]}")
  if ((${#confine[@]})); then
    (cd "$work" && TF_FUZZ_TMP=$work/tmp TMPDIR=$work/tmp "${confine[@]}" "$work" "${cmd[@]}") >"$work/log" 2>&1 || true
  else
    (cd "$work" && TF_FUZZ_TMP=$work/tmp TMPDIR=$work/tmp "${cmd[@]}") >"$work/log" 2>&1 || true
  fi
}

echo "== Fuzzing ${targets[*]} for ${seconds} s each, $jobs at a time (logs in $build/run/<target>/log)"
for t in "${targets[@]}"; do rm -f "$build/run/$t/findings/"* 2>/dev/null || true; done
running=0
for t in "${targets[@]}"; do
  if ((running >= jobs)); then wait -n || true; running=$((running - 1)); fi
  run_one "$t" &
  running=$((running + 1))
done
wait

found=0
for t in "${targets[@]}"; do
  work=$build/run/$t
  # The last progress line counts the inputs run (in fork mode too).
  runs=$(grep -aoE '^#[0-9]+' "$work/log" | tail -1 | tr -d '#')
  if ! grep -qa 'INFO: Seed:' "$work/log"; then
    found=1
    echo "$t: the fuzzer did not start (log: $work/log)"
    continue
  fi
  shopt -s nullglob
  findings=("$work"/findings/*)
  shopt -u nullglob
  if ((${#findings[@]} == 0)) && ! grep -qaE '^== fuzz target|ERROR: ' "$work/log"; then
    echo "$t: ${runs:-0} inputs, nothing found"
    continue
  fi
  found=1
  echo "$t: FOUND something after ${runs:-0} inputs (log: $work/log)"
  grep -a -m3 -E '^== fuzz target|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error' "$work/log" | sed 's/^/    /' || true
  for f in "${findings[@]}"; do
    echo "  reproduce: $build/fuzz/fuzz_$t $f"
    echo "         or: build/sanitize/fuzz/replay_$t $f   (any build's replay program)"
    echo "  keep it:   mkdir -p fuzz/regressions/$t && cp $f fuzz/regressions/$t/"
  done
done
exit $found
